// Dates as the windows write them, with month names in the interface language.
#pragma once

#include <QDate>
#include <QString>

#include "core/calendar/dates.h"

namespace myrtavo::ui {

// "17 Dec 2026" (Arabic month names in the Arabic interface).
QString CivilDateText(const QDate& date);
// "7 Rajab 1448", the month named by Qt's IslamicCivil calendar.
QString HijriDateText(const HijriDate& date);
// The labels of a date axis: "17 Dec" (a day), "Dec 2026" (a month), "Rajab 1448" (a Hijri month).
QString CivilDayText(const QDate& date);
QString CivilMonthText(const QDate& date);
QString HijriMonthText(int year, int month);
// "7 Rajab".
QString HijriDayText(const HijriDate& date);

// A day "YYYY-MM-DD" (in either digits) as a sentence of the interface names it: in Arabic with
// its month named, "١٧ كانون الأول ٢٠٢٦" in the digits shown; in English, and for any text that is
// not such a day, the text as it is.
QString DayInText(const QString& text);
// A day "YYYY-MM-DD" in figures alone, as the date fields show it: in English as it is; in Arabic
// as a right-to-left date field shows it (its text "17-12-2026", the day read first from the
// right), in the digits shown. A text that is not such a day in the digits shown.
QString DayInFigures(const QString& iso);

}  // namespace myrtavo::ui
