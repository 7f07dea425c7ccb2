/*
 * Checks that a handler can unsubscribe another one while the event is being raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/event.hpp"

namespace {

TEST(Event, SubscribersHearItUntilTheyUnsubscribeEvenFromInsideARaise) {
    engine::Event<int> event;
    std::vector<int> heard;
    // Declared ahead of the first handler, which captures it by reference and reads the token that
    // is assigned after both subscriptions.
    engine::Event<int>::Token second = 0;
    const auto first = event.subscribe([&](int v) {
        heard.push_back(v);
        event.unsubscribe(second);  // the later subscriber is not called for this raise
    });
    second = event.subscribe([&](int v) { heard.push_back(100 + v); });
    EXPECT_TRUE(event.hasSubscribers());
    event.raise(1);
    event.unsubscribe(first);
    event.raise(2);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_FALSE(event.hasSubscribers());
}

}  // namespace
