#include "core/formulas/zakah_year.h"

#include <algorithm>

#include "core/errors.h"

namespace myrtavo {

ZakahYear ZakahYearDue(const CivilDate& start, const CivilDate& today) {
    if (today < start)
        throw EConvertError(
            Message(MessageId::StartAfterToday, {Figure(IsoDate(start)), Figure(IsoDate(today))}));
    ZakahYear year;
    year.start = start;
    year.startHijri = HijriFromJulianDay(JulianDay(start));
    const int64_t todayDay = JulianDay(today);
    // No anniversary before the Hijri year that precedes today's can fall on or after today.
    const int todayYear = HijriFromJulianDay(todayDay).year;
    for (int later = std::max(year.startHijri.year + 1, todayYear - 1);; ++later) {
        const int month = year.startHijri.month;
        const HijriDate due{later, month,
                            std::min(year.startHijri.day, HijriMonthLength(later, month))};
        const int64_t dueDay = JulianDay(due);
        if (dueDay >= todayDay) {
            if (kLastDate < CivilFromJulianDay(dueDay))
                throw EConvertError(
                    Message(MessageId::DueAfterLastDate,
                            {Figure(IsoDate(start)), Figure(IsoDate(kLastDate)),
                             Figure(IsoDate(kFirstDate)), Figure(IsoDate(kLastDate))}));
            year.dueHijri = due;
            year.due = CivilFromJulianDay(dueDay);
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
    if (!start) throw EConvertError(Message(MessageId::StoredNotADate, {text, kHawlStartName}));
    if (!InDateRange(*start))
        throw EConvertError(Message(
            MessageId::StoredDateOutOfRange,
            {text, kHawlStartName, Figure(IsoDate(kFirstDate)), Figure(IsoDate(kLastDate))}));
    return start;
}

}  // namespace myrtavo
