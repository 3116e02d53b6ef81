// A first-time player at the wheel, through the driver interface: digital keys only (steer
// left, right or not; throttle, brake and nitro on or off), acting on what was seen 250 ms ago,
// looking no further than the `ahead` samples (the game's novice, race/NoviceControl). After a
// failed attempt it tries again a little slower.
//
//   novice_driver CARSTUNTS LEVEL [ATTEMPTS]   (LEVEL: gt:N or imp:N)
//
// Prints one line per attempt and exits 0 when an attempt finished with at least one star.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "race/NoviceControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>

namespace {

using nlohmann::json;
using namespace cs;

constexpr std::size_t kReactionFrames = kNoviceReactionFrames;
constexpr std::size_t kTurnSeenOver = kNoviceTurnSeenOver;

// The game, running: its telemetry read a line at a time, controls written a line at a time.
class Game {
  public:
    Game(const std::string& carstunts, const std::string& level) {
        int toGame[2];
        int fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            close(toGame[1]);
            close(fromGame[0]);
            execl(carstunts.c_str(), carstunts.c_str(), "drive", "--level", level.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        in_ = fdopen(fromGame[0], "r");
        out_ = fdopen(toGame[1], "w");
    }
    ~Game() {
        if (out_ != nullptr) {
            fclose(out_);
        }
        if (in_ != nullptr) {
            fclose(in_);
        }
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::optional<json> read() {
        std::string line;
        for (int c; in_ != nullptr && (c = fgetc(in_)) != EOF && c != '\n';) {
            line.push_back(static_cast<char>(c));
        }
        if (line.empty()) {
            return std::nullopt;
        }
        json seen = json::parse(line, nullptr, false);
        return seen.is_discarded() ? std::nullopt : std::optional<json>(seen);
    }
    void write(const json& controls) {
        std::fputs((controls.dump() + "\n").c_str(), out_);
        std::fflush(out_);
    }

  private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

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

// One attempt; the game's last line, or nothing when it ended without one.
std::optional<json> attempt(const std::string& carstunts, const std::string& level,
                            double caution) {
    Game game(carstunts, level);
    double steerDebt = 0;
    std::deque<NoviceView> seen;
    while (std::optional<json> line = game.read()) {
        if (line->contains("done")) {
            return line;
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
    for (int i = 0; i < attempts; ++i) {
        const double caution = 1.0 - 0.1 * i;
        const std::optional<json> done = attempt(argv[1], argv[2], caution);
        if (!done) {
            std::printf("%s attempt %d: the game ended without a result\n", argv[2], i + 1);
            return 1;
        }
        std::printf("%s attempt %d: %s\n", argv[2], i + 1, done->dump().c_str());
        if ((*done)["finished"].get<bool>() && (*done)["stars"].get<int>() >= 1) {
            return 0;
        }
    }
    return 1;
}
