// A bot at an analogue stick, through the driver interface: it steers toward the road ahead and
// holds a speed fit for the bend it sees, every frame a new throttle, brake and steer between
// the stops, each with the jitter of a cheap gamepad's stick (seeded, so every run is the same).
//
//   analogue_driver CARSTUNTS LEVEL [DRIVE OPTION...]   (LEVEL: gt:N or imp:N)
//
// Prints the game's last line and exits 0 once the game wrote one.
#include <nlohmann/json.hpp>

#include "DriveProcess.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr double kJitter = 0.03;  // of the stick's range, either way

// A small seeded generator: the same jitter on every machine.
class Jitter {
  public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        const double unit = static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53);
        return (unit * 2 - 1) * kJitter;
    }

  private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

json controlsFor(const json& seen, Jitter& jitter) {
    const double speed = seen["speed"].get<double>();
    const double bend = std::abs(seen["ahead"][1]["turn"].get<double>());
    const double wanted = std::max(12.0, 24.0 - 0.25 * bend);
    const double error = seen["ahead"][0]["turn"].get<double>() - seen["heading"].get<double>() -
                         4 * seen["offset"].get<double>();
    const double steer = std::clamp(error / 25.0 + jitter.next(), -1.0, 1.0);
    const double throttle = std::clamp(0.6 + (wanted - speed) / 10.0 + jitter.next(), 0.0, 1.0);
    const double brake = std::clamp((speed - wanted - 3.0) / 6.0 + jitter.next(), 0.0, 1.0);
    return {{"throttle", throttle}, {"brake", brake}, {"steer", steer}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: analogue_driver CARSTUNTS LEVEL [DRIVE OPTION...]\n");
        return 2;
    }
    cs::test::DriveProcess game(argv[1], argv[2], std::vector<std::string>(argv + 3, argv + argc));
    Jitter jitter;
    while (const auto seen = game.read()) {
        if (seen->contains("done")) {
            std::printf("%s\n", game.lastLine().c_str());
            return 0;
        }
        game.write(controlsFor(*seen, jitter));
    }
    std::printf("%s: the game ended without a result\n", argv[2]);
    return 1;
}
