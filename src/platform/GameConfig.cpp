/*
 * Builds the game's configuration from built-in values overlaid with a JSON file, and can turn a
 * configuration back into JSON. Reading starts from the defaults, parses the size-limited file and
 * hands each top-level section to its own function. All of them report through one ConfigReader,
 * which writes log lines and can keep the first problem. A file that can't be read or parsed
 * leaves the defaults whole, while a bad value inside a good file costs only that value. The key
 * names in the readers and in the dump must stay the same.
 */
#include "platform/GameConfig.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/AdMob.h"
#include "platform/RegularFile.h"

namespace cs {

namespace {

using nlohmann::json;

constexpr std::string_view kPlayStorePage = "https://play.google.com/store/apps/details?id=";

// The map keys are the names in kAdPlacements. readPlacement overlays these entries, so a file
// that gives only a unitId keeps the size and position set here.
std::map<std::string, AdPlacementConfig> defaultPlacements() {
    return {
        {std::string(kBannerAd), {"ca-app-pub-0000000000000000/0000000001", "banner", "top"}},
        {std::string(kBannerAd02), {"ca-app-pub-0000000000000000/0000000002", "banner", "bottom"}},
        {std::string(kBannerAdRect),
         {"ca-app-pub-0000000000000000/0000000003", "mediumRectangle", "bottomLeft"}},
        {std::string(kInterstitialAd), {"ca-app-pub-0000000000000000/0000000004", "", ""}},
        {std::string(kRewardedAd), {"ca-app-pub-0000000000000000/0000000005", "", ""}},
    };
}

// Doubles as the test for a known name: nullopt makes readPlacement ignore the entry.
std::optional<AdPlacementKind> placementKind(std::string_view name) {
    for (const AdPlacementName& placement : kAdPlacements) {
        if (placement.name == name) {
            return placement.kind;
        }
    }
    return std::nullopt;
}

// The index found here is also the position in GameConfig::AchievementIDs, so both arrays must
// keep the same order.
std::optional<std::size_t> achievementSlot(std::string_view name) {
    for (std::size_t i = 0; i < kAchievementNames.size(); ++i) {
        if (kAchievementNames[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}

bool isCalendarDate(int year, int month, int day) {
    // Checked before the chrono types are built, because chrono::month and chrono::day don't keep
    // numbers above 255 reliably; a month of 257 must not slip through as another month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Catches days that pass the 31 limit but not their month, such as 2023-02-29 or any April 31.
    return date.ok();
}

std::string formatDate(int year, int month, int day) {
    // Roomy enough for invalid dates too: three ints of at most 11 characters, two dashes and the
    // terminator take 36.
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// 1 << 20 is 1048576 bytes; readFile passes it as the most to be read.
constexpr std::size_t kConfigFileLimit = 1 << 20;

bool isHttpsAddress(const std::string& text) {
    constexpr std::string_view kScheme = "https://";
    return text.size() > kScheme.size() && text.compare(0, kScheme.size(), kScheme) == 0;
}

// Reads values into a GameConfig, logging each problem as one line naming the file. A problem
// leaves something unread (kept as `firstError`, without what the game does instead); a notice
// only says what was ignored or marked.
class ConfigReader {
  public:
    // The log function is held by reference and must outlive the reader. Without firstError,
    // problems are only logged.
    ConfigReader(std::string file, const LogFn& log, std::string* firstError = nullptr)
        : file_(std::move(file)), log_(log), firstError_(firstError) {}

    void problem(const std::string& text, std::string_view fallback = "") const {
        // Only the first problem is kept; later ones still reach the log. The fallback text goes
        // to the log alone.
        if (firstError_ != nullptr && firstError_->empty()) {
            *firstError_ = "config: " + file_ + ": " + text;
        }
        notice(text + std::string(fallback));
    }

    void notice(const std::string& text) const {
        // An empty LogFn means silence, which gameConfigError relies on.
        if (log_) {
            log_("config: " + file_ + ": " + text);
        }
    }

    // The member `key` when it is an object; nullptr when absent or of another type (logged).
    const json* object(const json& parent, const std::string& key, const std::string& path) const {
        const auto it = parent.find(key);
        if (it == parent.end()) {
            return nullptr;
        }
        if (!it->is_object()) {
            problem(path + " must be an object");
            return nullptr;
        }
        // Points into the parent, so it is valid only as long as the parsed document lives and is
        // not changed.
        return &*it;
    }

    // True when `key` was there and read.
    bool text(const json& parent, const std::string& key, const std::string& path,
              std::string& target) const {
        const auto it = parent.find(key);
        if (it == parent.end()) {
            return false;
        }
        // On a wrong type the target keeps what it had, which is how the built-in value survives a
        // bad entry.
        if (!it->is_string()) {
            problem(path + " must be a string");
            return false;
        }
        target = it->get<std::string>();
        return true;
    }

    // A store page: text that must be an https address.
    void address(const json& parent, const std::string& key, const std::string& path,
                 std::string& target) const {
        // Read into a local first, so that a string which is no https address doesn't overwrite
        // the target.
        std::string value;
        if (!text(parent, key, path, value)) {
            return;
        }
        if (!isHttpsAddress(value)) {
            problem(path + " must be an https address");
            return;
        }
        target = value;
    }

    void integer(const json& parent, const std::string& key, const std::string& path,
                 int& target) const {
        const auto it = parent.find(key);
        if (it == parent.end()) {
            return;
        }
        // Refuses 5.0 as well as "5": the parser stores a number with a fraction or exponent as
        // floating point, even when its value is whole.
        if (!it->is_number_integer()) {
            problem(path + " must be an integer");
            return;
        }
        // Unsigned values are compared as unsigned. Read as int64, 18446744073709551615 would turn
        // into -1 and pass the range test.
        const bool fits =
            it->is_number_unsigned()
                ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                : it->get<std::int64_t>() >= INT_MIN && it->get<std::int64_t>() <= INT_MAX;
        if (!fits) {
            problem(path + " is out of range");
            return;
        }
        target = it->get<int>();
    }

    // The path is put directly before the key, so callers pass it with its final dot, or empty at
    // the top level. Unknown keys are notices, not problems, and so never become the first error.
    void unknownKeys(const json& object, const std::string& path,
                     std::initializer_list<std::string_view> known) const {
        for (const auto& [key, value] : object.items()) {
            bool isKnown = false;
            for (std::string_view name : known) {
                isKnown = isKnown || name == key;
            }
            if (!isKnown) {
                notice(path + key + " is not a configuration key; ignored");
            }
        }
    }

  private:
    std::string file_;
    // A reference, not a copy: see the constructor for the lifetime this asks of the caller.
    const LogFn& log_;
    // Null when nobody wants the error back.
    std::string* firstError_;
};

void readPlacement(const ConfigReader& reader, const std::string& name, const json& value,
                   GameConfig& config) {
    const std::string path = "admob.placements." + name;
    // The name decides the kind, and the kind decides which keys are allowed below.
    const std::optional<AdPlacementKind> kind = placementKind(name);
    if (!kind) {
        reader.notice(path + " is not a placement the game uses; ignored");
        return;
    }
    if (!value.is_object()) {
        reader.problem(path + " must be an object");
        return;
    }
    // Taken only after the checks above, because operator[] would add an entry for an unknown
    // name.
    AdPlacementConfig& target = config.adPlacements[name];
    reader.text(value, "unitId", path + ".unitId", target.unitId);
    // Full-screen placements have no size or position, so those keys are reported as unknown here.
    if (*kind != AdPlacementKind::Banner) {
        reader.unknownKeys(value, path + ".", {"unitId"});
        return;
    }
    reader.text(value, "size", path + ".size", target.size);
    reader.text(value, "position", path + ".position", target.position);
    reader.unknownKeys(value, path + ".", {"unitId", "size", "position"});
}

void readAdMob(const ConfigReader& reader, const json& section, GameConfig& config) {
    reader.unknownKeys(section, "admob.", {"placements"});
    const json* placements = reader.object(section, "placements", "admob.placements");
    if (placements == nullptr) {
        return;
    }
    // Placements missing from the file are not visited and keep their built-in entries.
    for (const auto& [name, value] : placements->items()) {
        readPlacement(reader, name, value, config);
    }
}

void readReleaseDate(const ConfigReader& reader, const json& section, GameConfig& config) {
    reader.unknownKeys(section, "releaseDate.", {"Year", "Month", "Day"});
    reader.integer(section, "Year", "releaseDate.Year", config.Year);
    reader.integer(section, "Month", "releaseDate.Month", config.Month);
    reader.integer(section, "Day", "releaseDate.Day", config.Day);
    // Judged after all three reads, because a day is valid only together with its month and year.
    // A part missing from the file keeps its earlier value and takes part in the check. An invalid
    // date is kept but flagged, and raises a notice only.
    config.releaseDateValid = isCalendarDate(config.Year, config.Month, config.Day);
    if (!config.releaseDateValid) {
        reader.notice("release date " + formatDate(config.Year, config.Month, config.Day) +
                      " is not a valid date; it is marked invalid");
    }
}

// Each entry stands alone: an unknown name or a wrong type skips that one and leaves the other IDs
// as they were.
void readAchievements(const ConfigReader& reader, const json& section, GameConfig& config) {
    for (const auto& [name, value] : section.items()) {
        const std::string path = "playGames.AchievementIDs." + name;
        const std::optional<std::size_t> slot = achievementSlot(name);
        if (!slot) {
            reader.notice(path + " is not an achievement of the game; ignored");
        } else if (!value.is_string()) {
            reader.problem(path + " must be a string");
        } else {
            config.AchievementIDs[*slot] = value.get<std::string>();
        }
    }
}

void readPlayGames(const ConfigReader& reader, const json& section, GameConfig& config) {
    reader.unknownKeys(section, "playGames.",
                       {"LeaderboardID", "AchievementIDs", "appPackage", "storePage"});
    reader.text(section, "LeaderboardID", "playGames.LeaderboardID", config.LeaderboardID);
    reader.text(section, "appPackage", "playGames.appPackage", config.gamesAppPackage);
    reader.address(section, "storePage", "playGames.storePage", config.gamesAppStorePage);
    if (const json* ids = reader.object(section, "AchievementIDs", "playGames.AchievementIDs")) {
        readAchievements(reader, *ids, config);
    }
}

// A missing crossPromotion object keeps the built-in links, since the function returns before they
// are cleared. Once the object is there it replaces the set: an empty one leaves no links, and an
// entry with a bad address is dropped instead of falling back to its built-in page.
void readStore(const ConfigReader& reader, const json& section, GameConfig& config) {
    reader.unknownKeys(section, "store.", {"gameStorePage", "crossPromotion"});
    reader.address(section, "gameStorePage", "store.gameStorePage", config.gameStorePage);
    const json* links = reader.object(section, "crossPromotion", "store.crossPromotion");
    if (links == nullptr) {
        return;
    }
    // The file names the whole set of buttons.
    config.crossPromotion.clear();
    for (const auto& [name, value] : links->items()) {
        std::string page;
        reader.address(*links, name, "store.crossPromotion." + name, page);
        // The page stays empty when address refused the value, so no button gets an empty link.
        if (!page.empty()) {
            config.crossPromotion[name] = page;
        }
    }
}

// Reads only where the secret is to be found, the name of a variable and a path. The secret itself
// has no key here, so one put in this section under another name is ignored with a notice.
void readAnalytics(const ConfigReader& reader, const json& section, GameConfig& config) {
    reader.unknownKeys(section, "analytics.", {"gameKey", "secretEnv", "secretFile"});
    reader.text(section, "gameKey", "analytics.gameKey", config.analyticsGameKey);
    reader.text(section, "secretEnv", "analytics.secretEnv", config.analyticsSecretEnv);
    reader.text(section, "secretFile", "analytics.secretFile", config.analyticsSecretFile);
}

// The upper limit, itself allowed. The message in readFill spells out 3600, so change both
// together.
constexpr double kLongestFill = 3600.0;

// A number of seconds from 0 to an hour, or "never".
void readFill(const ConfigReader& reader, const json& section, const std::string& key,
              SandboxFill& target) {
    const auto it = section.find(key);
    if (it == section.end()) {
        return;
    }
    const std::string path = "sandbox.fill." + key;
    if (it->is_string() && it->get<std::string>() == "never") {
        // Keeps the earlier seconds and only raises the flag; other strings fall through to the
        // type error below.
        target = SandboxFill{target.seconds, true};
    } else if (!it->is_number()) {
        reader.problem(path + " must be a number of seconds or \"never\"");
    } else if (const double seconds = it->get<double>();
               !(seconds >= 0 && seconds <= kLongestFill)) {
        reader.problem(path + " is out of range (0 to 3600 seconds)");
    } else {
        target = SandboxFill{seconds, false};
    }
}

void readSandbox(const ConfigReader& reader, const json& section, GameConfig& config) {
    reader.unknownKeys(section, "sandbox.", {"fill"});
    const json* fill = reader.object(section, "fill", "sandbox.fill");
    if (fill == nullptr) {
        return;
    }
    // Each network is read on its own, so giving one fill leaves the other two at their earlier
    // values.
    reader.unknownKeys(*fill, "sandbox.fill.", {"admob", "orbisAds", "startApp"});
    readFill(reader, *fill, "admob", config.adMobFill);
    readFill(reader, *fill, "orbisAds", config.orbisAdsFill);
    readFill(reader, *fill, "startApp", config.startAppFill);
}

// Mirrors readFill: the word "never" or a plain number. With never set, the seconds are not
// written.
nlohmann::ordered_json fillJson(const SandboxFill& fill) {
    if (fill.never) {
        return "never";
    }
    return fill.seconds;
}

// For sections holding a single string. The section name serves both as the key in the root and as
// the start of the path, so a wrong type is reported as, say, "startApp.appId must be a string".
void readStringSection(const ConfigReader& reader, const json& root, const std::string& name,
                       const std::string& key, std::string& target) {
    if (const json* section = reader.object(root, name, name)) {
        reader.unknownKeys(*section, name + ".", {key});
        reader.text(*section, key, name + "." + key, target);
    }
}

// Sections are independent: one of the wrong type is reported and skipped while the rest are still
// read. A new section needs its name in the known list as well as a reader, or it is announced as
// ignored.
void readRoot(const ConfigReader& reader, const json& root, GameConfig& config) {
    reader.unknownKeys(root, "",
                       {"admob", "orbisAds", "startApp", "releaseDate", "playGames", "store",
                        "analytics", "sandbox"});
    if (const json* section = reader.object(root, "admob", "admob")) {
        readAdMob(reader, *section, config);
    }
    readStringSection(reader, root, "orbisAds", "aSOrbisAdsID", config.aSOrbisAdsID);
    readStringSection(reader, root, "startApp", "appId", config.startAppId);
    if (const json* section = reader.object(root, "releaseDate", "releaseDate")) {
        readReleaseDate(reader, *section, config);
    }
    if (const json* section = reader.object(root, "playGames", "playGames")) {
        readPlayGames(reader, *section, config);
    }
    if (const json* section = reader.object(root, "store", "store")) {
        readStore(reader, *section, config);
    }
    if (const json* section = reader.object(root, "analytics", "analytics")) {
        readAnalytics(reader, *section, config);
    }
    if (const json* section = reader.object(root, "sandbox", "sandbox")) {
        readSandbox(reader, *section, config);
    }
}

// Added to problems that discard the whole file. It is passed as the fallback, so gameConfigError
// doesn't return it.
constexpr std::string_view kBuiltIn = "; using the built-in configuration";

std::optional<std::string> readFile(const std::filesystem::path& file, const ConfigReader& reader) {
    FileBytes read = readRegularFile(file, kConfigFileLimit);
    if (!read.problem.empty()) {
        reader.problem(read.problem, kBuiltIn);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

// "line 3: parse error: syntax error while parsing ..." from the parser's message.
std::string describeParseError(const std::string& text, const json::parse_error& error) {
    const std::size_t end = std::min<std::size_t>(error.byte > 0 ? error.byte - 1 : 0, text.size());
    const auto lines =
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    std::string detail = error.what();
    const std::size_t column = detail.find("column ");
    // Searching from "column " skips earlier text and finds the ": " that ends the position. The
    // parser's own prefix goes, since this function states the line itself. If no such mark is
    // found, the message stays whole.
    const std::size_t colon = detail.find(": ", column == std::string::npos ? 0 : column);
    if (colon != std::string::npos) {
        detail.erase(0, colon + 2);
    }
    return "line " + std::to_string(lines + 1) + ": parse error: " + detail;
}

std::optional<json> parse(const std::string& text, const ConfigReader& reader) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        // parse_error derives from json::exception, so it must be caught first to get the line
        // number.
        reader.problem(describeParseError(text, error), kBuiltIn);
    } catch (const json::exception& error) {
        // Reached by errors that are not about syntax, such as a number like 1e400 that overflows
        // a double.
        reader.problem(std::string("parse error: ") + error.what(), kBuiltIn);
    }
    return std::nullopt;
}

// Walks kAdPlacements instead of the map, so the output follows the table's order and has no names
// the game doesn't look up. Size and position are written for banners only, matching what
// readPlacement accepts.
nlohmann::ordered_json placementsJson(const GameConfig& config) {
    nlohmann::ordered_json placements = nlohmann::ordered_json::object();
    for (const AdPlacementName& placement : kAdPlacements) {
        const auto it = config.adPlacements.find(std::string(placement.name));
        if (it == config.adPlacements.end()) {
            continue;
        }
        nlohmann::ordered_json entry{{"unitId", it->second.unitId}};
        if (placement.kind == AdPlacementKind::Banner) {
            entry["size"] = it->second.size;
            entry["position"] = it->second.position;
        }
        placements[std::string(placement.name)] = entry;
    }
    return placements;
}

// Writes every achievement, even one with an empty ID, in the order of kAchievementNames.
nlohmann::ordered_json playGamesJson(const GameConfig& config) {
    nlohmann::ordered_json achievements = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        achievements[std::string(kAchievementNames[i])] = config.AchievementIDs[i];
    }
    return {{"LeaderboardID", config.LeaderboardID},
            {"AchievementIDs", achievements},
            {"appPackage", config.gamesAppPackage},
            {"storePage", config.gamesAppStorePage}};
}

GameConfig readConfigFile(const std::filesystem::path& file, const ConfigReader& reader) {
    // The defaults come first because the section readers only overwrite what the file gives. The
    // early returns below therefore hand back the complete built-in configuration.
    GameConfig config = defaultGameConfig();
    const std::optional<std::string> text = readFile(file, reader);
    if (!text) {
        return config;
    }
    const std::optional<json> root = parse(*text, reader);
    if (!root) {
        return config;
    }
    // Valid JSON may also be an array or a bare number, which the section readers can't look keys
    // up in.
    if (!root->is_object()) {
        reader.problem("the top level must be an object", kBuiltIn);
        return config;
    }
    readRoot(reader, *root, config);
    return config;
}

}  // namespace

// The base that each load starts from. What is not set here, such as the release date and the fill
// times, keeps the initial value GameConfig gives it.
GameConfig defaultGameConfig() {
    GameConfig config;
    config.adPlacements = defaultPlacements();
    config.aSOrbisAdsID = "sandbox-orbis-game";
    config.startAppId = "sandbox-startapp-app";
    config.LeaderboardID = "sandbox_" + std::string(kLeaderboardName);
    // Each ID is built from the name at the same index, so the achievements stay told apart.
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        config.AchievementIDs[i] = "sandbox_" + std::string(kAchievementNames[i]);
    }
    config.gamesAppPackage = "com.google.android.play.games";
    config.gamesAppStorePage = std::string(kPlayStorePage) + config.gamesAppPackage;
    config.gameStorePage = std::string(kPlayStorePage) + "com.example.carstunts";
    config.crossPromotion = {
        {"MoreGames", "https://play.google.com/store/apps/dev?id=0000000000000000000"},
        {"PromoGame1", std::string(kPlayStorePage) + "com.example.sandbox.promo1"},
        {"PromoGame2", std::string(kPlayStorePage) + "com.example.sandbox.promo2"},
    };
    config.analyticsGameKey = "sandbox-gameanalytics-game-key";
    config.analyticsSecretEnv = "CARSTUNTS_GAMEANALYTICS_SECRET";
    config.analyticsSecretFile = "~/.config/carstunts/gameanalytics-secret";
    return config;
}

// Always returns a usable configuration; problems show only in the log. The reader lives until the
// call ends, so its reference to log stays valid.
GameConfig loadGameConfig(const std::filesystem::path& file, const LogFn& log) {
    return readConfigFile(file, ConfigReader(file.string(), log));
}

// Runs the full load with a silent log and throws the configuration away. Notices don't count: a
// file with unknown keys or an invalid release date still gives an empty result.
std::string gameConfigError(const std::filesystem::path& file) {
    std::string error;
    const LogFn quiet;
    readConfigFile(file, ConfigReader(file.string(), quiet, &error));
    return error;
}

// Uses the nesting and key names that readRoot expects, so the text can serve as a configuration
// file. The double braces matter: {{"appId", x}} is an object with one member, while {"appId", x}
// would be an array of two strings. releaseDateValid is left out because readReleaseDate works it
// out again.
std::string dumpGameConfig(const GameConfig& config) {
    const nlohmann::ordered_json root{
        {"admob", {{"placements", placementsJson(config)}}},
        {"orbisAds", {{"aSOrbisAdsID", config.aSOrbisAdsID}}},
        {"startApp", {{"appId", config.startAppId}}},
        {"releaseDate", {{"Year", config.Year}, {"Month", config.Month}, {"Day", config.Day}}},
        {"playGames", playGamesJson(config)},
        {"store",
         {{"gameStorePage", config.gameStorePage}, {"crossPromotion", config.crossPromotion}}},
        {"analytics",
         {{"gameKey", config.analyticsGameKey},
          {"secretEnv", config.analyticsSecretEnv},
          {"secretFile", config.analyticsSecretFile}}},
        {"sandbox",
         {{"fill",
           {{"admob", fillJson(config.adMobFill)},
            {"orbisAds", fillJson(config.orbisAdsFill)},
            {"startApp", fillJson(config.startAppFill)}}}}},
    };
    // dump throws on a string that is not valid UTF-8. Strings taken from a parsed file have
    // passed that check; ones set in code must meet it themselves.
    return root.dump(2) + "\n";
}

}  // namespace cs
