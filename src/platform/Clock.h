#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pellorin {

struct DateTime {
    std::int64_t seconds = 0;  // since 1970-01-01 00:00:00 of the clock's own time zone
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

DateTime DateTimeFromSeconds(std::int64_t seconds);

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() = 0;
};

// Local time of the machine.
class SystemClock : public Clock {
public:
    DateTime Now() override;
};

// Always the same instant: what SOURCE_DATE_EPOCH names, in UTC.
class FixedClock : public Clock {
public:
    explicit FixedClock(std::int64_t seconds) : seconds_(seconds) {}
    DateTime Now() override { return DateTimeFromSeconds(seconds_); }
    void Advance(std::int64_t seconds) { seconds_ += seconds; }

private:
    std::int64_t seconds_;
};

// The clock that signs the pages: SOURCE_DATE_EPOCH, when it holds a number of seconds, makes
// them reproducible; otherwise the local time.
std::unique_ptr<Clock> SignatureClock();

// "d-mmm-yy h:mm:ss AM/PM", English month names: 10-Mar-98 2:05:09 PM.
std::string SignatureTime(const DateTime& time);
// A span as a time of day, "h:mm:ss", hours counting modulo 24.
std::string ElapsedTime(std::int64_t seconds);

}  // namespace pellorin
