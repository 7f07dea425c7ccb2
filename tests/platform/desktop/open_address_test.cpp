#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/open_address.hpp"

namespace {

// Only what a browser should be handed: a file path or another scheme could start a program.
TEST(OpenAddress, OnlyPlainWebAddressesGoToTheBrowser) {
    struct Case {
        const char* address;
        bool web;
    };
    for (const Case& c : {
             Case{"https://play.google.com/store/apps/details?id=com.greenacre.farm", true},
             Case{"http://example.org/privacy", true},
             Case{"HTTPS://example.org", false},
             Case{"file:///etc/passwd", false},
             Case{"/usr/bin/xterm", false},
             Case{"javascript:alert(1)", false},
             Case{"https://example.org/a b", false},
             Case{"https://example.org/\n--help", false},
             Case{"", false},
         })
        EXPECT_EQ(engine::isWebAddress(c.address), c.web) << c.address;
}

}  // namespace
