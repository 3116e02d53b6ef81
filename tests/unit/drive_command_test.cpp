// `carstunts drive` as a driving program meets it: telemetry before each frame, one line of
// controls read for each, a last "done" line, and bad input refused with one line and exit 2.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ShellCommand.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

// One finished run of the program. The exit code starts at -1, a value no test expects, so an
// unset result cannot pass for a real one.
struct DriveRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;
};

// Runs `carstunts drive ARGS` with `controls` as its standard input.
DriveRun drive(const std::string& args, const std::string& controls) {
    // Standard input and standard error go through files in this folder, which is removed on
    // return; everything the tests need is therefore copied into the DriveRun first.
    test::TempFolder folder;
    const auto input = folder.path() / "controls.txt";
    const auto errors = folder.path() / "errors.txt";
    // The temporary stream closes at the end of the statement, so the controls are on disk before
    // the program starts.
    std::ofstream(input) << controls;
    // The paths are quoted for the shell but args is not, so the shell splits it into options; a
    // caller whose value may hold spaces must quote it, as the level file test does.
    const CommandResult result =
        runShellCommand(std::string(CARSTUNTS_EXE) + " drive " + args + " <'" + input.string() +
                        "' 2>'" + errors.string() + "'");
    DriveRun run;
    run.exitCode = result.exitCode;
    std::istringstream out(result.output);
    for (std::string line; std::getline(out, line);) {
        run.lines.push_back(line);
    }
    std::ifstream in(errors);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Each copy ends in a newline, because the program reads one line of controls for each frame.
std::string repeated(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line + "\n";
    }
    return text;
}

TEST(DriveCommandTest, WritesTelemetryForEachFrameAndEndsWithDone) {
    const DriveRun run = drive("--level gt:1", repeated("{\"throttle\": 1}", 300));
    // A telemetry line before each of the 300 frames, one more that finds the input ended,
    // then "done".
    ASSERT_EQ(run.lines.size(), 302u) << run.errors;
    // Exit codes tell three endings apart: 0 for a finished race, 1 for a run that stopped short
    // of the finish, and 2 for refused input.
    EXPECT_EQ(run.exitCode, 1);  // the input ran out before the finish
    const auto first = nlohmann::json::parse(run.lines.front());
    EXPECT_EQ(first["state"], "intro");
    EXPECT_EQ(first["t"], 0);
    EXPECT_EQ(first["ahead"].size(), 4u);
    EXPECT_EQ(first["checkpoint"], -1);
    // Index 300 is the 301st telemetry line, written after all 300 frames were driven, so it shows
    // the full effect of the throttle.
    const auto last = nlohmann::json::parse(run.lines[300]);
    EXPECT_EQ(last["state"], "racing");
    EXPECT_GT(last["speed"].get<double>(), 5.0);  // full throttle moved it forwards
    EXPECT_GT(last["progress"].get<double>(), 0.0);
    const auto done = nlohmann::json::parse(run.lines.back());
    EXPECT_EQ(done["done"], true);
    EXPECT_EQ(done["finished"], false);
    EXPECT_EQ(done["resets"], 0);
}

TEST(DriveCommandTest, AResetPutsTheCarBackOnTheLineFacingAlongIt) {
    // Full right lock off the road, then a reset: the car is back on the line, counted.
    const std::string controls = repeated("{\"throttle\": 1, \"steer\": 1}", 400) +
                                 "{\"reset\": true}\n" + repeated("{}", 30);
    const DriveRun run = drive("--level gt:1", controls);
    // 400 + 1 + 30 = 431 control lines give 431 telemetry lines, one more that finds the input
    // ended, and "done": 433 in all.
    ASSERT_EQ(run.lines.size(), 433u) << run.errors;
    // Index 400 is the telemetry written just before the reset line is read, so it shows the car
    // at its furthest. Index 431 is the last telemetry, after the reset and 30 idle frames in
    // which the car settles.
    const auto before = nlohmann::json::parse(run.lines[400]);
    const auto after = nlohmann::json::parse(run.lines[431]);
    // Offset and heading are added because the car may have left the line sideways, turned away
    // from it, or both.
    EXPECT_GT(std::abs(before["offset"].get<double>()) + std::abs(before["heading"].get<double>()),
              10.0);
    EXPECT_LT(std::abs(after["offset"].get<double>()), 0.5);
    EXPECT_LT(std::abs(after["heading"].get<double>()), 2.0);
    EXPECT_EQ(nlohmann::json::parse(run.lines.back())["resets"], 1);
}

TEST(DriveCommandTest, StopsAtTheRaceTimeAllowed) {
    // The input holds far more frames than four seconds of racing need, so the time limit, not the
    // end of the input, has to stop the run.
    const DriveRun run = drive("--level imp:1 --max-seconds 4", repeated("{}", 1000));
    const auto done = nlohmann::json::parse(run.lines.back());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(done["finished"], false);
    EXPECT_GE(done["time"].get<double>(), 4.0);
    // Running through all the input would write 1002 lines; fewer than 1000 shows that the run
    // stopped early.
    EXPECT_LT(run.lines.size(), 1000u);
}

TEST(DriveCommandTest, RefusesBadControlsNamingTheFrameAndField) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each row breaks one rule: a number out of range, a wrong type, an unknown field, or a line
    // that is not a JSON object. Numbers do not stand in for booleans, so nitro refuses 1.
    const Case cases[] = {
        {"{\"throttle\": 2}", "drive: frame 3: field \"throttle\": expected a number from 0 to 1"},
        {"{\"steer\": \"left\"}",
         "drive: frame 3: field \"steer\": expected a number from -1 to 1"},
        {"{\"nitro\": 1}", "drive: frame 3: field \"nitro\": expected true or false"},
        {"{\"gear\": 2}", "drive: frame 3: field \"gear\": not a control"},
        {"throttle 1", "drive: frame 3: not a JSON object of controls"},
        {"[1]", "drive: frame 3: not a JSON object of controls"},
    };
    for (const Case& c : cases) {
        // Two empty objects are valid controls and drive two frames, so the bad line is the third
        // and the message must count frames from 1.
        const DriveRun run = drive("--level gt:1", "{}\n{}\n" + std::string(c.line) + "\n");
        EXPECT_EQ(run.exitCode, 2) << c.line;
        EXPECT_EQ(run.errors.rfind(c.error, 0), 0u) << c.line << ": " << run.errors;
        // Telemetry comes before its controls are read, so the third line is already out when the
        // bad input is found.
        EXPECT_EQ(run.lines.size(), 3u) << c.line;  // no done line after bad input
    }
}

TEST(DriveCommandTest, RefusesUnknownLevelsCarsAndOptions) {
    struct Case {
        const char* args;
        const char* error;
    };
    // Messages that begin with "carstunts:" refuse the command line itself, while those that begin
    // with "drive:" come from the command once its options were accepted, such as a save folder or
    // level file it cannot use.
    const Case cases[] = {
        {"--level gt:16", "carstunts: bad value 'gt:16' for --level"},
        {"--level rally:1", "carstunts: bad value 'rally:1' for --level"},
        {"--level gt:1 --car 10", "carstunts: bad value '10' for --car"},
        {"--level gt:1 --max-seconds 0", "carstunts: bad value '0' for --max-seconds"},
        {"--car 1", "carstunts: drive needs --level"},
        {"--level gt:1 --autopilot", "carstunts: unknown option --autopilot"},
        {"--level gt:1 --save /nonexistent/carstunts-save", "drive: "},
        {"--level gt:1 --level-file gt-01.json",
         "carstunts: drive takes --level or --level-file, not both"},
        {"--level-file gt-01.json --record run.replay",
         "carstunts: --record plays again only a shipped level"},
        {"--level-file /nonexistent/gt-01.json", "drive: levels: /nonexistent/gt-01.json: "},
    };
    for (const Case& c : cases) {
        const DriveRun run = drive(c.args, "{}\n");
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_EQ(run.errors.rfind(c.error, 0), 0u) << c.args << ": " << run.errors;
        // Every refusal must come before the first telemetry line, so a driving program never
        // starts on a run that cannot go ahead.
        EXPECT_TRUE(run.lines.empty()) << c.args;
    }
}

TEST(DriveCommandTest, DrivesALevelFileInPlaceOfAShippedLevel) {
    test::TempFolder folder;
    const auto file = folder.path() / "narrow.json";
    // A straight road 120 long with the finish at 100, so full throttle with no steering is enough
    // to end the race.
    std::ofstream(file) << R"({
      "style": {"set": "impossible", "width": 7, "surfaceHeight": 40, "thickness": 0.8,
                "colours": {"road": [0.2, 0.45, 0.85], "ramp": [0.95, 0.55, 0.1]},
                "crashFloor": {"depth": 30, "margin": 300}},
      "road": {"apron": 15, "pieces": [{"type": "straight", "length": 120}]},
      "spawn": {"at": 0, "height": 1},
      "placements": [],
      "finish": {"at": 100, "camera": {"along": 15, "across": 8, "up": 4, "lookUp": 1}}
    })";
    // The 2000 lines are an upper bound: the race ends at the finish and the rest of the input
    // goes unread.
    const DriveRun run =
        drive("--level-file '" + file.string() + "'", repeated("{\"throttle\": 1}", 2000));
    ASSERT_GT(run.lines.size(), 2u) << run.errors;
    // Half of the width of 7 given in the file, which shows that the telemetry describes this
    // level and not a shipped one.
    EXPECT_EQ(nlohmann::json::parse(run.lines.front())["halfWidth"], 3.5);
    EXPECT_EQ(nlohmann::json::parse(run.lines.back())["finished"], true);
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
}  // namespace cs
