#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The device's local clock: set to a moment, then it runs with the engine's real time.
class DeviceClock {
  public:
    // Starts at the machine's local time when the engine starts.
    DeviceClock();
    void set(LocalDateTime moment, double realTimeNow);
    LocalDateTime now(double realTimeNow) const;

  private:
    std::int64_t baseSeconds_;
    double baseRealTime_ = 0;
};

}  // namespace cs
