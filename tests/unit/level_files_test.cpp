// Damaged level files, as `carstunts level check` and the game itself meet them: each gives
// exit code 2 and one line naming the file, the field and what is wrong, and nothing is built
// or played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

// Each bad level is made from a shipped one: its text is read from the source tree, edited()
// changes one spot, and the result goes into a temporary folder where the built executable is run
// on it. The tests then judge only the exit code and the printed text. A level that can't be
// opened comes back here as an empty string, which edited() turns into a test failure because its
// search text is absent.
std::string shipped(const std::string& name) {
    std::ifstream in(fs::path(CARSTUNTS_SOURCE_DIR) / "data/levels" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `text` with its first `from` replaced by `to`; unchanged (and the case fails) when absent.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so can't
    // be used in a function that returns a string.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// `from` has to match the shipped file character for character, spaces included, and only its
// first occurrence changes, so the index in `said` depends on where that occurrence sits.
struct Damage {
    const char* name;
    const char* level;  // the shipped file it starts from
    const char* from;   // its text replaced...
    const char* to;     // ...by this
    const char* said;   // what the line says after the file's name
};

// The numbers in `said` come from the shipped levels, so editing those files can mean editing rows
// here. For example, the 8 m gap in imp-01 runs from 132 m to 140 m, and moving the finish to 136
// puts it in the middle.
const Damage kDamage[] = {
    {"not-json", "gt-01.json", "\"style\": {", "\"style\": {{",
     "not JSON: parse error at line 2, column"},
    {"unknown-piece", "gt-01.json", "\"type\": \"curve\"", "\"type\": \"corkscrew\"",
     "road.pieces[1].type: unknown piece type \"corkscrew\" (straight, curve, chicane, hill, "
     "jump, bank, crest, loop, wallride, halfpipe, pipe, bridge, hurdle)"},
    {"swept-out-of-range", "gt-01.json", "{\"type\": \"straight\", \"length\": 120}",
     "{\"type\": \"loop\", \"length\": 20}",
     "road.pieces[0].length: 20 is out of range (60 to 240)"},
    {"missing-field", "gt-01.json", ", \"radius\": 120", "", "road.pieces[1].radius: missing"},
    {"missing-section", "imp-01.json", "\"spawn\": {\"at\": 0, \"height\": 1},", "",
     "spawn: missing"},
    {"out-of-range", "gt-01.json", "\"width\": 14", "\"width\": 500",
     "style.width: 500 is out of range (2 to 50)"},
    {"wrong-type", "imp-01.json", "\"gap\": 8", "\"gap\": \"wide\"",
     "road.pieces[1].gap: must be a number, not \"wide\""},
    {"unknown-field", "gt-01.json", "\"length\": 120}", "\"length\": 120, \"bank\": 5}",
     "road.pieces[0].bank: not a field of a straight (type, length, width)"},
    {"unknown-placement", "gt-01.json", "\"type\": \"nitro\"", "\"type\": \"rocket\"",
     "placements[2].type: unknown placement type \"rocket\""},
    {"past-the-end", "gt-01.json", "\"type\": \"hurdle\", \"at\": 504.19305",
     "\"type\": \"hurdle\", \"at\": 900", "placements[5].at: 900.0 m is past the road's end"},
    {"coins-past-the-end", "gt-01.json", "\"count\": 10, \"spacing\": 6}",
     "\"count\": 10, \"spacing\": 80}", "placements[0].count: 732.0 m is past the road's end"},
    {"finish-in-a-gap", "imp-01.json", "\"finish\": {\"at\": 504.22125", "\"finish\": {\"at\": 136",
     "finish.at: 136.0 m is in the gap of the jump road.pieces[1] (132.0 m to 140.0 m): no road "
     "joins it to the spawn"},
    {"road-underground", "gt-01.json", "\"rise\": 3", "\"rise\": -3",
     "road.pieces[3]: takes the road 3.0 m under the ground"},
};

// gtest builds a new fixture for each row, so each damaged file has its own folder, which lasts
// until that row's command has run.
class DamagedLevelFile : public ::testing::TestWithParam<Damage> {
  protected:
    // The damaged file, written into the test's folder.
    fs::path write(const std::string& name) const {
        const Damage& d = GetParam();
        const fs::path file = folder_.path() / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // another process reads the file.
        std::ofstream(file) << edited(shipped(d.level), d.from, d.to);
        return file;
    }
    test::TempFolder folder_{"carstunts-levels"};
};

TEST_P(DamagedLevelFile, LevelCheckRefusesItInOneLine) {
    const fs::path file = write(std::string(GetParam().name) + ".json");
    const CommandResult run = runShellCommand("'" + std::string(CARSTUNTS_EXE) + "' level check '" +
                                              file.string() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // Position 0 makes this a prefix test: `said` may stop early, as not-json does before the
    // column number.
    EXPECT_EQ(run.output.find("carstunts: levels: " + file.string() + ": " + GetParam().said), 0u)
        << run.output;
    // The first newline must also be the last character, which rules out a second line.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;
}

std::string damageName(const ::testing::TestParamInfo<Damage>& damage) {
    std::string name = damage.param.name;
    // gtest allows no hyphens in parameter names, so "not-json" becomes "notjson"; names must
    // still differ once the hyphens are gone.
    std::erase(name, '-');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, DamagedLevelFile, ::testing::ValuesIn(kDamage), damageName);

// The installed game finds its levels beside its binary: a bad one there stops it before it
// opens its save or builds a scene.
TEST(ShippedLevelFiles, ABadOneStopsTheGameBeforeItStarts) {
    const test::TempFolder folder("carstunts-levels");
    const fs::path bin = folder.path() / "bin";
    const fs::path levels = folder.path() / "share/carstunts/data/levels";
    fs::create_directories(bin);
    fs::create_directories(levels);
    // The binary is copied, not run in place, so that the levels beside it are the ones in this
    // folder.
    fs::copy_file(CARSTUNTS_EXE, bin / "carstunts");
    std::ofstream(levels / "imp-04.json") << edited(shipped("imp-04.json"), ", \"gap\": 12", "");
    const fs::path save = folder.path() / "save";
    // Both elements must be std::string for the braced list to have one type, hence the explicit
    // conversion of the second. Its /dev/null input gives end of file instead of waiting on a
    // terminal.
    for (const std::string& command : {"play --headless --frames 10 --save '" + save.string() + "'",
                                       std::string("drive --level gt:1 </dev/null")}) {
        SCOPED_TRACE(command);
        const CommandResult run =
            runShellCommand("'" + (bin / "carstunts").string() + "' " + command + " 2>&1");
        EXPECT_EQ(run.exitCode, 2);
        // Compares the whole output, so any extra line from either command fails the test.
        EXPECT_EQ(run.output, "carstunts: levels: " + (levels / "imp-04.json").string() +
                                  ": road.pieces[1].gap: missing\n");
    }
    EXPECT_FALSE(fs::exists(save));
}

// A line per level, and exit code 1 when the autopilot cannot finish one: here a gap too wide
// for any car to clear.
TEST(LevelCheck, ReportsEachLevelAndFailsOneTheAutopilotCannotFinish) {
    const test::TempFolder folder("carstunts-levels");
    const fs::path wide = folder.path() / "wide-gap.json";
    // The gap starts at 132 m, so widening it from 8 to 40 moves its far side from 140 to 172, and
    // the "to" value that matched the old end moves with it.
    std::ofstream(wide) << edited(edited(shipped("imp-01.json"), "\"gap\": 8", "\"gap\": 40"),
                                  "\"to\": 140", "\"to\": 172");
    const fs::path first = fs::path(CARSTUNTS_SOURCE_DIR) / "data/levels/gt-01.json";
    const CommandResult run = runShellCommand("'" + std::string(CARSTUNTS_EXE) + "' level check '" +
                                              first.string() + "' '" + wide.string() + "' 2>&1");
    // Exit code 1 keeps a well-formed level that can't be finished apart from a damaged one, which
    // gives 2.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    std::istringstream lines(run.output);
    std::string header, finished, failed, more;
    std::getline(lines, header);
    std::getline(lines, finished);
    std::getline(lines, failed);
    // A fourth read must fail: the report is a header and one line per level, in the order given.
    EXPECT_FALSE(std::getline(lines, more)) << run.output;
    EXPECT_EQ(header.find("level"), 0u) << run.output;
    EXPECT_EQ(finished.find(first.string()), 0u) << run.output;
    EXPECT_NE(finished.find(" 624 m "), std::string::npos) << finished;
    // The two spaces directly before "finished" keep this from matching a "not finished" line.
    EXPECT_NE(finished.find(" stars  finished "), std::string::npos) << finished;
    EXPECT_EQ(failed.find(wide.string()), 0u) << run.output;
    EXPECT_NE(failed.find(" m  not finished "), std::string::npos) << failed;
}

}  // namespace
}  // namespace cs
