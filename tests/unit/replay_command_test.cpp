// `carstunts drive --record` and `carstunts replay --headless` as a user meets them: a recorded
// run, however it ended, plays again to the same last line; a file that is not a replay to
// play is refused with one line and exit 2, a replay that ends otherwise exits 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/replay/ReplayFile.h"
#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

// One finished command, with its two output streams kept apart: results on standard output,
// complaints in `errors`.
struct CommandRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;
};

// Binary mode, so that a replay's bytes come through unchanged.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `carstunts ARGS` with `input` as its standard input.
CommandRun carstunts(const test::TempFolder& folder, const std::string& args,
                     const std::string& input = "") {
    // Both files are overwritten by the next command run in the same folder, so a CommandRun keeps
    // the text of the errors, not the path.
    const fs::path in = folder.path() / "input.txt";
    const fs::path errors = folder.path() / "errors.txt";
    // The temporary stream closes at the end of the statement, so the input is on disk before the
    // command starts.
    std::ofstream(in) << input;
    // Without the display variables the program finds no screen, on a desktop as on a build
    // machine. The folder's paths are quoted here; `args` goes to the shell as it is, so callers
    // quote the paths they put in it.
    const CommandResult result = runShellCommand(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(CARSTUNTS_EXE) + " " +
        args + " <'" + in.string() + "' 2>'" + errors.string() + "'");
    CommandRun run;
    run.exitCode = result.exitCode;
    std::istringstream out(result.output);
    for (std::string line; std::getline(out, line);) {
        run.lines.push_back(line);
    }
    run.errors = readText(errors);
    return run;
}

std::string repeated(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line + "\n";
    }
    return text;
}

// `name` labels failures. How a run ended is not checked against it: the test compares the runs
// with one another.
struct Recording {
    const char* name;
    const char* args;
    std::string controls;
};

// Runs that end each way `drive` ends them, with every control used on the way.
std::vector<Recording> recordings() {
    const std::string taps =
        repeated("{\"throttle\": 1}", 200) + repeated("{\"throttle\": 0.8, \"steer\": -0.3}", 20) +
        repeated("{\"throttle\": 1, \"nitro\": true}", 60) + repeated("{\"brake\": 0.5}", 20);
    return {
        {"the input's end", "--level gt:1", taps},
        {"out of time", "--level gt:2 --max-seconds 5 --seed 7",
         repeated("{\"throttle\": 1}", 900)},
        {"failed off the deck", "--level imp:1",
         repeated("{\"throttle\": 1}", 300) + repeated("{\"throttle\": 1, \"steer\": 1}", 600)},
        {"a reset on the way", "--level gt:1 --car 3",
         repeated("{\"throttle\": 1, \"steer\": 1}", 400) + "{\"reset\": true}\n" +
             repeated("{\"throttle\": 1}", 120)},
    };
}

TEST(ReplayCommandTest, ARecordedRunPlaysAgainToDrivesLastLine) {
    for (const Recording& r : recordings()) {
        // A folder of its own for each recording, because the files left in it are counted at the
        // end.
        const test::TempFolder folder;
        const std::string file = (folder.path() / "run.replay").string();
        // The same run without --record, as the measure of what recording must not change.
        const CommandRun plain = carstunts(folder, std::string("drive ") + r.args, r.controls);
        const CommandRun recorded = carstunts(
            folder, std::string("drive ") + r.args + " --record '" + file + "'", r.controls);
        // Must stop here when there is no output, as lines.back() below needs a line.
        ASSERT_FALSE(recorded.lines.empty()) << r.name << ": " << recorded.errors;
        EXPECT_EQ(recorded.lines, plain.lines) << r.name << ": recording changed the run";
        EXPECT_EQ(recorded.exitCode, plain.exitCode) << r.name;

        const CommandRun replayed = carstunts(folder, "replay --headless '" + file + "'");
        // Zero whatever the drive's own exit code was: it says that the run ended as recorded, not
        // that the level was finished.
        EXPECT_EQ(replayed.exitCode, 0) << r.name << ": " << replayed.errors;
        // The replay prints one line, the last one that the drive printed.
        EXPECT_EQ(replayed.lines, std::vector<std::string>{recorded.lines.back()}) << r.name;
        EXPECT_EQ(replayed.errors, "") << r.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3)
            << r.name << ": the input, the errors and the replay, nothing half written";
    }
}

TEST(ReplayCommandTest, WithoutADisplayTheWindowsReplaySaysSoAndPlaysHeadless) {
    const test::TempFolder folder;
    const std::string file = (folder.path() / "run.replay").string();
    const CommandRun recorded = carstunts(folder, "drive --level gt:1 --record '" + file + "'",
                                          repeated("{\"throttle\": 1}", 250));
    // No --headless here. With the display variables removed the window cannot open, and the
    // command must fall back by itself, still exit 0 and say so in one line of errors.
    const CommandRun replayed = carstunts(folder, "replay '" + file + "'");
    EXPECT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(replayed.lines, std::vector<std::string>{recorded.lines.back()});
    EXPECT_EQ(std::count(replayed.errors.begin(), replayed.errors.end(), '\n'), 1)
        << replayed.errors;
    EXPECT_NE(replayed.errors.find("replaying headless"), std::string::npos) << replayed.errors;
}

TEST(ReplayCommandTest, RecordingWhereNoFileCanBeWrittenIsRefusedBeforeTheRun) {
    const test::TempFolder folder;
    std::ofstream(folder.path() / "old.replay") << "kept";
    const struct {
        std::string file;
        const char* why;
    } cases[] = {
        {"/nonexistent/carstunts/run.replay", "no folder /nonexistent/carstunts"},
        {folder.path().string(), "it is a folder"},
    };
    // Exit 2 with nothing on standard output shows that the path was checked before the run began.
    for (const auto& c : cases) {
        const CommandRun run =
            carstunts(folder, "drive --level gt:1 --record '" + c.file + "'", "{}\n");
        EXPECT_EQ(run.exitCode, 2) << c.file;
        EXPECT_TRUE(run.lines.empty()) << c.file;
        EXPECT_EQ(run.errors, "drive: cannot write the replay " + c.file + ": " + c.why + "\n");
    }
    const CommandRun over = carstunts(
        folder, "drive --level gt:1 --record '" + (folder.path() / "old.replay").string() + "'",
        "{}\n");
    // Exit 1, not 2: the path was accepted and the run played, though one empty control line does
    // not finish a level.
    EXPECT_EQ(over.exitCode, 1) << over.errors;
    // rfind with position 0 can match at the start alone, so a result of 0 means "begins with".
    // The checks on messages below use the same idiom.
    EXPECT_EQ(readText(folder.path() / "old.replay").rfind("CSREPLAY", 0), 0u)
        << "an old file at the path is replaced";
}

// A recorded replay's bytes, and the replay in them.
struct Recorded {
    std::vector<std::uint8_t> bytes;
    Replay replay;
};

// Records a short run into good.replay and decodes it, so tests can edit either the raw bytes or
// the decoded fields.
Recorded recordOne(const test::TempFolder& folder) {
    const fs::path file = folder.path() / "good.replay";
    carstunts(folder, "drive --level gt:1 --record '" + file.string() + "'",
              repeated("{\"throttle\": 1, \"steer\": 0.1}", 300));
    const std::string text = readText(file);
    Recorded recorded{{text.begin(), text.end()}, {}};
    std::string problem;
    const std::optional<Replay> replay = decodeReplay(recorded.bytes, problem);
    EXPECT_TRUE(replay) << problem;
    // ASSERT cannot be used in a function that returns a value, so after a failed decode the test
    // goes on with an empty replay instead of reading an empty optional.
    recorded.replay = replay.value_or(Replay{});
    return recorded;
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

TEST(ReplayCommandTest, AFileThatIsNoReplayToPlayIsRefusedWithOneLine) {
    const test::TempFolder folder;
    const Recorded good = recordOne(folder);
    // Edits one field and encodes the replay again, so the file itself is sound and the refusal
    // has to come from the field's value.
    const auto changed = [&](auto change) {
        Replay replay = good.replay;
        change(replay);
        return encodeReplay(replay);
    };
    std::vector<std::uint8_t> random(3000);
    // A fixed formula, so the bytes are the same on every run. The first one is 0, which already
    // differs from the CSREPLAY mark at the start of a replay.
    for (std::size_t i = 0; i < random.size(); ++i) {
        random[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
    }
    std::vector<std::uint8_t> otherFormat = good.bytes;
    // The byte right after the eight characters of the mark. The checksum is left stale on
    // purpose: the version has to be reported before the checksum is looked at.
    otherFormat[8] = 9;
    std::vector<std::uint8_t> flipped = good.bytes;
    // One bit in the middle, well past the mark and the version, so that the checksum is what
    // catches it.
    flipped[flipped.size() / 2] ^= 0x01;
    // `problem` is the start of the message after the file's path; where it stops early, the rest,
    // such as a full size, is left open.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string problem;
    } cases[] = {
        {"truncated", {good.bytes.begin(), good.bytes.begin() + 50}, "truncated: 50 of its"},
        {"random bytes", random, "not a carstunts replay"},
        {"empty", {}, "truncated: 0 bytes"},
        {"a flipped bit", flipped, "damaged: its checksum does not match its contents"},
        {"another format version", otherFormat, "replay format version 9, this game reads"},
        {"another physics version", changed([](Replay& r) { r.physicsVersion += 1; }),
         "recorded with physics version " + std::to_string(kPhysicsVersion + 1)},
        {"a level that does not exist", changed([](Replay& r) { r.level = 16; }),
         "its level gt:16 does not exist (levels are 1 to 15)"},
        {"level 0", changed([](Replay& r) { r.level = 0; }), "its level gt:0 does not exist"},
        {"a car that does not exist", changed([](Replay& r) { r.car = 10; }),
         "its car 10 does not exist (cars are 0 to 9)"},
    };
    for (const auto& c : cases) {
        const fs::path file = folder.path() / "bad.replay";
        writeBytes(file, c.bytes);
        const CommandRun run = carstunts(folder, "replay --headless '" + file.string() + "'");
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_TRUE(run.lines.empty()) << c.name;
        EXPECT_EQ(run.errors.rfind("replay: " + file.string() + ": " + c.problem, 0), 0u)
            << c.name << ": " << run.errors;
        // One newline in all: a refusal is a single line, with no usage text after it.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
    const CommandRun missing =
        carstunts(folder, "replay --headless '" + folder.path().string() + "/no'");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.errors.find(": cannot be read (No such file or directory)"),
              std::string::npos)
        << missing.errors;
    const CommandRun aFolder =
        carstunts(folder, "replay --headless '" + folder.path().string() + "'");
    EXPECT_EQ(aFolder.exitCode, 2) << aFolder.errors;
    EXPECT_EQ(aFolder.errors, "replay: " + folder.path().string() + ": a folder, not a replay\n");
}

// The opposite of a refusal: the file is sound and is played to its end, but the result stored in
// it is not the one that comes out.
TEST(ReplayCommandTest, AReplayThatEndsOtherwiseThanRecordedExitsOneSayingHow) {
    const test::TempFolder folder;
    const Recorded good = recordOne(folder);
    // The real run has no finish, no stars and no resets. Each case departs from it in one value:
    // a reset count of 1, a time of 99.5 s, or an end pose of 42.
    const struct {
        const char* name;
        RunResult recorded;
        std::string says;
    } cases[] = {
        {"a reset more",
         {false, good.replay.result.time, 0, 1, good.replay.result.endPose},
         "0 stars, 1 resets; played again not finished"},
        {"another time",
         {false, 99.5f, 0, 0, good.replay.result.endPose},
         "recorded not finished at 99.500 s"},
        {"the car elsewhere", {false, good.replay.result.time, 0, 0, 42}, ", the car elsewhere"},
    };
    for (const auto& c : cases) {
        Replay replay = good.replay;
        // Swaps the stored result alone; the controls stay as recorded, so the run itself plays as
        // before.
        replay.result = c.recorded;
        const fs::path file = folder.path() / "other.replay";
        writeBytes(file, encodeReplay(replay));
        const CommandRun run = carstunts(folder, "replay --headless '" + file.string() + "'");
        EXPECT_EQ(run.exitCode, 1) << c.name;
        ASSERT_EQ(run.lines.size(), 1u) << c.name;
        // The played run's own last line is still printed, and the mismatch goes to the errors.
        EXPECT_EQ(run.lines[0].rfind("{\"done\":true,\"finished\":false,", 0), 0u) << run.lines[0];
        EXPECT_EQ(run.errors.rfind("replay: the run did not end as recorded: ", 0), 0u)
            << c.name << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.name << ": " << run.errors;
    }
}

TEST(ReplayCommandTest, RefusesBadArguments) {
    const test::TempFolder folder;
    // No a.replay exists in these cases, yet the errors are about the arguments: those are checked
    // before the file is opened.
    const struct {
        const char* args;
        const char* error;
    } cases[] = {
        {"replay", "carstunts: replay needs the replay FILE to play"},
        {"replay a.replay b.replay", "carstunts: replay plays one file; b.replay is one too many"},
        {"replay --fast a.replay", "carstunts: unknown option --fast"},
        {"replay --window 10x10 a.replay", "carstunts: bad value '10x10' for --window"},
        {"replay a.replay --screenshot", "carstunts: --screenshot needs a value"},
    };
    for (const auto& c : cases) {
        const CommandRun run = carstunts(folder, c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_EQ(run.errors.rfind(c.error, 0), 0u) << c.args << ": " << run.errors;
    }
    // Asked for, help is a success: exit 0, with the usage on standard output rather than among
    // the errors.
    const CommandRun help = carstunts(folder, "replay --help");
    EXPECT_EQ(help.exitCode, 0);
    ASSERT_FALSE(help.lines.empty());
    EXPECT_EQ(help.lines[0].rfind("usage: carstunts replay", 0), 0u);
}

}  // namespace
}  // namespace cs
