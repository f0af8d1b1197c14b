/*
 * Keeps a date as milliseconds of local time and works out the calendar fields from it when asked.
 * Midnight splits that count into the day, which Year, Month and Day read, and the time of day,
 * which ToString formats. Sums and differences go through TimeSpan, in seconds.
 */
#include "engine/device/date_time.h"

#include <cstdio>

#include <fmt/format.h>

namespace knockabout {

namespace chrono = std::chrono;

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : _time(chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
            chrono::seconds(second)) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    // sscanf is lenient: it takes "2024-3-9" without the zeros and ignores trailing text. The
    // comparison with ToString below turns both away.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d", &year, &month, &day, &hour, &minute,
                    &second, &millisecond) != 7) {
        return std::nullopt;
    }
    DateTime date(year, month, day, hour, minute, second);
    date._time += chrono::milliseconds(millisecond);
    // The 31st of February would have rolled over into March.
    if (date.ToString() != text) return std::nullopt;
    return date;
}

std::string DateTime::ToString() const {
    const chrono::hh_mm_ss clock(_time - Midnight());
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", Year(), Month(), Day(), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(Midnight()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(Midnight()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(Midnight()).day()));
}

int DateTime::DayOfYear() const {
    // Days drops the time of day: the first of February at 18:00 is 31.75 days after New Year,
    // which gives 31 + 1 = 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime later = *this;
    // A double may lie just under the millisecond it stands for, so it is rounded, not cut. A span
    // of 0.0004 seconds adds nothing.
    later._time += chrono::round<chrono::milliseconds>(chrono::duration<double>(span.TotalSeconds()));
    return later;
}

DateTime DateTime::operator-(TimeSpan span) const {
    return *this + TimeSpan::FromSeconds(-span.TotalSeconds());
}

TimeSpan DateTime::operator-(DateTime earlier) const {
    return TimeSpan::FromSeconds(chrono::duration<double>(_time - earlier._time).count());
}

chrono::local_days DateTime::Midnight() const {
    // Floor also holds before 1970, where the count is negative: 18:00 on 31 December 1969 is day
    // -0.25 and becomes -1, while truncation would give 1 January.
    return chrono::floor<chrono::days>(_time);
}

}  // namespace knockabout
