// A first-time player at the wheel, through the driver interface: digital keys only (steer
// left, right or not; throttle, brake and nitro on or off), acting on what was seen 250 ms ago,
// looking no further than the `ahead` samples (the game's novice, race/NoviceControl). After a
// failed attempt it tries again a little slower.
//
//   novice_driver CARSTUNTS LEVEL [ATTEMPTS [DRIVE OPTION...]]   (LEVEL: gt:N, imp:N or FILE.json)
//
// Prints one line per attempt, the game's last line of it, and exits 0 when an attempt finished
// with at least one star. The drive options go to each attempt's `carstunts drive` (say
// --record FILE: the last attempt's replay is left there).
#include <nlohmann/json.hpp>

#include "DriveProcess.h"
#include "race/NoviceControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace cs;
using Game = test::DriveProcess;

constexpr std::size_t kReactionFrames = kNoviceReactionFrames;
constexpr std::size_t kTurnSeenOver = kNoviceTurnSeenOver;

NoviceView viewOf(const json& seen) {
    NoviceView view;
    view.speed = seen["speed"].get<double>();
    view.heading = seen["heading"].get<double>();
    view.offset = seen["offset"].get<double>();
    view.halfWidth = seen["halfWidth"].get<double>();
    for (std::size_t i = 0; i < view.ahead.size(); ++i) {
        const json& a = seen["ahead"][i];
        view.ahead[i] = {a["d"].get<double>(), a["turn"].get<double>(),
                         a["halfWidth"].get<double>(), a["gap"].get<bool>()};
    }
    return view;
}

struct Done {
    json result;
    std::string line;  // as the game wrote it
};

// One attempt; the game's last line, or nothing when it ended without one.
std::optional<Done> attempt(const std::string& carstunts, const std::string& level,
                            const std::vector<std::string>& options, double caution) {
    Game game(carstunts, level, options);
    double steerDebt = 0;
    std::deque<NoviceView> seen;
    while (std::optional<json> line = game.read()) {
        if (line->contains("done")) {
            return Done{*line, game.lastLine()};
        }
        seen.push_back(viewOf(*line));
        if (seen.size() > kReactionFrames + kTurnSeenOver + 1) {
            seen.pop_front();
        }
        if (seen.size() <= kReactionFrames + kTurnSeenOver) {
            game.write(json::object());
            continue;
        }
        const NoviceView& now = seen[seen.size() - 1 - kReactionFrames];
        const NoviceView& before = seen[seen.size() - 1 - kReactionFrames - kTurnSeenOver];
        const NoviceKeys keys = noviceKeys(now, before, caution, steerDebt);
        game.write({{"throttle", keys.throttle ? 1 : 0},
                    {"brake", keys.brake ? 1 : 0},
                    {"steer", keys.steer}});
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: novice_driver CARSTUNTS LEVEL [ATTEMPTS]\n");
        return 2;
    }
    const int attempts = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const std::vector<std::string> options(argv + std::min(argc, 4), argv + argc);
    for (int i = 0; i < attempts; ++i) {
        const double caution = 1.0 - 0.1 * i;
        const std::optional<Done> done = attempt(argv[1], argv[2], options, caution);
        if (!done) {
            std::printf("%s attempt %d: the game ended without a result\n", argv[2], i + 1);
            return 1;
        }
        std::printf("%s attempt %d: %s\n", argv[2], i + 1, done->line.c_str());
        if (done->result["finished"].get<bool>() && done->result["stars"].get<int>() >= 1) {
            return 0;
        }
    }
    return 1;
}
