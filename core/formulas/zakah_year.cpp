/*
 * Validates the stored Hijri day shift, reads it and the hawl start date from a SettingsStore
 * opened at kSettingsKey, and finds the next Hijri anniversary of a start date. HijriAdjustOf is
 * the one parser behind both typed text (HijriAdjustText) and stored text (ReadHijriAdjust). Each
 * gives its own EConvertError message for text it rejects. ZakahYearDue takes the adjustment these
 * readers return and steps through Hijri years until an anniversary reaches today.
 */
#include "core/formulas/zakah_year.h"

#include <algorithm>
#include <optional>

#include "core/errors.h"

namespace myrtavo {
namespace {

// -2..2 from "-2", "+1", "0", "01"...; nullopt for any other text.
std::optional<int> HijriAdjustOf(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // An empty text, a lone sign, or more than three digits after the sign is rejected before the
    // loop, so the value cannot overflow; "002" passes as 2.
    if (i == text.size() || text.size() - i > 3) return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    // The range is checked after the sign is applied: "-02" gives -2 and passes, "3" and "-5"
    // fail, and "-0" gives 0.
    if (value < kHijriAdjustLeast || value > kHijriAdjustMost) return std::nullopt;
    return value;
}

}  // namespace

std::string HijriAdjustText(const std::string& text) {
    const std::optional<int> value = HijriAdjustOf(text);
    if (!value)
        throw EConvertError(Message(MessageId::HijriAdjustInvalid,
                                    {Message(text), Message(kHijriAdjustName),
                                     Figure(kHijriAdjustLeast), Figure(kHijriAdjustMost)}));
    // Returns the number written back out, so "+1" and "01" both become "1" and "-0" becomes "0".
    return std::to_string(*value);
}

int ReadHijriAdjust(SettingsStore& store) {
    // An absent value and an empty one both mean no shift; only non-empty text reaches the parser.
    if (!store.ValueExists(kHijriAdjustName)) return 0;
    const std::string text = store.ReadString(kHijriAdjustName);
    if (text.empty()) return 0;
    const std::optional<int> value = HijriAdjustOf(text);
    if (!value)
        throw EConvertError(Message(MessageId::HijriAdjustStoredInvalid,
                                    {Message(text), Message(kHijriAdjustName),
                                     Figure(kHijriAdjustLeast), Figure(kHijriAdjustMost)}));
    return *value;
}

int ReadHijriAdjust(const StoreLocation& location) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    return ReadHijriAdjust(store);
}

ZakahYear ZakahYearDue(const CivilDate& start, const CivilDate& today, int hijriAdjust) {
    if (today < start)
        throw EConvertError(
            Message(MessageId::StartAfterToday, {Figure(IsoDate(start)), Figure(IsoDate(today))}));
    ZakahYear year;
    year.start = start;
    year.startHijri = HijriOfDay(start, hijriAdjust);
    const int64_t todayDay = JulianDay(today);
    // No anniversary before the Hijri year that precedes today's can fall on or after today.
    const int todayYear = HijriOfDay(today, hijriAdjust).year;
    // Starts at the later of the year after the start's Hijri year and the year before today's, so
    // an old start is not walked year by year from its own year. For example, start in 1440 and
    // today in 1447 tries 1446 first, then 1447. Each later year gives a later day, so the loop
    // ends.
    for (int later = std::max(year.startHijri.year + 1, todayYear - 1);; ++later) {
        const int month = year.startHijri.month;
        const HijriDate due{later, month,
                            std::min(year.startHijri.day, HijriMonthLength(later, month))};
        const int64_t dueDay = JulianDay(DayOfHijri(due, hijriAdjust));
        if (dueDay >= todayDay) {
            if (kLastDate < CivilFromJulianDay(dueDay))
                throw EConvertError(
                    Message(MessageId::DueAfterLastDate,
                            {Figure(IsoDate(start)), Figure(IsoDate(kLastDate)),
                             Figure(IsoDate(kFirstDate)), Figure(IsoDate(kLastDate))}));
            year.dueHijri = due;
            year.due = CivilFromJulianDay(dueDay);
            // Zero when the due day is today itself, because the test above accepts dueDay equal
            // to todayDay.
            year.daysLeft = dueDay - todayDay;
            return year;
        }
    }
}

std::optional<CivilDate> ReadHawlStart(const StoreLocation& location) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    if (!store.ValueExists(kHawlStartName)) return std::nullopt;
    const std::string text = store.ReadString(kHawlStartName);
    if (text.empty()) return std::nullopt;  // cleared in the settings
    const std::optional<CivilDate> start = ParseIsoDate(text);
    // Text ParseIsoDate cannot read is reported by its stored name; a readable date outside the
    // range is reported separately below.
    if (!start)
        throw EConvertError(Message(MessageId::StoredNotADate, {Name(text), Name(kHawlStartName)}));
    if (!InDateRange(*start))
        throw EConvertError(Message(MessageId::StoredDateOutOfRange,
                                    {Name(text), Name(kHawlStartName), Figure(IsoDate(kFirstDate)),
                                     Figure(IsoDate(kLastDate))}));
    return start;
}

}  // namespace myrtavo
