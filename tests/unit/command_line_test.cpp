#include <gtest/gtest.h>

#include "app/host/CommandLine.h"

namespace cs {
namespace {

TEST(CommandLineTest, TheWindowSizeAndTheScreenshotFolder) {
    struct Case {
        std::vector<std::string> args;
        bool parses;
        int width, height;
    };
    const Case cases[] = {
        {{"play"}, true, 1280, 720},
        {{"play", "--window", "640x360"}, true, 640, 360},
        {{"play", "--window", "1920x1080"}, true, 1920, 1080},
        {{"play", "--window", "640"}, false, 0, 0},
        {{"play", "--window", "0x360"}, false, 0, 0},
        {{"play", "--window", "640x-1"}, false, 0, 0},
        {{"play", "--window", "99999x360"}, false, 0, 0},
        {{"play", "--window"}, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<CommandLine> line = parseCommandLine(c.args, error);
        ASSERT_EQ(line.has_value(), c.parses) << c.args.back() << ": " << error;
        if (line) {
            EXPECT_EQ(line->windowWidth, c.width) << c.args.back();
            EXPECT_EQ(line->windowHeight, c.height) << c.args.back();
        }
    }
    std::string error;
    const std::optional<CommandLine> shots =
        parseCommandLine({"play", "--screenshot-dir", "pictures"}, error);
    ASSERT_TRUE(shots.has_value()) << error;
    EXPECT_EQ(shots->screenshotDirectory, "pictures");
    EXPECT_FALSE(parseCommandLine({"play"}, error)->screenshotDirectory.has_value());
}

TEST(CommandLineTest, TheTranscriptHashIsTheAutopilotsOnly) {
    std::string error;
    const std::optional<CommandLine> tour =
        parseCommandLine({"play", "--headless", "--autopilot", "--transcript-hash"}, error);
    ASSERT_TRUE(tour.has_value()) << error;
    EXPECT_TRUE(tour->transcriptHash);
    EXPECT_FALSE(parseCommandLine({"play", "--autopilot"}, error)->transcriptHash);
    EXPECT_FALSE(parseCommandLine({"play", "--headless", "--transcript-hash"}, error));
    EXPECT_NE(error.find("needs --autopilot"), std::string::npos) << error;
}

}  // namespace
}  // namespace cs
