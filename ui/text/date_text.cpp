/*
 * Formats civil and Hijri dates with month names from the locale of the interface language: Iraqi
 * Arabic in the Arabic interface, English otherwise. Hijri month names come from Qt's IslamicCivil
 * calendar given year and month, while the day and year are inserted as plain numbers. DayInText
 * and DayInFigures rewrite ISO day strings only in the Arabic interface; they accept either kind
 * of digit and return the digits currently shown.
 */
#include "ui/text/date_text.h"

#include <QCalendar>
#include <QLocale>
#include <QRegularExpression>

#include "ui/text/digits.h"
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
    // Each arg fills the lowest-numbered marker left, so the day, month name and year land in that
    // order. The numbers are written by QString::arg, not by the names locale.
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

QString DayInText(const QString& text) {
    if (CurrentLanguage() != Language::Arabic) return text;
    const QString western = WesternDigits(text);
    static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // The pattern check means only an exact YYYY-MM-DD text is rewritten. A text that matches but
    // names an impossible day, such as 2026-02-30, fails isValid and is returned as given.
    if (!day.match(western).hasMatch()) return text;
    const QDate date = QDate::fromString(western, Qt::ISODate);
    return date.isValid() ? ShownDigits(CivilDateText(date)) : text;
}

QString DayInFigures(const QString& iso) {
    if (CurrentLanguage() != Language::Arabic) return iso;
    const QDate date = QDate::fromString(WesternDigits(iso), Qt::ISODate);
    if (!date.isValid()) return ShownDigits(iso);
    // The text of a right-to-left date field, isolated right to left: the parts stand in the
    // field's order whatever the direction of the text around them.
    return QStringLiteral("\u2067") + ShownDigits(date.toString(QStringLiteral("dd-MM-yyyy"))) +
           QStringLiteral("\u2069");
}

}  // namespace myrtavo::ui
