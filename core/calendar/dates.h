// Dates of the Gregorian calendar and of the tabular Islamic civil calendar (the Hijri calendar
// computed by rule: 30-year cycles whose years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and 29 have
// 355 days, odd months of 30 days and even months of 29, the twelfth of 30 in a long year; day 1
// of year 1 is Friday 16 July 622 of the Julian calendar). Both are counted in Julian day numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace myrtavo {

struct CivilDate {  // Gregorian
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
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

bool IsHijriLeapYear(int year);
int HijriMonthLength(int year, int month);

// "YYYY-MM-DD" of a date that exists, years 1000 to 9999; nullopt for anything else.
std::optional<CivilDate> ParseIsoDate(const std::string& text);
// "YYYY-MM-DD".
std::string IsoDate(const CivilDate& date);
// "Y-M-D" without leading zeros, e.g. "1448-7-7".
std::string HijriNumbers(const HijriDate& date);

// A moment in UTC as "YYYY-MM-DDTHH:MM:SSZ" <-> seconds since 1970-01-01T00:00:00Z.
std::optional<int64_t> ParseUtcTimestamp(const std::string& text);
std::string UtcTimestamp(int64_t secondsSince1970);

}  // namespace myrtavo
