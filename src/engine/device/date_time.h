#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace knockabout {

/// The distance between two dates; negative when the clock was set back.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromSeconds(double seconds) { return TimeSpan(seconds); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr double TotalSeconds() const { return _seconds; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalMinutes() / 60; }
    constexpr double TotalDays() const { return TotalHours() / 24; }
    /// Whole days, rounded towards zero.
    constexpr int Days() const { return static_cast<int>(TotalDays()); }

    auto operator<=>(const TimeSpan&) const = default;

private:
    explicit constexpr TimeSpan(double seconds) : _seconds(seconds) {}

    double _seconds = 0;
};

/// A date and time on the player's wall clock, to the millisecond.
class DateTime {
public:
    /// The smallest date: midnight on the first of January of the year 1.
    DateTime() : DateTime(1, 1, 1) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads what `ToString` writes.
    static std::optional<DateTime> Parse(std::string_view text);
    /// As in "2024-03-09T17:05:00.000".
    std::string ToString() const;

    int Year() const;
    /// Months and days count from 1.
    int Month() const;
    int Day() const;
    int DayOfYear() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const;
    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::local_days Midnight() const;

    std::chrono::local_time<std::chrono::milliseconds> _time;
};

}  // namespace knockabout
