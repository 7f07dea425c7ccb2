// The consent request at start-up and the consent form: shown while consent is required,
// answered either way, failing to load without touching ads.
#include <gtest/gtest.h>

#include "AdsFixture.hpp"
#include "platform/prefs.hpp"

namespace {

using ads_test::AdsRig;
using engine::LogLevel;
namespace ads = engine::ads;
namespace w = ads::house_widgets;

constexpr const char* kDebugLine = "Kalvex Debugging Consent";

// The cast holds because AdsRig's constructor installs a HouseAdService in every world it makes.
ads::HouseAdService& house(AdsRig& rig) {
    return static_cast<ads::HouseAdService&>(rig.world.ads());
}

TEST(Consent, WithoutTestDevicesNoDebugSettingsNoTestDevicesAndNoFormWhereNoneIsRequired) {
    AdsRig rig;
    AdmobManager& m = rig.build();
    // Consent is asked for at start-up, without InitializeAdmob(); one second leaves plenty for
    // the 0.1 s answer.
    rig.seconds(1);
    EXPECT_FALSE(rig.log.has(LogLevel::Info, kDebugLine));
    EXPECT_EQ(rig.world.ads().consentStatus(), ads::ConsentStatus::NotRequired);
    EXPECT_FALSE(rig.shown(w::kConsent)) << "loaded and kept, not shown";
    rig.initialize(m);
    EXPECT_TRUE(house(rig).requestConfiguration().testDeviceIds.empty());
    // Without any lines the loop below would pass while checking nothing.
    EXPECT_TRUE(rig.log.lines().size() > 0);
    for (const auto& line : rig.log.lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

class ConsentAnswer : public ::testing::TestWithParam<bool> {};

// Runs once for accepting and once for declining. Both must close the form, save the status and
// leave ads working; only the saved choice differs.
TEST_P(ConsentAnswer, TheTestDevicesAskInTheEeaAndEitherAnswerEndsTheForm) {
    const bool accept = GetParam();
    AdsRig rig;
    // Set through configure because the consent request goes out when the manager starts, and
    // fields changed after build() would come too late for it.
    AdmobManager& m = rig.build([](AdmobManager& a) {
        a.useTestDevice = true;
        a.testDeviceIdsList = {"phone-a", "phone-b"};
    });
    rig.seconds(1);
    EXPECT_TRUE(rig.log.has(LogLevel::Info, kDebugLine));
    EXPECT_EQ(rig.world.ads().consentStatus(), ads::ConsentStatus::Required);
    ASSERT_TRUE(rig.shown(w::kConsent));
    rig.press(accept ? w::kAccept : w::kDecline);
    rig.seconds(1);
    EXPECT_FALSE(rig.shown(w::kConsent)) << "the next form is loaded, but consent is obtained";
    EXPECT_EQ(rig.world.ads().consentStatus(), ads::ConsentStatus::Obtained);
    EXPECT_EQ(engine::Prefs::getInt(ads::HouseAdService::kConsentStatusKey),
              static_cast<int>(ads::ConsentStatus::Obtained));
    // The status is Obtained after either answer, so the choice has a key of its own: 1 for
    // accepted, 2 for declined.
    EXPECT_EQ(engine::Prefs::getInt(ads::HouseAdService::kConsentChoiceKey), accept ? 1 : 2);
    m.InitializeAdmob();
    // One frame is less than the six that initialising takes, so the device list has to be handed
    // over with the call and not with its answer.
    rig.frames(1);
    EXPECT_EQ(house(rig).requestConfiguration().testDeviceIds,
              (std::vector<std::string>{"phone-a", "phone-b"}));
    rig.seconds(1.5);
    EXPECT_TRUE(m.IsInterstitialAvailable()) << "either answer, ads go on";
}

INSTANTIATE_TEST_SUITE_P(AcceptOrDecline, ConsentAnswer, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Accept" : "Decline"; });

// The answer is saved before build(), since the manager asks at start-up. Test devices are on, the
// set-up that brings up the form in the test above, so its absence here comes from the saved
// status.
TEST(Consent, ASavedAnswerIsNotAskedAgain) {
    AdsRig rig;
    engine::Prefs::setInt(ads::HouseAdService::kConsentStatusKey,
                          static_cast<int>(ads::ConsentStatus::Obtained));
    rig.build([](AdmobManager& a) { a.useTestDevice = true; });
    rig.seconds(1);
    EXPECT_EQ(rig.world.ads().consentStatus(), ads::ConsentStatus::Obtained);
    EXPECT_FALSE(rig.shown(w::kConsent));
}

TEST(Consent, AFormThatFailsToLoadWritesOneErrorAndAdsAreNotTouched) {
    ads::HouseAdSettings settings = ads_test::quickSettings();
    // Asks for consent without any test devices, so the failing form is really needed and not
    // merely skipped.
    settings.consentRequired = true;
    settings.consentFormFails = true;
    AdsRig rig(settings);
    AdmobManager& m = rig.build();
    rig.seconds(1);
    EXPECT_FALSE(rig.shown(w::kConsent));
    int errors = 0;
    for (const auto& line : rig.log.lines())
        errors += line.level == LogLevel::Error ? 1 : 0;
    // Counted over all texts, so a second error with other words would fail as well.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(rig.log.has(LogLevel::Error, "The consent form could not be loaded."));
    rig.initialize(m);
    EXPECT_TRUE(m.IsRewardedAdAvailable());
}

}  // namespace
