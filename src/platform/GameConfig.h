#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"  // LogFn

namespace cs {

inline constexpr std::size_t kAchievementCount = 23;

// The games-service configuration names of the achievements; slot n is entry n-1.
inline constexpr std::array<std::string_view, kAchievementCount> kAchievementNames{
    "achievement_complete_tutorial",
    "achievement_do_score_of_100",
    "achievement_pick_1_gift_box_in_city_drive_mode",
    "achievement_collect_10_stars",
    "achievement_buy_car_02",
    "achievement_collect_20_stars",
    "achievement_buy_car_03",
    "achievement_do_score_of_1000",
    "achievement_complete_level_5_of_gt_racing",
    "achievement_complete_level_5_of_impossible_stunts_mode",
    "achievement_buy_car_04",
    "achievement_collect_50_stars",
    "achievement_buy_car_05",
    "achievement_do_score_of_3000",
    "achievement_buy_car_06",
    "achievement_collect_75_stars",
    "achievement_buy_car_07",
    "achievement_buy_car_08",
    "achievement_buy_car_09",
    "achievement_buy_car_10",
    "achievement_do_score_of_5000",
    "achievement_complete_level_15_of_gt_racing_mode",
    "achievement_complete_level_15_of_impossible_stunts_mode",
};

inline constexpr std::string_view kLeaderboardName = "leaderboard_impossible_stunt_score";

// One AdMob placement; an empty unit id leaves the placement unavailable. Size and position
// apply to banners only.
struct AdPlacementConfig {
    std::string unitId;
    std::string size;
    std::string position;
    bool operator==(const AdPlacementConfig&) const = default;
};

// How a sandbox network fills its adverts when they are not scripted: an advert asked for is
// there `seconds` of game time later, or never.
struct SandboxFill {
    double seconds = 1.0;
    bool never = false;
    bool operator==(const SandboxFill&) const = default;
};

// Account and store identifiers, read from config/game.json. The analytics secret is never part
// of it: only where to find it (see AnalyticsSecret.h).
struct GameConfig {
    std::map<std::string, AdPlacementConfig> adPlacements;  // by placement name (kAdPlacements)
    std::string aSOrbisAdsID;
    std::string startAppId;

    // Banners may show from midnight, local time, at the start of this date.
    int Year = 2026;
    int Month = 12;
    int Day = 1;
    bool releaseDateValid = true;

    std::string LeaderboardID;
    std::array<std::string, kAchievementCount> AchievementIDs;
    std::string gamesAppPackage;
    std::string gamesAppStorePage;

    std::string gameStorePage;  // the game's own page, opened by the rate-us prompt
    std::map<std::string, std::string> crossPromotion;  // button name -> store page of a game

    std::string analyticsGameKey;
    std::string analyticsSecretEnv;   // environment variable holding the secret
    std::string analyticsSecretFile;  // else this file ("~/" is the home folder)

    // The sandbox networks' fill when the player, not a script, decides (SandboxControl).
    SandboxFill adMobFill;
    SandboxFill orbisAdsFill;
    SandboxFill startAppFill;

    bool operator==(const GameConfig&) const = default;
};

GameConfig defaultGameConfig();

// Reads `file` over the defaults. Every problem (missing file, bad JSON, a value of the wrong
// type, a store page that is not https, an unknown key, an impossible release date) is logged as
// one line naming the file, and what could not be read keeps its default. Never throws.
GameConfig loadGameConfig(const std::filesystem::path& file, const LogFn& log);

// The first problem of `file` that leaves a value unread (the file missing, unreadable or over
// 1 MiB, bad JSON, a value of the wrong type or range, a store page that is not an https
// address), as loadGameConfig logs it but without what the game does instead; empty when there
// is none. Keys that are ignored and an impossible release date are not errors.
std::string gameConfigError(const std::filesystem::path& file);

// The configuration as the JSON text loadGameConfig reads.
std::string dumpGameConfig(const GameConfig& config);

}  // namespace cs
