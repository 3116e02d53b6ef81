/*
 * Checks how the game's configuration is read from JSON and what happens to values that cannot be
 * used. loadGameConfig returns a config and sends each problem to a callback as one line, while
 * gameConfigError returns only the first problem that leaves a value unread. The tests write a
 * small file into a folder of their own, load it, and compare both the config and the collected
 * lines. Two tables, one of faulty files and one of dates, run through the same path as
 * parameterised tests.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/GameConfig.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class ConfigFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The name of a parameterised test contains slashes, as in Cases/BadConfigTest; turned
        // into underscores they give one folder instead of nested ones. The suite and test names
        // together keep tests that run at the same time apart.
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            // isalnum is undefined for negative values, which a plain char can hold, hence the
            // cast.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        dir_ = fs::temp_directory_path() / ("carstunts-config-" + name);
        // Clears what a run that ended before TearDown may have left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& text, const std::string& name = "game.json") {
        const fs::path file = dir_ / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. A second write under the same name replaces the first, and binary
        // mode keeps the line ends as given, which the line numbers in parse errors count on.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    GameConfig load(const fs::path& file) {
        // Lines add up over all loads of one test; nothing here clears them.
        return loadGameConfig(file, [this](std::string line) { lines_.push_back(line); });
    }

    fs::path dir_;
    std::vector<std::string> lines_;
};

TEST_F(ConfigFileTest, ShippedFileLoadsCleanlyAndMatchesTheBuiltInDefaults) {
    const GameConfig config = load(fs::path(CARSTUNTS_SOURCE_DIR) / "config" / "game.json");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(lines_.empty()) << lines_.front();
    EXPECT_EQ(config, defaultGameConfig());
    EXPECT_EQ(config.Year, 2026);
    EXPECT_EQ(config.Month, 12);
    EXPECT_EQ(config.Day, 1);
    EXPECT_TRUE(config.releaseDateValid);
    EXPECT_EQ(config.gamesAppPackage, "com.google.android.play.games");
    EXPECT_EQ(config.AchievementIDs.front(), "sandbox_achievement_complete_tutorial");
    EXPECT_EQ(config.AchievementIDs.back(),
              "sandbox_achievement_complete_level_15_of_impossible_stunts_mode");
}

TEST_F(ConfigFileTest, EveryValueSurvivesARoundTrip) {
    GameConfig config = defaultGameConfig();
    config.adPlacements["Banner Ad 02"] = {"unit-b2", "largeBanner", "topRight"};
    config.adPlacements["Rewarded Ad"].unitId = "";
    config.aSOrbisAdsID = "orbis-42";
    config.startAppId = "";
    // 29 February of a leap year, so the date is valid and adds no log line. The values set here
    // are meant to differ from the defaults: a key that the dump left out would come back as its
    // default and break the comparison.
    config.Year = 2024;
    config.Month = 2;
    config.Day = 29;
    config.LeaderboardID = "lb";
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        config.AchievementIDs[i] = "id-" + std::to_string(i);
    }
    config.gamesAppPackage = "com.example.games";
    config.gamesAppStorePage = "https://example.com/games";
    config.gameStorePage = "https://example.com/us";
    config.crossPromotion = {{"Only", "https://example.com/only"}};
    config.analyticsGameKey = "key";
    config.analyticsSecretEnv = "ENV_NAME";
    config.analyticsSecretFile = "/elsewhere/secret";
    config.adMobFill = {2.5, false};
    config.orbisAdsFill = {1.0, true};
    // Zero seconds is within the accepted range; the table below refuses -1 and 3601.
    config.startAppFill = {0.0, false};

    const GameConfig loaded = load(write(dumpGameConfig(config)));
    EXPECT_TRUE(lines_.empty()) << lines_.front();
    EXPECT_EQ(loaded, config);
}

TEST_F(ConfigFileTest, MissingFileLogsOneLineAndUsesTheDefaults) {
    const fs::path file = dir_ / "absent.json";
    EXPECT_EQ(load(file), defaultGameConfig());
    ASSERT_EQ(lines_.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
    // rest of the line free.
    EXPECT_EQ(lines_[0].rfind("config: " + file.string() + ": file not found", 0), 0u) << lines_[0];
}

TEST_F(ConfigFileTest, APartialFileKeepsTheDefaultsForWhatItLeavesOut) {
    const GameConfig config = load(write(R"({"releaseDate": {"Year": 2030}})"));
    EXPECT_TRUE(lines_.empty());
    GameConfig expected = defaultGameConfig();
    // The month and day stay 12 and 1, so the year alone gives a valid date and nothing is logged.
    expected.Year = 2030;
    EXPECT_EQ(config, expected);
}

struct BadInput {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    std::string name;
    std::string text;
    std::string problem;  // part of the one logged line
    // Tells whether the bad value kept its default and the good ones beside it were still read.
    std::function<bool(const GameConfig&)> check;
};

class BadConfigTest : public ConfigFileTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadConfigTest, LogsOneLineNamingTheFileAndKeepsTheDefaultForWhatWasBad) {
    const fs::path file = write(GetParam().text);
    const GameConfig config = load(file);
    // Must be an ASSERT, since the checks below read lines_[0].
    ASSERT_EQ(lines_.size(), 1u) << ::testing::PrintToString(lines_);
    EXPECT_EQ(lines_[0].rfind("config: " + file.string() + ": ", 0), 0u) << lines_[0];
    EXPECT_NE(lines_[0].find(GetParam().problem), std::string::npos) << lines_[0];
    // A parser's message could span several lines; each problem has to stay on one.
    EXPECT_EQ(lines_[0].find('\n'), std::string::npos);
    EXPECT_TRUE(GetParam().check(config)) << dumpGameConfig(config);
}

bool isDefault(const GameConfig& config) {
    return config == defaultGameConfig();
}

// The checks in the table read this when the tests run, after all globals of the program have been
// set up.
const GameConfig kDefaults = defaultGameConfig();

// Every entry leads to exactly one log line. A parse error or a wrong top level gives the defaults
// throughout, while a single bad value costs only itself: with Year as the text "2027" and Month
// as 5, the year stays 2026 and the month becomes 5. Unknown keys are reported and otherwise
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadConfigTest,
    ::testing::Values(
        BadInput{"EmptyFile", "", "line 1: parse error", isDefault},
        BadInput{"SyntaxErrorOnLine3", "{\n  \"orbisAds\": {\n    \"aSOrbisAdsID\": ,\n  }\n}",
                 "line 3: parse error", isDefault},
        BadInput{"TrailingGarbage", "{}\n}", "line 2: parse error", isDefault},
        BadInput{"TopLevelArray", "[1, 2]", "top level must be an object", isDefault},
        BadInput{"YearAsText", R"({"releaseDate": {"Year": "2027", "Month": 5}})",
                 "releaseDate.Year must be an integer",
                 [](const GameConfig& c) { return c.Year == 2026 && c.Month == 5; }},
        BadInput{"DayAsFraction", R"({"releaseDate": {"Day": 1.5}})",
                 "releaseDate.Day must be an integer",
                 [](const GameConfig& c) { return c.Day == 1 && c.releaseDateValid; }},
        BadInput{"MonthTooLargeForAnInt", R"({"releaseDate": {"Month": 10000000000}})",
                 "releaseDate.Month is out of range",
                 [](const GameConfig& c) { return c.Month == 12; }},
        BadInput{"SectionNotAnObject", R"({"releaseDate": "2026-12-01"})",
                 "releaseDate must be an object", isDefault},
        BadInput{"GameIdAsNumber",
                 R"({"orbisAds": {"aSOrbisAdsID": 7}, "startApp": {"appId": "sa"}})",
                 "orbisAds.aSOrbisAdsID must be a string",
                 [](const GameConfig& c) {
                     return c.aSOrbisAdsID == kDefaults.aSOrbisAdsID && c.startAppId == "sa";
                 }},
        BadInput{"AchievementIdAsNumber",
                 R"({"playGames": {"AchievementIDs": {"achievement_buy_car_02": 5,
                     "achievement_buy_car_10": "car10"}}})",
                 "playGames.AchievementIDs.achievement_buy_car_02 must be a string",
                 [](const GameConfig& c) {
                     // The ids are kept by position, and the positions do not follow the car
                     // numbers: car 02 is at 4 and car 10 at 19. Reordering the achievements would
                     // break this check.
                     return c.AchievementIDs[4] == kDefaults.AchievementIDs[4] &&
                            c.AchievementIDs[19] == "car10";
                 }},
        BadInput{"UnknownAchievementName",
                 R"({"playGames": {"AchievementIDs": {"achievement_buy_car_11": "x"}}})",
                 "achievement_buy_car_11 is not an achievement", isDefault},
        BadInput{"UnknownPlacementName",
                 R"({"admob": {"placements": {"Banner ad": {"unitId": "x"}}}})",
                 "admob.placements.Banner ad is not a placement the game uses", isDefault},
        BadInput{"BannerSizeOnAnInterstitial",
                 R"({"admob": {"placements": {"Interstitial Ad": {"unitId": "i", "size": "x"}}}})",
                 "admob.placements.Interstitial Ad.size is not a configuration key",
                 [](const GameConfig& c) {
                     // The unit id is taken although the size beside it is refused; the size stays
                     // empty because an interstitial has none.
                     return c.adPlacements.at("Interstitial Ad") == AdPlacementConfig{"i", "", ""};
                 }},
        BadInput{"SecretInTheFile", R"({"analytics": {"gameKey": "k", "secretKey": "hush"}})",
                 "analytics.secretKey is not a configuration key",
                 [](const GameConfig& c) { return c.analyticsGameKey == "k"; }},
        BadInput{"UnknownSection", R"({"admobb": {}})", "admobb is not a configuration key",
                 isDefault},
        BadInput{"StorePageNotHttps", R"({"store": {"gameStorePage": "http://example.com/us"}})",
                 "store.gameStorePage must be an https address", isDefault},
        BadInput{"GamesAppPageEmpty", R"({"playGames": {"storePage": ""}})",
                 "playGames.storePage must be an https address", isDefault},
        BadInput{
            "PromotionLinkNotHttps",
            R"({"store": {"crossPromotion": {"A": "https://a", "B": "javascript:x"}}})",
            "store.crossPromotion.B must be an https address",
            [](const GameConfig& c) {
                // The section replaces the default links instead of adding to them, and a bad link
                // is dropped because it has no default to fall back on. Only A is left.
                return c.crossPromotion == std::map<std::string, std::string>{{"A", "https://a"}};
            }},
        BadInput{"FillAsAWord", R"({"sandbox": {"fill": {"admob": "soon", "orbisAds": 3}}})",
                 "sandbox.fill.admob must be a number of seconds or \"never\"",
                 [](const GameConfig& c) {
                     // The word "soon" leaves AdMob's default in place, while the plain number 3
                     // is read as 3 seconds and not never.
                     return c.adMobFill == kDefaults.adMobFill &&
                            c.orbisAdsFill == SandboxFill{3.0, false};
                 }},
        BadInput{"FillNegative", R"({"sandbox": {"fill": {"startApp": -1}}})",
                 "sandbox.fill.startApp is out of range", isDefault},
        BadInput{"FillLongerThanAnHour", R"({"sandbox": {"fill": {"admob": 3601}}})",
                 "sandbox.fill.admob is out of range", isDefault},
        BadInput{"FillForAnUnknownNetwork",
                 R"({"sandbox": {"fill": {"unity": 1, "admob": "never"}}})",
                 "sandbox.fill.unity is not a configuration key",
                 [](const GameConfig& c) { return c.adMobFill.never; }},
        BadInput{
            "CrossPromotionLinkAsNumber",
            R"({"store": {"crossPromotion": {"A": "https://a", "B": 2}}})",
            "store.crossPromotion.B must be a string",
            [](const GameConfig& c) {
                return c.crossPromotion == std::map<std::string, std::string>{{"A", "https://a"}};
            }}),
    [](const auto& param) { return param.param.name; });

// What makes a file given on the command line unusable, and what does not.
TEST_F(ConfigFileTest, AnErrorIsTheFirstProblemThatLeavesAValueUnread) {
    struct Case {
        const char* text;   // nullptr: no file at all
        const char* error;  // how the error line starts after the file's name; "" for none
    };
    // Only problems that leave a value unread count. Unknown keys give no error, and neither does
    // 30 February, whose numbers are read even though loading reports the date. With both a bad
    // store page and a bad crossPromotion, the store page is the one returned.
    const Case cases[] = {
        {nullptr, "file not found"},
        {"{", "line 1: parse error: "},
        {"[]", "the top level must be an object"},
        {R"({"releaseDate": {"Year": "2027"}})", "releaseDate.Year must be an integer"},
        {R"({"store": {"gameStorePage": "ftp://x", "crossPromotion": 1}})",
         "store.gameStorePage must be an https address"},
        {R"({"store": {"crossPromotion": {"A": "http://a"}}})",
         "store.crossPromotion.A must be an https address"},
        {R"({"orbisAds": {"aSOrbisAdsID": null}})", "orbisAds.aSOrbisAdsID must be a string"},
        {"{}", ""},
        {R"({"unknown": 1, "playGames": {"AchievementIDs": {"none": "x"}}})", ""},
        {R"({"releaseDate": {"Month": 2, "Day": 30}})", ""},
    };
    for (const Case& c : cases) {
        const fs::path file = c.text != nullptr ? write(c.text) : dir_ / "absent.json";
        const std::string error = gameConfigError(file);
        const std::string start =
            *c.error == '\0' ? "" : "config: " + file.string() + ": " + c.error;
        // With an empty start this compares two empty strings and passes whatever the error is, so
        // the next check is the one that catches an unexpected error.
        EXPECT_EQ(error.substr(0, start.size()), start) << error;
        EXPECT_EQ(error.empty(), start.empty()) << error;
        // In the first case there is no file; remove then returns false without throwing.
        fs::remove(file);
    }
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ConfigFileTest, TheSecretNeverReachesALogLine) {
    // The value stands once under a key that looks meant for it and once under an unknown one, so
    // a message that quoted either value would be caught.
    load(write(R"({"analytics": {"secretKey": "hush-hush"}, "x": "hush-hush"})"));
    for (const std::string& line : lines_) {
        EXPECT_EQ(line.find("hush-hush"), std::string::npos) << line;
    }
}

struct DateCase {
    int year;
    int month;
    int day;
    bool valid;
};

class ReleaseDateTest : public ConfigFileTest, public ::testing::WithParamInterface<DateCase> {};

// An impossible date is treated differently from a value of the wrong type: the three numbers are
// kept as written, and only releaseDateValid tells that they form no date. Code that uses the date
// has to look at the flag first.
TEST_P(ReleaseDateTest, AnImpossibleDateIsLoggedAndMarkedInvalid) {
    const DateCase date = GetParam();
    const GameConfig config =
        load(write("{\"releaseDate\": {\"Year\": " + std::to_string(date.year) + ", \"Month\": " +
                   std::to_string(date.month) + ", \"Day\": " + std::to_string(date.day) + "}}"));
    EXPECT_EQ(config.releaseDateValid, date.valid);
    EXPECT_EQ(config.Year, date.year);
    EXPECT_EQ(config.Month, date.month);
    EXPECT_EQ(config.Day, date.day);
    if (date.valid) {
        EXPECT_TRUE(lines_.empty());
    } else {
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("is not a valid date"), std::string::npos) << lines_[0];
    }
}

// The valid dates include a leap day, 29 February 2028, whose counterpart in 2027 is refused. Day
// 257 would turn into 1 if it were cut down to eight bits, since 257 - 256 = 1, so the range has
// to be checked on the full number. Month 0, month -1, day 0 and year 0 cover the lower ends.
INSTANTIATE_TEST_SUITE_P(
    Dates, ReleaseDateTest,
    ::testing::Values(DateCase{2026, 12, 1, true}, DateCase{2028, 2, 29, true},
                      DateCase{2026, 12, 31, true}, DateCase{2026, 13, 1, false},
                      DateCase{2026, 0, 10, false}, DateCase{2026, -1, 10, false},
                      DateCase{2026, 2, 30, false}, DateCase{2027, 2, 29, false},
                      DateCase{2026, 4, 31, false}, DateCase{2026, 1, 0, false},
                      DateCase{2026, 1, 257, false}, DateCase{0, 1, 1, false}));

}  // namespace
}  // namespace cs
