#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brinkfall {

/// A date and a time of day in the player's time zone. Months and days count from 1.
struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

/// The wall clock. The player can set it, so it may jump either way.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970, UTC.
    virtual std::int64_t nowMs() const = 0;
    /// How far local time is ahead of UTC now.
    virtual int utcOffsetSeconds() const = 0;

    LocalTime localTime() const;
};

class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override;
    int utcOffsetSeconds() const override;
};

/// A clock that moves only when it is told to. Its local time is UTC, so a run is the same in every time zone.
class ManualClock final : public Clock {
public:
    /// 2026-03-01T10:00:00.
    static constexpr std::int64_t defaultStartMs = 1'772'359'200'000;

    explicit ManualClock(std::int64_t startMs = defaultStartMs) : startMs_(startMs) {}

    /// Negative seconds set the clock back.
    void advance(double seconds) { elapsedSeconds_ += seconds; }

    std::int64_t nowMs() const override;
    int utcOffsetSeconds() const override { return 0; }

private:
    std::int64_t startMs_;
    double elapsedSeconds_ = 0;
};

/// Milliseconds since 1970 of a UTC time such as "2026-03-01T10:00:00"; nothing when it is not one.
std::optional<std::int64_t> parseDateTime(std::string_view text);

} // namespace brinkfall
