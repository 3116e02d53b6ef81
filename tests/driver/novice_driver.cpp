// A first-time player at the wheel, through the driver interface: digital keys only (steer
// left, right or not; throttle, brake and nitro on or off), acting on what was seen 250 ms ago,
// looking no further than the `ahead` samples. It drives as a careful person does: it slows
// for the bends it sees coming and for narrow decks, lines up with the road and taps the keys.
// After a failed attempt it tries again a little slower.
//
//   novice_driver CARSTUNTS LEVEL [ATTEMPTS]   (LEVEL: gt:N or imp:N)
//
// Prints one line per attempt and exits 0 when an attempt finished with at least one star.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>

namespace {

using nlohmann::json;

constexpr std::size_t kReactionFrames = 15;  // 250 ms at 60 frames a second
constexpr std::size_t kTurnSeenOver = 5;     // frames over which it sees the car turning
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kDegToRad = 3.14159265358979 / 180.0;
constexpr double kGripUsed = 6.0;      // m/s² of cornering it is happy with
constexpr double kCarGrip = 14.0;      // m/s² the car turns with at full lock
constexpr double kFastest = 30.0;      // m/s it aims for on a straight
constexpr double kNarrowSpeed = 17.0;  // m/s on a deck narrower than 6 m
constexpr double kNarrowHalfWidth = 3.0;
constexpr double kLookTime = 0.5;     // seconds it looks ahead of the car
constexpr double kHeadingGain = 2.0;  // 1/s: how hard it turns to line up with the road
constexpr double kOffsetGain = 1.0;   // and to come back to its middle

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

// What the player does about one frame it saw; `steerDebt` carries the part of a key tap it
// has not made yet.
class Novice {
  public:
    explicit Novice(double caution) : caution_(caution) {}

    json act(const json& seen, const json& before) {
        const json& ahead = seen["ahead"];
        const double speed = std::max(seen["speed"].get<double>(), 2.0);
        const double heading = seen["heading"].get<double>() * kDegToRad;
        const double turning = (seen["heading"].get<double>() - before["heading"].get<double>()) *
                               kDegToRad / (kTurnSeenOver * kFrameSeconds);
        const double roadTurning =
            ahead[0]["turn"].get<double>() * kDegToRad / ahead[0]["d"].get<double>() * speed;
        const double headingSoon = heading + turning * kLookTime;
        const double offsetSoon =
            seen["offset"].get<double>() + speed * kLookTime * std::sin(heading);
        const double wanted = roadTurning - kHeadingGain * headingSoon -
                              kOffsetGain * offsetSoon * 5.0 / std::max(speed, 5.0);
        steerDebt_ += std::clamp(wanted * speed / kCarGrip, -1.0, 1.0);
        const int steer = steerDebt_ > 0.5 ? 1 : steerDebt_ < -0.5 ? -1 : 0;
        steerDebt_ -= steer;

        const double target = targetSpeed(seen) * caution_;
        return {{"throttle", speed < target ? 1 : 0},
                {"brake", seen["speed"].get<double>() > target + 2 ? 1 : 0},
                {"steer", steer}};
    }

  private:
    static double targetSpeed(const json& seen) {
        const json& ahead = seen["ahead"];
        double bend = 1e-3;  // degrees a metre
        double narrowest = seen["halfWidth"].get<double>();
        bool gap = false;
        for (std::size_t i = 0; i < ahead.size(); ++i) {
            if (i < 3) {
                bend = std::max(
                    bend, std::abs(ahead[i]["turn"].get<double>()) / ahead[i]["d"].get<double>());
                narrowest = std::min(narrowest, ahead[i]["halfWidth"].get<double>());
            }
            gap = gap || ahead[i]["gap"].get<bool>();
        }
        if (gap) {
            return kFastest;  // a jump wants all the speed there is
        }
        const double radius = 1.0 / (bend * kDegToRad);
        double target = std::min(kFastest, std::sqrt(kGripUsed * radius));
        return narrowest < kNarrowHalfWidth ? std::min(target, kNarrowSpeed) : target;
    }

    double caution_;
    double steerDebt_ = 0;
};

// One attempt; the game's last line, or nothing when it ended without one.
std::optional<json> attempt(const std::string& carstunts, const std::string& level,
                            double caution) {
    Game game(carstunts, level);
    Novice novice(caution);
    std::deque<json> seen;
    while (std::optional<json> line = game.read()) {
        if (line->contains("done")) {
            return line;
        }
        seen.push_back(*line);
        if (seen.size() > kReactionFrames + kTurnSeenOver + 1) {
            seen.pop_front();
        }
        if (seen.size() <= kReactionFrames + kTurnSeenOver) {
            game.write(json::object());
            continue;
        }
        const json& now = seen[seen.size() - 1 - kReactionFrames];
        const json& before = seen[seen.size() - 1 - kReactionFrames - kTurnSeenOver];
        game.write(novice.act(now, before));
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
