#include "ui/text/date_text.h"

#include <QCalendar>
#include <QLocale>

#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

// Month names in the interface language.
QLocale NamesLocale() {
    return CurrentLanguage() == Language::Arabic ? QLocale(QLocale::Arabic, QLocale::Iraq)
                                                 : QLocale(QLocale::English);
}

}  // namespace

QString CivilDateText(const QDate& date) {
    return NamesLocale().toString(date, QStringLiteral("d MMM yyyy"));
}

QString HijriDateText(const HijriDate& date) {
    const QCalendar islamic(QCalendar::System::IslamicCivil);
    return QStringLiteral("%1 %2 %3")
        .arg(date.day)
        .arg(islamic.monthName(NamesLocale(), date.month, date.year))
        .arg(date.year);
}

QString CivilDayText(const QDate& date) {
    return NamesLocale().toString(date, QStringLiteral("d MMM"));
}

QString CivilMonthText(const QDate& date) {
    return NamesLocale().toString(date, QStringLiteral("MMM yyyy"));
}

QString HijriMonthText(int year, int month) {
    const QCalendar islamic(QCalendar::System::IslamicCivil);
    return QStringLiteral("%1 %2").arg(islamic.monthName(NamesLocale(), month, year)).arg(year);
}

QString HijriDayText(const HijriDate& date) {
    const QCalendar islamic(QCalendar::System::IslamicCivil);
    return QStringLiteral("%1 %2").arg(date.day).arg(
        islamic.monthName(NamesLocale(), date.month, date.year));
}

}  // namespace myrtavo::ui
