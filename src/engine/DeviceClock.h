#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cs {

// A calendar date and time on the device's local clock.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    // Seconds since 1970-01-01T00:00:00 of the same (local) calendar.
    std::int64_t toSeconds() const;
    static LocalDateTime fromSeconds(std::int64_t seconds);
    static bool validDate(int year, int month, int day);
    std::string text() const;  // "2026-12-23T03:15:00"
    friend auto operator<=>(const LocalDateTime& a, const LocalDateTime& b) {
        return a.toSeconds() <=> b.toSeconds();
    }
    friend bool operator==(const LocalDateTime& a, const LocalDateTime& b) {
        return a.toSeconds() == b.toSeconds();
    }
};

// "YYYY-MM-DDTHH:MM:SS"; nothing for anything else or an impossible date.
std::optional<LocalDateTime> parseLocalDateTime(std::string_view text);

// Reads a wall clock: seconds since 1970-01-01T00:00:00 of the local calendar.
using WallClock = std::function<std::int64_t()>;

// The machine's local time, read now.
std::int64_t machineLocalSeconds();

// The device's local clock. It reads its wall clock (the machine's, unless another is put in) at
// every call; once set to a moment it runs from there with the engine's real time instead.
class DeviceClock {
  public:
    DeviceClock() : wallClock_(machineLocalSeconds) {}
    void setWallClock(WallClock wallClock) { wallClock_ = std::move(wallClock); }
    void set(LocalDateTime moment, double realTimeNow);
    LocalDateTime now(double realTimeNow) const;

  private:
    WallClock wallClock_;
    std::optional<std::int64_t> setSeconds_;
    double setAtRealTime_ = 0;
};

}  // namespace cs
