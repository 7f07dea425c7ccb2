// content/ads.json: the shipped file reads clean, and every bad value is named with its place
// while the good ones are kept.
#include <gtest/gtest.h>

#include "platform/ads/house_ad_settings.hpp"
#include "platform/store/store_test_support.hpp"

namespace {

namespace ads = engine::ads;

// Each error becomes its own test failure with its place, so one run lists everything wrong in the
// content file.
TEST(HouseAdSettings, TheShippedFileReadsWithoutAnError) {
    std::vector<engine::ContentError> errors;
    const ads::HouseAdSettings s = ads::readHouseAdSettings(FARM_CONTENT_DIR, errors);
    for (const auto& e : errors)
        ADD_FAILURE() << e.format();
    EXPECT_EQ(s.mode, ads::HouseAdMode::Fill);
    EXPECT_FALSE(s.promotions.empty());
}

TEST(HouseAdSettings, NoFileMeansTheDefaults) {
    store_test::TempDir dir;
    std::vector<engine::ContentError> errors;
    const ads::HouseAdSettings s = ads::readHouseAdSettings(dir.path(), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.mode, ads::HouseAdMode::Fill);
    // Compared with a default-constructed settings object, not a number, so a changed default
    // needs no edit here.
    EXPECT_DOUBLE_EQ(s.loadSeconds, ads::HouseAdSettings{}.loadSeconds);
}

TEST(HouseAdSettings, AFileThatIsNotJsonIsOneErrorWithItsPlaceAndTheDefaults) {
    store_test::TempDir dir;
    store_test::writeBytes(dir.path() / "ads.json", "{\"loadSeconds\": 2,\n ]");
    std::vector<engine::ContentError> errors;
    const ads::HouseAdSettings s = ads::readHouseAdSettings(dir.path(), errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].pos.line, 2);
    EXPECT_DOUBLE_EQ(s.loadSeconds, ads::HouseAdSettings{}.loadSeconds);
}

struct BadCase {
    const char* name;
    const char* json;
    const char* message;  // part of the one error
    int line;
};

class BadSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSettings, OneErrorWithItsPlaceAndTheGoodValuesKept) {
    store_test::TempDir dir;
    store_test::writeBytes(dir.path() / "ads.json", GetParam().json);
    std::vector<engine::ContentError> errors;
    const ads::HouseAdSettings s = ads::readHouseAdSettings(dir.path(), errors);
    // An ASSERT, because the checks below index errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].format().find(GetParam().message), std::string::npos) << errors[0].format();
    EXPECT_NE(errors[0].file.find("ads.json"), std::string::npos);
    EXPECT_EQ(errors[0].pos.line, GetParam().line);
    EXPECT_DOUBLE_EQ(s.loadSeconds, 2) << "the good value beside the bad one";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadSettings,
    ::testing::Values(
        BadCase{"UnknownMode", "{\"loadSeconds\": 2,\n \"mode\": \"often\"}", "the mode is one of",
                2},
        BadCase{"NegativeTime", "{\"loadSeconds\": 2,\n \"slowLoadSeconds\": -1}", "from 0 to 600",
                2},
        BadCase{"HugeTime", "{\"loadSeconds\": 2,\n \"rewardedWatchSeconds\": 1e9}",
                "from 0 to 600", 2},
        BadCase{"UnknownKey", "{\"loadSeconds\": 2,\n \"fillRate\": 0.5}", "unknown ad setting", 2},
        BadCase{"BadColour",
                "{\"loadSeconds\": 2, \"promotions\": [\n {\"name\": \"A\", \"color\": \"red\"}]}",
                "a colour is", 2},
        BadCase{"NamelessPromotion", "{\"loadSeconds\": 2, \"promotions\": [\n {\"line\": \"B\"}]}",
                "needs a name", 2}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
