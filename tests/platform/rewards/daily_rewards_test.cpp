/*
 * Moves a wall clock from day to day by hand and checks which days of a seven-reward calendar pay,
 * what is kept in Prefs and what the panel shows. A CalendarFixture wires the calendar, the panel
 * and its widgets into one world; a test sets the date, claims, and compares the positions
 * gathered in claims. The calendar's progress lives in Prefs, which is reached by static calls, so
 * two fixtures in one test share it. The last test stands apart and checks how dates become day
 * numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/app/app.hpp"
#include "platform/object.hpp"
#include "platform/prefs.hpp"
#include "platform/rewards/daily_rewards.hpp"
#include "platform/rewards/daily_rewards_panel.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/world.hpp"
#include "support/fresh_prefs.hpp"
#include "support/log_capture.hpp"

namespace {

constexpr int kMonday = 20000;  // a calendar day number; which weekday does not matter

// A calendar of seven growing rewards with its panel, on a fixed date.
struct CalendarFixture {
    // The fields of both components are filled and the date is set before the one frame runs, so
    // whatever that frame starts or draws finds them complete.
    CalendarFixture() {
        world.activateScene(scene);
        std::vector<engine::DailyReward> week;
        // Positions count from 0, so position 3 pays 125 and position 6 pays 300, the amounts the
        // tests look up.
        for (int amount : {50, 75, 100, 125, 150, 200, 300})
            week.push_back({amount});
        calendar.rewards = week;
        // The handler holds this, so a fixture must stay where it was built and not be copied or
        // moved.
        calendar.onClaimPrize.subscribe([this](int day) { claims.push_back(day); });
        std::vector<engine::DailyRewardDayView> views;
        for (int i = 0; i < 7; ++i) {
            engine::Object& day = world.createObject("Day", panelRoot);
            views.push_back({day.addComponent<engine::Text>(), world.createObject("Claimed", day),
                             world.createObject("Today", day)});
        }
        panel.canvas = panelRoot;
        panel.days = views;
        panel.claimButton = world.createObject("Claim", panelRoot).addComponent<engine::Button>();
        setDay(kMonday);
        world.runFrame();
    }
    void setDay(int day) { world.app().wallClock().setToday(day); }
    // Claimed, today's, or still to come, as the panel shows day i: "C", "T", "CT", "-".
    std::string look(int i) {
        // Drawn anew on each call, so a test can change the date or claim and look at once without
        // running a frame.
        panel.Refresh();
        const engine::DailyRewardDayView& view = (*panel.days)[static_cast<std::size_t>(i)];
        std::string s;
        if (view.claimed->activeSelf())
            s += "C";
        if (view.today->activeSelf())
            s += "T";
        return s.empty() ? "-" : s;
    }

    // The order of these members matters: prefs and log are built before the world and outlive it,
    // and each reference below is made from one declared above it.
    testing_support::FreshPrefs prefs;
    testing_support::LogCapture log;
    engine::World world{std::make_unique<engine::VirtualClock>(0.25)};
    engine::Scene& scene = world.createScene("Menu");
    engine::Object& holder = world.createObject("Calendar", scene);
    engine::DailyRewards& calendar = holder.addComponent<engine::DailyRewards>();
    engine::DailyRewardsPanel& panel = holder.addComponent<engine::DailyRewardsPanel>();
    engine::Object& panelRoot = world.createObject("Panel", scene);
    std::vector<int> claims;
};

TEST(DailyRewards, OneRewardPerCalendarDayRoundTheWeekAndOnAgain) {
    CalendarFixture f;
    EXPECT_EQ(f.calendar.availableRewards(), 1) << "the first start has a reward waiting";
    f.calendar.ClaimPrize();
    f.calendar.ClaimPrize();
    EXPECT_EQ(f.claims, (std::vector<int>{0})) << "the same day pays once";
    EXPECT_EQ(f.calendar.availableRewards(), 0);

    // Eight more days after the first claim: day 6 takes the last position, day 7 wraps round to
    // position 0 and day 8 takes position 1.
    for (int day = 1; day < 9; ++day) {
        f.setDay(kMonday + day);
        ASSERT_EQ(f.calendar.availableRewards(), 1) << day;
        f.calendar.ClaimPrize();
    }
    EXPECT_EQ(f.claims, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1}));
    EXPECT_EQ(f.calendar.GetReward(6).reward, 300);
}

TEST(DailyRewards, AClockTurnedBackOrSkippedAheadNeverPaysADayTwice) {
    CalendarFixture f;
    f.calendar.ClaimPrize();  // day kMonday
    f.setDay(kMonday + 3);    // a gap of days: the next day of the cycle waits
    f.calendar.ClaimPrize();
    // The last claim was on kMonday + 3, so that date and the older ones must all be refused. It
    // comes last in the list because a refused claim that had stored an older date would make it
    // pay again.
    for (int back : {kMonday + 2, kMonday, kMonday - 100, kMonday + 3}) {
        SCOPED_TRACE(back);
        f.setDay(back);
        EXPECT_EQ(f.calendar.availableRewards(), 0);
        f.calendar.ClaimPrize();
    }
    EXPECT_EQ(f.claims, (std::vector<int>{0, 1}));
    f.setDay(kMonday + 4);
    EXPECT_EQ(f.calendar.availableRewards(), 1);
}

TEST(DailyRewards, TheStateLivesInThePreferenceStore) {
    CalendarFixture f;
    f.calendar.ClaimPrize();
    // The fallback of -1 differs from both expected values, so a missing key fails the test.
    EXPECT_EQ(engine::Prefs::getInt("DailyRewardLastClaim", -1), kMonday);
    EXPECT_EQ(engine::Prefs::getInt("DailyRewardNextDay", -1), 1);

    CalendarFixture later;  // a later start of the game finds what the first one stored
    // Written after the second fixture is built, so its calendar has to read the store when asked
    // and not only at its start.
    engine::Prefs::setInt("DailyRewardLastClaim", kMonday);
    engine::Prefs::setInt("DailyRewardNextDay", 1);
    EXPECT_EQ(later.calendar.availableRewards(), 0);
    later.setDay(kMonday + 1);
    later.calendar.ClaimPrize();
    EXPECT_EQ(later.claims, (std::vector<int>{1}));
}

TEST(DailyRewards, AStoredDayOutsideTheCycleStartsItAgainAndSaysSo) {
    // Valid positions are 0 to 6, so 7 is the first one past the end and -1 the first one below.
    for (int stored : {7, -1, 1000}) {
        SCOPED_TRACE(stored);
        CalendarFixture f;
        // The last claim is put on the day before, so a reward is due and the claim gets as far as
        // using the stored position.
        engine::Prefs::setInt("DailyRewardLastClaim", kMonday - 1);
        engine::Prefs::setInt("DailyRewardNextDay", stored);
        f.calendar.ClaimPrize();
        EXPECT_EQ(f.claims, (std::vector<int>{0}));
        ASSERT_FALSE(f.log.errors.empty());
        EXPECT_NE(f.log.errors[0].find("DailyRewardNextDay"), std::string::npos) << f.log.errors[0];
    }
}

TEST(DailyRewardsPanel, ShowsTheClaimedDaysTodayAndTheDaysToCome) {
    CalendarFixture f;
    EXPECT_EQ(f.look(0), "T");
    EXPECT_EQ(f.look(1), "-");
    EXPECT_TRUE(f.panel.claimButton->interactable());
    EXPECT_EQ((*f.panel.days)[3].amount->text, "125");

    f.calendar.ClaimPrize();
    EXPECT_EQ(f.look(0), "CT") << "claimed today";
    EXPECT_FALSE(f.panel.claimButton->interactable());

    // A new date alone moves the marks: position 0 keeps its claim but is no longer today's, and
    // position 1 takes over.
    f.setDay(kMonday + 1);
    EXPECT_EQ(f.look(0), "C");
    EXPECT_EQ(f.look(1), "T");
    EXPECT_EQ(f.look(2), "-");
    EXPECT_TRUE(f.panel.claimButton->interactable());
}

TEST(DailyRewardsPanel, RedrawsItselfWhenItIsShown) {
    CalendarFixture f;
    // The claim and the new date both come while the panel is hidden. The test reads the view
    // directly, since look() would call Refresh and hide a panel that fails to redraw itself.
    f.panelRoot.setActive(false);
    f.world.runFrame();
    f.calendar.ClaimPrize();
    f.setDay(kMonday + 1);
    f.panelRoot.setActive(true);
    f.world.runFrame();
    const engine::DailyRewardDayView& tuesday = (*f.panel.days)[1];
    EXPECT_TRUE(tuesday.today->activeSelf());
    EXPECT_TRUE(f.panel.claimButton->interactable());
}

TEST(WallClock, DayNumbersCountFromTheFirstOfJanuary1970) {
    struct Case {
        int year, month, day, number;
    };
    // For 1 March 2000: 30 years of 365 days give 10950, the 7 leap days from 1972 to 1996 make
    // 10957, and January and February of a leap year add 60, which is 11017. Days before 1970
    // count down from -1.
    for (const Case& c : {Case{1970, 1, 1, 0}, Case{2000, 3, 1, 11017}, Case{2024, 2, 29, 19782},
                          Case{2026, 12, 31, 20818}, Case{1969, 12, 31, -1}})
        EXPECT_EQ(engine::WallClock::dayOf(c.year, c.month, c.day), c.number)
            << c.year << "-" << c.month << "-" << c.day;
}

}  // namespace
