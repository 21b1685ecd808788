/*
 * Converts between Gregorian dates, tabular Hijri dates and Julian day numbers. Every conversion
 * passes through the day number: HijriOfDay is Gregorian to day number, plus the shift, then to
 * Hijri. The same day count also drives the parsing and printing of ISO dates and UTC timestamps.
 */
#include "core/calendar/dates.h"

#include <cstdio>

namespace myrtavo {
namespace {

// Floor division, for days before an epoch.
int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division truncates toward zero. One is subtracted when a remainder exists and the signs
    // differ: FloorDiv(-1, 400) is 0 - 1 = -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IsGregorianLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CivilMonthLength(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1..12 or the table index fails; ParseIsoDate checks the month before
    // calling.
    return month == 2 && IsGregorianLeapYear(year) ? 29 : kDays[month - 1];
}

// The Julian day number of 1 Muharram 1 (Friday 16 July 622, Julian calendar), less one.
constexpr int64_t kHijriEpoch = 1948439;

}  // namespace

int64_t JulianDay(const CivilDate& date) {
    // Days from 1 March of year 0 of a proleptic Gregorian calendar, then shifted to the
    // Julian day number.
    const int64_t year = date.year - (date.month <= 2);
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t shifted = date.month > 2 ? date.month - 3 : date.month + 9;
    // (153 * shifted + 2) / 5 gives the days from 1 March to the month's start; for April, shifted
    // is 1 and 155 / 5 = 31.
    const int64_t dayOfYear = (153 * shifted + 2) / 5 + date.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Check: 2000-03-01 has era 5, yearOfEra 0 and dayOfYear 0, so 5 * 146097 + 1721120 = 2451605.
    return era * 146097 + dayOfEra + 1721120;
}

CivilDate CivilFromJulianDay(int64_t julianDay) {
    const int64_t days = julianDay - 1721120;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // The inverse of the day count in JulianDay. The corrections remove the leap days of the
    // 400-year era before dividing by 365.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    // Months 1 and 2 belong to the calendar year after the counted year that began on 1 March.
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    return {year, month, day};
}

bool IsHijriLeapYear(int year) {
    // Year 2 gives (14 + 22) % 30 = 6 < 11, a long year; year 1 gives 25, a short one. Adding 30
    // keeps the remainder non-negative for years below 1.
    const int64_t place = (14 + 11 * static_cast<int64_t>(year)) % 30;
    return (place + 30) % 30 < 11;
}

int HijriMonthLength(int year, int month) {
    if (month == 12) return IsHijriLeapYear(year) ? 30 : 29;
    return month % 2 == 1 ? 30 : 29;
}

int64_t JulianDay(const HijriDate& date) {
    const int64_t year = date.year;
    // Example: 1 Muharram 1 gives kHijriEpoch + 0 + FloorDiv(14, 30) + 0 + 1, one past the epoch.
    // The leap days before the year are FloorDiv(3 + 11 * year, 30). The month term alternates 30
    // and 29: month 3 adds 119 / 2 = 59.
    return kHijriEpoch + (year - 1) * 354 + FloorDiv(3 + 11 * year, 30) +
           (59 * (date.month - 1) + 1) / 2 + date.day;
}

HijriDate HijriFromJulianDay(int64_t julianDay) {
    const int64_t days = julianDay - kHijriEpoch;  // day 1 is 1 Muharram 1
    // A first estimate of the year from the mean year (10,631 days in 30 years), then the year
    // whose first day is the last one on or before this day.
    int year = static_cast<int>(FloorDiv(30 * (days - 1) + 10646, 10631));
    while (JulianDay(HijriDate{year + 1, 1, 1}) <= julianDay) ++year;
    while (JulianDay(HijriDate{year, 1, 1}) > julianDay) --year;
    int month = 1;
    while (month < 12 && JulianDay(HijriDate{year, month + 1, 1}) <= julianDay) ++month;
    const int day = static_cast<int>(julianDay - JulianDay(HijriDate{year, month, 1}) + 1);
    return {year, month, day};
}

HijriDate HijriOfDay(const CivilDate& date, int adjustDays) {
    // DayOfHijri subtracts the same shift, so the two functions undo each other for the same
    // `adjustDays`.
    return HijriFromJulianDay(JulianDay(date) + adjustDays);
}

CivilDate DayOfHijri(const HijriDate& date, int adjustDays) {
    return CivilFromJulianDay(JulianDay(date) - adjustDays);
}

std::optional<CivilDate> ParseIsoDate(const std::string& text) {
    // Only the fixed ten-character form is accepted: "2024-1-05" fails on its length.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t count) -> int {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // -1 marks a non-digit; it always fails the check below, since year, month and day
            // must each be non-negative.
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
    if (date.year < 0 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > CivilMonthLength(date.year, date.month))
        return std::nullopt;
    return date;
}

bool InDateRange(const CivilDate& date) {
    return kFirstDate <= date && date <= kLastDate;
}

std::string DateRangeRule() {
    return "dates must be between " + IsoDate(kFirstDate) + " and " + IsoDate(kLastDate);
}

std::string IsoDate(const CivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string HijriNumbers(const HijriDate& date) {
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
           std::to_string(date.day);
}

namespace {
constexpr int64_t kJulianDay1970 = 2440588;
}

std::optional<int64_t> ParseUtcTimestamp(const std::string& text) {
    if (text.size() != 20 || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
        text[19] != 'Z')
        return std::nullopt;
    const std::optional<CivilDate> date = ParseIsoDate(text.substr(0, 10));
    if (!date) return std::nullopt;
    int parts[3];
    for (int k = 0; k < 3; ++k) {
        const char high = text[11 + 3 * k], low = text[12 + 3 * k];
        if (high < '0' || high > '9' || low < '0' || low > '9') return std::nullopt;
        parts[k] = (high - '0') * 10 + (low - '0');
    }
    // Seconds stop at 59, so a leap second such as "23:59:60" is refused.
    if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return (JulianDay(*date) - kJulianDay1970) * 86400 + parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::string UtcTimestamp(int64_t secondsSince1970) {
    // FloorDiv keeps the second of the day non-negative before 1970: -1 gives day -1 and second
    // 86399, so 1969-12-31T23:59:59Z.
    const int64_t day = FloorDiv(secondsSince1970, 86400);
    const int64_t second = secondsSince1970 - day * 86400;
    char time[16];
    std::snprintf(time, sizeof time, "T%02d:%02d:%02dZ", static_cast<int>(second / 3600),
                  static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return IsoDate(CivilFromJulianDay(day + kJulianDay1970)) + time;
}

}  // namespace myrtavo
