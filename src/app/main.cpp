/*
 * Starts the program from its arguments and picks what to run by the first words. `drive` and
 * `replay` go to the helpers here, `level check` and `ghost make` straight to their own runners,
 * and everything else to the general command line. Where options are parsed here, a failure prints
 * the reason and the usage to standard error and exits with 2; help exits with 0, and otherwise
 * the chosen runner's result is the exit status. A window is opened only in builds with
 * CARSTUNTS_DESKTOP.
 */
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/host/CommandLine.h"
#include "app/host/DriveRun.h"
#include "app/host/GhostMaking.h"
#include "app/host/HeadlessHost.h"
#include "app/host/LevelCheck.h"
#include "app/host/ReplayCommandLine.h"
#include "app/host/ReplayRun.h"
#include "engine/TextEscape.h"
#ifdef CARSTUNTS_DESKTOP
#include "app/desktop/window/DesktopHost.h"
#include "app/desktop/window/ReplayWindow.h"
#endif

namespace {

bool asksForHelp(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--help") != args.end() ||
           std::find(args.begin(), args.end(), "-h") != args.end();
}

// Help is looked for before parsing, so `drive --help` succeeds even beside options the parser
// would refuse.
int drive(const std::vector<std::string>& args) {
    if (asksForHelp(args)) {
        std::cout << cs::kDriveUsage;
        return 0;
    }
    std::string error;
    const std::optional<cs::DriveOptions> drive = cs::parseDriveOptions(args, error);
    if (!drive) {
        std::cerr << "carstunts: " << cs::escapeControls(error) << "\n" << cs::kDriveUsage;
        return 2;
    }
    return cs::runDrive(*drive, std::cin, std::cout, std::cerr);
}

int replay(const std::vector<std::string>& args) {
    if (asksForHelp(args)) {
        std::cout << cs::kReplayUsage;
        return 0;
    }
    std::string error;
    const std::optional<cs::ReplayOptions> replay = cs::parseReplayOptions(args, error);
    if (!replay) {
        std::cerr << "carstunts: " << cs::escapeControls(error) << "\n" << cs::kReplayUsage;
        return 2;
    }
    // Tested ahead of the build switch, so a replay asked to run headless does so in desktop
    // builds too, without the notice below.
    if (replay->headless) {
        return cs::runReplayHeadless(replay->file, std::cout, std::cerr);
    }
#ifdef CARSTUNTS_DESKTOP
    return cs::runReplayWindow(*replay, std::cout, std::cerr);
#else
    std::cerr << "carstunts: built without SDL2, so no window; replaying headless\n";
    return cs::runReplayHeadless(replay->file, std::cout, std::cerr);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "drive" || args[0] == "replay")) {
        // The subcommand's own name is cut off: `replay x` hands over just `x`.
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        return args[0] == "drive" ? drive(rest) : replay(rest);
    }
    // Both words must match: `level` alone, or with another second word, falls through to the
    // general parser below.
    if (args.size() >= 2 && args[0] == "level" && args[1] == "check") {
        if (std::find(args.begin(), args.end(), "--help") != args.end()) {
            std::cout << cs::kLevelCheckUsage;
            return 0;
        }
        return cs::runLevelCheck({args.begin() + 2, args.end()}, std::cout, std::cerr);
    }
    if (args.size() >= 2 && args[0] == "ghost" && args[1] == "make") {
        if (asksForHelp(args)) {
            std::cout << cs::kGhostMakeUsage;
            return 0;
        }
        return cs::runGhostMake({args.begin() + 2, args.end()}, std::cout, std::cerr);
    }
    std::string error;
    const std::optional<cs::CommandLine> line = cs::parseCommandLine(args, error);
    if (!line) {
        std::cerr << "carstunts: " << cs::escapeControls(error) << "\n" << cs::kUsage;
        return 2;
    }
    switch (line->action) {
        case cs::CommandLine::Action::Help:
            std::cout << cs::kUsage;
            return 0;
        case cs::CommandLine::Action::Version:
            std::cout << cs::versionLine() << "\n";
            return 0;
        case cs::CommandLine::Action::SaveShow:
            return cs::showSave(*line, std::cout, std::cerr);
        case cs::CommandLine::Action::Play:
            // The autopilot plays without a window even in desktop builds, whether or not headless
            // was asked for.
            if (line->headless || line->autopilot) {
                return cs::runHeadless(*line, std::cout, std::cerr);
            }
#ifdef CARSTUNTS_DESKTOP
            return cs::runDesktop(*line, std::cout, std::cerr);
#else
            std::cerr << "carstunts: built without SDL2, so no window; playing headless\n";
            return cs::runHeadless(*line, std::cout, std::cerr);
#endif
    }
    return 0;
}
