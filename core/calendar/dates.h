// Dates of the Gregorian calendar and of the tabular Islamic civil calendar (the Hijri calendar
// computed by rule: 30-year cycles whose years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and 29 have
// 355 days, odd months of 30 days and even months of 29, the twelfth of 30 in a long year; day 1
// of year 1 is Friday 16 July 622 of the Julian calendar). Both are counted in Julian day numbers.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace myrtavo {

struct CivilDate {  // Gregorian
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

struct HijriDate {  // tabular Islamic civil
    int year = 0;
    int month = 0;  // 1..12: Muharram .. Dhu al-Hijjah
    int day = 0;    // 1..30
    friend bool operator==(const HijriDate&, const HijriDate&) = default;
};

int64_t JulianDay(const CivilDate& date);
CivilDate CivilFromJulianDay(int64_t julianDay);
int64_t JulianDay(const HijriDate& date);
HijriDate HijriFromJulianDay(int64_t julianDay);

// The Hijri date the program shows for a Gregorian day, and back, with the tabular calendar
// shifted by `adjustDays` (HijriAdjust, -2..2) to follow the month as announced locally: the date
// shown for a day is the tabular date of the day `adjustDays` later. So +1 shows each Hijri month
// beginning one day earlier than the tabular calendar (its first day falls on the tabular 30th or
// 29th of the month before), -1 one day later; 0 is the tabular calendar itself.
HijriDate HijriOfDay(const CivilDate& date, int adjustDays);
CivilDate DayOfHijri(const HijriDate& date, int adjustDays);

bool IsHijriLeapYear(int year);
int HijriMonthLength(int year, int month);

// The dates the program reads, writes and computes: the start of the zakah year (stored or typed),
// the day it is checked on, the day it falls due and the gold price's date. Every date between
// them has a Hijri date and a due date within four-digit years.
inline constexpr CivilDate kFirstDate{1900, 1, 1};
inline constexpr CivilDate kLastDate{2999, 12, 31};
bool InDateRange(const CivilDate& date);
// "dates must be between 1900-01-01 and 2999-12-31", the end of the messages that refuse a date
// outside the range.
std::string DateRangeRule();

// "YYYY-MM-DD" of a date that exists (any four-digit year, 0000 included); nullopt for anything
// else. Whether the date lies in the range is a separate check.
std::optional<CivilDate> ParseIsoDate(const std::string& text);
// "YYYY-MM-DD".
std::string IsoDate(const CivilDate& date);
// "Y-M-D" without leading zeros, e.g. "1448-7-7".
std::string HijriNumbers(const HijriDate& date);

// A moment in UTC as "YYYY-MM-DDTHH:MM:SSZ" <-> seconds since 1970-01-01T00:00:00Z.
std::optional<int64_t> ParseUtcTimestamp(const std::string& text);
std::string UtcTimestamp(int64_t secondsSince1970);

}  // namespace myrtavo
