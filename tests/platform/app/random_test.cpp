/*
 * Checks that the random generator repeats its sequence for a seed and respects its ranges, and
 * that App records links, calls its link hook and notes a quit request.
 */
#include "platform/app/random.hpp"

#include <gtest/gtest.h>

#include <set>

#include "platform/app/app.hpp"

namespace {

TEST(Random, OneSeedGivesOneSequence) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.next();
        EXPECT_EQ(x, b.next());
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
    a.setSeed(42);
    b.setSeed(42);
    EXPECT_EQ(a.range(0, 9), b.range(0, 9)) << "setSeed starts the sequence over";
}

TEST(Random, RangesStayInsideTheirBoundsAndReachEveryValue) {
    engine::Random r(7);
    std::set<int> seen;
    // With 2000 draws over nine values, missing one is practically impossible, and the fixed seed
    // makes every run the same.
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 9);
        seen.insert(v);
        float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 9u) << "0 to 8 inclusive";
    EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its minimum";
    // The integer maximum is exclusive, so -3 is the only value in this range.
    EXPECT_EQ(r.range(-3, -2), -3);
}

TEST(App, RecordsOutgoingLinksAndHandsThemToTheHook) {
    engine::App app;
    std::vector<std::string> hooked;
    app.openUrl("https://a.test");
    // Set after the first link, so the hook hears only the second, while openedUrls holds both.
    app.setOpenUrlHook([&](const std::string& url) { hooked.push_back(url); });
    app.openUrl("market://details?id=" + app.packageIdentifier());
    EXPECT_EQ(app.openedUrls(), (std::vector<std::string>{
                                    "https://a.test", "market://details?id=com.greenacre.farm"}));
    EXPECT_EQ(hooked, (std::vector<std::string>{"market://details?id=com.greenacre.farm"}));
    EXPECT_EQ(app.screenSize(), (engine::ScreenSize{1280, 720}));
    EXPECT_FALSE(app.quitRequested());
    app.quit();
    EXPECT_TRUE(app.quitRequested());
}

}  // namespace
