// The core's own calendar arithmetic against Qt's: every day from 1900 to 2200 has the same
// Gregorian and Hijri (IslamicCivil) date in both, and every Hijri month the same length. The
// windows name the months through QCalendar and compute through the core, so the two must agree.
#include <QCalendar>
#include <QDate>
#include <QtTest>

#include "core/calendar/dates.h"

using namespace myrtavo;

class TestCalendar : public QObject {
    Q_OBJECT

  private slots:
    void everyDayAgreesWithQt() {
        const QCalendar islamic(QCalendar::System::IslamicCivil);
        int checked = 0;
        for (QDate day(1900, 1, 1); day <= QDate(2200, 12, 31); day = day.addDays(1), ++checked) {
            const int64_t julianDay = day.toJulianDay();
            const CivilDate civil{day.year(), day.month(), day.day()};
            QCOMPARE(JulianDay(civil), julianDay);
            QVERIFY(CivilFromJulianDay(julianDay) == civil);
            const QCalendar::YearMonthDay parts = islamic.partsFromDate(day);
            const HijriDate hijri = HijriFromJulianDay(julianDay);
            QCOMPARE(hijri.year, parts.year);
            QCOMPARE(hijri.month, parts.month);
            QCOMPARE(hijri.day, parts.day);
            QCOMPARE(JulianDay(hijri), julianDay);
            if (parts.day == 1)
                QCOMPARE(HijriMonthLength(parts.year, parts.month),
                         islamic.daysInMonth(parts.month, parts.year));
        }
        QVERIFY(checked > 100000);
    }
};

QTEST_GUILESS_MAIN(TestCalendar)
#include "tst_calendar.moc"
