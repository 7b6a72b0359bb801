#include "platform/Clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pellorin {

DateTime DateTimeFromSeconds(std::int64_t seconds) {
    const std::time_t instant = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&instant, &parts);
    return {seconds, parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour, parts.tm_min, parts.tm_sec};
}

DateTime SystemClock::Now() {
    const std::time_t instant = std::time(nullptr);
    std::tm local{};
    localtime_r(&instant, &local);
    return DateTimeFromSeconds(static_cast<std::int64_t>(instant) + local.tm_gmtoff);
}

std::unique_ptr<Clock> SignatureClock() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0') return std::make_unique<FixedClock>(seconds);
    }
    return std::make_unique<SystemClock>();
}

std::string SignatureTime(const DateTime& time) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d-%s-%02d %d:%02d:%02d %s", time.day, kMonths[time.month - 1],
                  time.year % 100, hour12, time.minute, time.second, time.hour < 12 ? "AM" : "PM");
    return text;
}

std::string ElapsedTime(std::int64_t seconds) {
    const std::int64_t ofDay = ((seconds % 86400) + 86400) % 86400;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay / 60 % 60), static_cast<int>(ofDay % 60));
    return text;
}

}  // namespace pellorin
