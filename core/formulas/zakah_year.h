// The zakah year (hawl): when the zakah on gold held since a given day falls due.
#pragma once

#include <cstdint>
#include <string>

#include "core/calendar/dates.h"
#include "core/formulas/calculation.h"

namespace myrtavo {

// The stored shift of the Hijri calendar, in days (HijriOfDay in core/calendar/dates.h): a whole
// number from -2 to 2, kept as a text ("-1"); absent or empty means 0.
inline constexpr int kHijriAdjustLeast = -2;
inline constexpr int kHijriAdjustMost = 2;
// The text `set` stores for a typed adjustment ("+1" and "01" store as "1"); EConvertError
// "'3' cannot be used as HijriAdjust: the Hijri adjustment must be ..." for anything else.
std::string HijriAdjustText(const std::string& text);
// The stored adjustment (absent or empty: 0). A stored value that is not a whole number from -2
// to 2 fails with EConvertError naming it, as a stored nisab out of range does: "'5' stored as
// HijriAdjust cannot be used: the Hijri adjustment must be ...".
int ReadHijriAdjust(SettingsStore& store);
int ReadHijriAdjust(const StoreLocation& location);

struct ZakahYear {
    CivilDate start;
    HijriDate startHijri;
    CivilDate due;
    HijriDate dueHijri;
    int64_t daysLeft = 0;  // from today to the due date; 0 on the day itself
};

// The due date is the first anniversary of `start` in the Hijri calendar (shifted by
// `hijriAdjust` days, HijriOfDay), one or more Hijri years after it, that falls on or after
// `today`: the same day and month of a later Hijri year, or that
// month's last day when the month is shorter that year. Both dates lie in the date range. A start
// after today fails with EConvertError ("The start of the zakah year, 2027-01-01, is after today,
// 2026-12-17"), and so does a due date after the range's last day.
ZakahYear ZakahYearDue(const CivilDate& start, const CivilDate& today, int hijriAdjust = 0);

// The stored start: nullopt when none is stored (or the stored text is empty: cleared). A stored
// value that is not a valid date (or not a text), or a date outside the range, fails with
// EConvertError naming it.
std::optional<CivilDate> ReadHawlStart(const StoreLocation& location);

}  // namespace myrtavo
