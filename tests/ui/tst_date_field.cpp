// The zakah-year date field of the settings and its calendar in the language and digits chosen.
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLocale>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QtTest>

#include "tests/support/language_test.h"
#include "ui/layout/follow_language.h"
#include "ui/text/date_text.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

class TestDateField : public test::LanguageTest {
    Q_OBJECT

  private slots:
    // The zakah-year date field and its calendar, in the language and digits chosen before the
    // settings open or while they are open. The week of the Arabic calendar is Iraq's; an Arabic
    // locale writes the day first (the field's text starts from the right).
    void dateFieldFollowsTheInterface_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<bool>("whileOpen");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("firstDayName");
        QTest::addColumn<QList<int>>("weekend");
        const QList<int> fridaySaturday = {Qt::Friday, Qt::Saturday};
        const QList<int> saturdaySunday = {Qt::Saturday, Qt::Sunday};
        for (const bool whileOpen : {false, true}) {
            const char* when = whileOpen ? ", switched while open" : ", at opening";
            QTest::addRow("English%s", when)
                << Language::English << Digits::Arabic << whileOpen << "2026-12-17"
                << "December"
                << "2026"
                << "17" << QLocale().dayName(QLocale().firstDayOfWeek(), QLocale::ShortFormat)
                << saturdaySunday;
            QTest::addRow("Arabic-Indic digits%s", when)
                << Language::Arabic << Digits::Arabic << whileOpen << "١٧-١٢-٢٠٢٦"
                << "كانون الأول"
                << "٢٠٢٦"
                << "١٧"
                << "السبت" << fridaySaturday;
            QTest::addRow("Western digits%s", when)
                << Language::Arabic << Digits::Western << whileOpen << "17-12-2026"
                << "كانون الأول"
                << "2026"
                << "17"
                << "السبت" << fridaySaturday;
        }
    }
    void dateFieldFollowsTheInterface() {
        QFETCH(Language, language);
        QFETCH(Digits, digits);
        QFETCH(bool, whileOpen);
        QFETCH(QString, date);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, day);
        QFETCH(QString, firstDayName);
        QFETCH(QList<int>, weekend);
        if (!whileOpen) ui::ApplyLanguage(language, digits);
        QWidget* settings = Show("settings");
        auto* field = settings->findChild<QDateEdit*>("HawlDate");
        field->setDate(QDate(2026, 12, 17));
        if (whileOpen) {
            // From the other language and digits.
            ui::ApplyLanguage(language == Language::Arabic ? Language::English : Language::Arabic,
                              digits == Digits::Arabic ? Digits::Western : Digits::Arabic);
            QApplication::processEvents();
            ui::ApplyLanguage(language, digits);
            QApplication::processEvents();
        }
        QCOMPARE(field->text(), date);
        // A day in figures in a text reads as in the field: in Arabic the field's text, isolated
        // right to left as the field is.
        QCOMPARE(ui::DayInFigures("2026-12-17"),
                 language == Language::Arabic ? u'\u2067' + date + u'\u2069' : date);
        QCalendarWidget* calendar = field->calendarWidget();
        calendar->setCurrentPage(2026, 12);
        QCOMPARE(calendar->findChild<QToolButton*>("qt_calendar_monthbutton")->text(), month);
        QCOMPARE(calendar->findChild<QToolButton*>("qt_calendar_yearbutton")->text(), year);
        // The day table writes each day with its locale's digits.
        QCOMPARE(
            calendar->findChild<QTableView*>("qt_calendar_calendarview")->locale().toString(17),
            day);
        QCOMPARE(calendar->locale().dayName(calendar->firstDayOfWeek(), QLocale::ShortFormat),
                 firstDayName);
        const QTextCharFormat workday = calendar->weekdayTextFormat(Qt::Wednesday);
        QList<int> shownAsWeekend;
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            if (calendar->weekdayTextFormat(Qt::DayOfWeek(d)).foreground() != workday.foreground())
                shownAsWeekend << d;
        QCOMPARE(shownAsWeekend, weekend);
        QCOMPARE(log_->messages.size(), 0);
    }
};

QTEST_MAIN(TestDateField)
#include "tst_date_field.moc"
