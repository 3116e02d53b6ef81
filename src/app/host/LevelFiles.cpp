/*
 * Turns level files into checked level descriptions and gathers the shipped ones into a library.
 * readLevelFile does the work for one file, and its result holds either a level or a finished
 * problem line, which callers print as it is. loadShippedLevels runs it over each slot of both
 * sets and gives up at the first problem, so a library it returns has every slot filled from its
 * file.
 */
#include "app/host/LevelFiles.h"

#include <cctype>
#include <cstdio>
#include <variant>

#include "app/host/DataFiles.h"
#include "engine/TextEscape.h"
#include "platform/RegularFile.h"
#include "scenes/levels/LevelParser.h"

namespace cs {

namespace {

// In bytes, 1 MiB: the limit handed to readRegularFile.
constexpr std::size_t kLevelFileLimit = 1 << 20;

// File, field and reason are all escaped, since control characters in them could otherwise break
// the one-line form. An empty field is left out together with its colon.
std::string problemLine(const std::string& file, const std::string& field, const std::string& why) {
    return "levels: " + escapeControls(file) + ": " +
           (field.empty() ? "" : escapeControls(field) + ": ") + escapeControls(why);
}

}  // namespace

LevelFile readLevelFile(const std::filesystem::path& file) {
    const FileBytes bytes = readRegularFile(file, kLevelFileLimit);
    if (!bytes.problem.empty()) {
        return {std::nullopt, problemLine(file.string(), "", bytes.problem)};
    }
    std::variant<LevelDescription, LevelProblem> read = readLevel(bytes.bytes);
    if (const auto* problem = std::get_if<LevelProblem>(&read)) {
        return {std::nullopt, problemLine(file.string(), problem->field, problem->why)};
    }
    return {std::get<LevelDescription>(std::move(read)), ""};
}

// Only the number in the name counts here, not which prefix matched; the set comes from the level
// itself. "imp-10.json" gives 9, while "gt-7.json" and "gt-00.json" both fall through to 0.
int levelSlotOf(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    const auto digit = [&name](std::size_t at) {
        return std::isdigit(static_cast<unsigned char>(name[at])) != 0;
    };
    for (const std::string prefix : {"gt-", "imp-"}) {
        const std::size_t digits = prefix.size();
        // Two digits and ".json" make the 7 characters after the prefix. The length is tested
        // first, which keeps the digit reads below within the name.
        if (name.size() != digits + 7 || name.compare(0, digits, prefix) != 0 ||
            name.compare(digits + 2, 5, ".json") != 0 || !digit(digits) || !digit(digits + 1)) {
            continue;
        }
        const int number = (name[digits] - '0') * 10 + (name[digits + 1] - '0');
        if (number >= 1 && number <= kLevelCount) {
            return number - 1;
        }
    }
    return 0;
}

std::string shippedLevelName(LevelSet set, int index) {
    char name[64];
    std::snprintf(name, sizeof name, "data/levels/%s-%02d.json", set == LevelSet::Gt ? "gt" : "imp",
                  index + 1);
    return name;
}

std::shared_ptr<const LevelLibrary> loadShippedLevels(std::string& problem) {
    auto levels = std::make_shared<LevelLibrary>();
    for (const LevelSet set : {LevelSet::Gt, LevelSet::Impossible}) {
        for (int index = 0; index < kLevelCount; ++index) {
            const std::string name = shippedLevelName(set, index);
            const std::optional<std::filesystem::path> file = gameDataFile(name);
            if (!file) {
                problem = problemLine(name, "", "file not found");
                return nullptr;
            }
            LevelFile read = readLevelFile(*file);
            if (!read.level) {
                problem = read.problem;
                return nullptr;
            }
            // The set is written in the file as well as in its name; without this test a level of
            // one set could fill a slot of the other.
            if (read.level->style.set != set) {
                problem = problemLine(file->string(), "style.set",
                                      std::string("must be \"") +
                                          (set == LevelSet::Gt ? "gt" : "impossible") +
                                          "\" for a level of that set");
                return nullptr;
            }
            levels->level(set, index) = std::move(*read.level);
        }
    }
    return levels;
}

}  // namespace cs
