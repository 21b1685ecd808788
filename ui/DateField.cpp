/*
 * A date edit whose figures, calendar names and week follow the interface language and digits. The
 * constructor keeps Qt's own looks of a working day and a weekend day and registers
 * FollowInterface. Each run of FollowInterface sets the locales, rebuilds the week from the
 * calendar's locale and sets the display format again.
 */
#include "ui/DateField.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

// A null widget is skipped; no locale unsets the widget's own, so it takes its parent's again.
void SetLocale(QWidget* widget, const std::optional<QLocale>& locale) {
    if (!widget) return;
    if (locale)
        widget->setLocale(*locale);
    else
        widget->unsetLocale();
}

}  // namespace

DateField::DateField(const QString& format, QWidget* parent) : QDateEdit(parent), format_(format) {
    setCalendarPopup(true);
    setDisplayFormat(format_);
    QCalendarWidget* calendar = calendarWidget();
    // Read before any format is changed, while Wednesday still has Qt's working-day look and
    // Sunday its weekend look.
    workday_ = calendar->weekdayTextFormat(Qt::Wednesday);
    weekend_ = calendar->weekdayTextFormat(Qt::Sunday);
    ui::FollowInterface(this, [this] { FollowInterface(); });
}

void DateField::changeEvent(QEvent* event) {
    QDateEdit::changeEvent(event);
    // Setting the stored format again makes the parts follow the new direction.
    if (event->type() == QEvent::LayoutDirectionChange) setDisplayFormat(format_);
}

void DateField::FollowInterface() {
    QCalendarWidget* calendar = calendarWidget();
    // The calendar's figures are drawn by its day table and its year field (the year button
    // shows the field's text); its names and its week come from its own locale.
    auto* days = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    // Any of these inner parts may be missing: SetLocale skips a null one, and the year button is
    // only touched when both year parts exist.
    auto* year = calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    auto* yearButton = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    const std::optional<QLocale> digits = InterfaceDigitsLocale();
    SetLocale(this, digits);
    SetLocale(days, digits);
    SetLocale(year, digits);
    SetLocale(calendar, InterfaceLocale());
    // Read back from the calendar, because with no interface locale it inherits one rather than
    // holding its own.
    const QLocale locale = calendar->locale();
    calendar->setFirstDayOfWeek(locale.firstDayOfWeek());
    const QList<Qt::DayOfWeek> working = locale.weekdays();
    // Each day the locale lists as a working day gets the working-day look; every other day gets
    // the weekend look.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const auto weekday = static_cast<Qt::DayOfWeek>(day);
        calendar->setWeekdayTextFormat(weekday, working.contains(weekday) ? workday_ : weekend_);
    }
    // The year button does not follow the field's locale by itself, so it takes the field's text.
    if (year && yearButton) yearButton->setText(year->text());
    setDisplayFormat(format_);
}

}  // namespace myrtavo::ui
