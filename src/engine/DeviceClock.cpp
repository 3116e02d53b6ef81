/*
 * Gives the game a local date and time, either from the wall clock or from a moment that was set
 * and then advances with real time. Dates are turned into seconds counted from 1970-01-01 as if
 * local time had no offset, so arithmetic is done on one number and converted back. Parsing
 * accepts exactly the layout that text writes for valid dates.
 */
#include "engine/DeviceClock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace cs {

namespace {
// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years: -1 falls in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March counts as month 0. For 1970-01-01 the year is 1969, era 4, yoe 369, doy 306 and doe
    // 135080, which comes to day 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365: doe 135080 gives 134991 / 365, year 369 of
    // the era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Turns the March-based month back: 10 is January, which also adds one to the year below.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Rounds down where C++ rounds towards zero. Second -1 thus falls on day -1 with 86399 seconds
    // left, 1969-12-31T23:59:59.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

std::int64_t LocalDateTime::toSeconds() const {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
           hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::fromSeconds(std::int64_t seconds) {
    LocalDateTime t;
    std::int64_t days = floorDiv(seconds, 86400);
    std::int64_t rest = seconds - days * 86400;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

bool LocalDateTime::validDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int last = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

std::string LocalDateTime::text() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return buffer;
}

std::optional<LocalDateTime> parseLocalDateTime(std::string_view text) {
    // The length is tested first, so the fixed positions read here and below all lie inside the
    // text.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t length, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            // Digits only: signs and spaces are refused.
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    LocalDateTime t;
    if (!number(0, 4, t.year) || !number(5, 2, t.month) || !number(8, 2, t.day) ||
        !number(11, 2, t.hour) || !number(14, 2, t.minute) || !number(17, 2, t.second)) {
        return std::nullopt;
    }
    if (!LocalDateTime::validDate(t.year, t.month, t.day) || t.hour > 23 || t.minute > 59 ||
        t.second > 59) {
        return std::nullopt;
    }
    return t;
}

std::int64_t machineLocalSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // The local calendar fields are counted as they stand, so the result differs from Unix time by
    // the zone's offset.
    localtime_r(&now, &local);
    LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
    return t.toSeconds();
}

void DeviceClock::set(LocalDateTime moment, double realTimeNow) {
    setSeconds_ = moment.toSeconds();
    setAtRealTime_ = realTimeNow;
}

LocalDateTime DeviceClock::now(double realTimeNow) const {
    if (!setSeconds_) {
        // With neither a set moment nor a wall clock, the time reads 1970-01-01T00:00:00.
        return LocalDateTime::fromSeconds(wallClock_ ? wallClock_() : 0);
    }
    // Only whole seconds count: 2.9 seconds after set, the clock has moved by 2.
    auto elapsed = static_cast<std::int64_t>(std::floor(realTimeNow - setAtRealTime_));
    return LocalDateTime::fromSeconds(*setSeconds_ + elapsed);
}

}  // namespace cs
