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

}  // namespace myrtavo::ui
