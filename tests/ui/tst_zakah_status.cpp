// The zakah additions of the windows: the nisab, zakah-year and gold-price lines of the main
// window, and the settings dialog's zakah fields and price date, over a real store and a fixed
// clock.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/number/number_text.h"
#include "tests/support/window_support.h"
#include "ui/MainWindow.h"
#include "ui/OpenWindow.h"
#include "ui/SettingsDialog.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"

using myrtavo::MessageKind;
namespace ui = myrtavo::ui;

namespace {

// Thursday 17 December 2026, 12:00 local time.
const QDateTime kNow(QDate(2026, 12, 17), QTime(12, 0));

// Gives the default store with `extra` added as further values of the same key. The last byte of
// the default text is dropped, the lines are appended, and a newline is put back. With an empty
// `extra` the result is the default text again, so the rows that store nothing and the rows that
// store something share one path.
QByteArray WithValues(const QByteArray& extra) {
    QByteArray store = myrtavo::test::DefaultStoreText();
    store.chop(1);  // the blank line that ends the key
    return store + extra + "\n";
}

// Price dates are stored as UTC ISO text. Converting the local fixed clock through toUTC makes
// each row name the same instant whatever the machine's time zone is.
QString Utc(const QDateTime& local) {
    return local.toUTC().toString(Qt::ISODate);
}

// Builds one GoldPriceDate store line around already formatted text. The rows for years 1 and 9999
// can then store times that a QDateTime offset of kNow would not produce.
QByteArray PriceDate(const QString& stored) {
    return "\"GoldPriceDate\"=\"" + stored.toLatin1() + "\"\n";
}

// Once the settings dialog is up, hands it to `act` (which closes it).
void WhenSettingsOpen(std::function<void(QWidget*)> act) {
    // The settings dialog runs modally, so the trigger that opens it does not return until it
    // closes. This parentless timer is started first, and its timeouts are delivered inside the
    // dialog's own event loop, every 20 ms.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // Until the dialog is shown there is no active modal widget, so this tick does nothing and
        // the next one tries again.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // The timer is stopped before `act` runs, so a second tick cannot reach the same dialog
        // while `act` closes it. deleteLater is used because the timer is still delivering its own
        // timeout signal here.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

// The texts of every label of the window, by name.
QStringList LabelTexts(QWidget* window) {
    // Each entry is "objectName=text". Two snapshots of one window compare equal only if every
    // label, in findChildren order, has the same text.
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->objectName() + "=" + label->text();
    return texts;
}

}  // namespace

// Each test writes a store through config_, opens a main window or a settings dialog with ui::New,
// drives widgets found by object name, and then checks the store text, the label texts and the
// messages that log_ caught.
class TestZakahStatus : public QObject {
    Q_OBJECT

    std::unique_ptr<myrtavo::test::TempConfig> config_;
    // Catches the message boxes the windows would show. The tests check their count, kind and
    // text, so a refused save or a failed calculation is seen without a real box.
    std::unique_ptr<myrtavo::test::MessageLog> log_;

    // Returns null if no label has that name, and the tests dereference the result directly.
    QLabel* line(QWidget* window, const char* name) { return window->findChild<QLabel*>(name); }
    // A line counts as a warning only when its style sheet contains this colour. The warning
    // column of the rows is compared with this test.
    bool warning(QLabel* label) { return label->styleSheet().contains("#ff6b6b"); }

    // Enters the amount and clicks the main window's calculate button. The nisab line is rewritten
    // from the result of each click.
    void calculate(QWidget* window, const QString& amount) {
        window->findChild<QLineEdit*>("Edit1")->setText(amount);
        window->findChild<QPushButton*>("Button2")->click();
    }

  private slots:
    // Qt Test runs this before every test function and before each data row, so every row starts
    // with a fresh temporary store and an empty log. The first format argument is the decimal
    // separator: the comma test below stores "87,48" as 87.48. The clock is fixed at kNow, so all
    // ages and due dates are counted from noon on 17 December 2026.
    void init() {
        config_ = std::make_unique<myrtavo::test::TempConfig>();
        log_ = std::make_unique<myrtavo::test::MessageLog>();
        ui::SetCurrentFormat(myrtavo::MakeFormatSettings(".", ","));
        ui::SetClock([] { return kNow; });
    }

    // The clock is released first, then the log and the store. The final check relies on every
    // test owning its windows through unique_ptr, so none should outlive the test.
    void cleanup() {
        ui::SetClock(nullptr);
        log_.reset();
        config_.reset();
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window leaked");
    }

    // Rows give extra store values, the amount entered and the expected nisab line. The figures
    // imply 4.375 g of pure gold per msqal of grade 21. So 100 msqal hold 437.50 g and 10 hold
    // 43.75 g, and the 85 g nisab is 85 / 4.375 = 19.43 msqal.
    void nisabLine_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("line");
        QTest::newRow("due") << QByteArray() << "100"
                             << "Zakah is due: 100 msqal of grade 21 hold 437.50 g of pure gold; "
                                "the nisab is 85.00 g (19.43 msqal of grade 21).";
        QTest::newRow("below") << QByteArray() << "10"
                               << "Below the nisab: no zakah is due on 10 msqal of grade 21 "
                                  "(43.75 g of pure gold; the nisab is 85.00 g, 19.43 msqal of "
                                  "grade 21).";
        // With the nisab stored as 40 g, the same 10 msqal (43.75 g) are due, and the nisab reads
        // 40 / 4.375 = 9.14 msqal.
        QTest::newRow("custom nisab") << QByteArray("\"NisabGrams\"=\"40\"\n") << "10"
                                      << "Zakah is due: 10 msqal of grade 21 hold 43.75 g of pure "
                                         "gold; the nisab is 40.00 g (9.14 msqal of grade 21).";
        // A stored nisab that does not parse puts the parse error in the line instead of a
        // verdict.
        QTest::newRow("nisab junk")
            << QByteArray("\"NisabGrams\"=\"junk\"\n") << "100"
            << "The nisab cannot be checked: 'junk' is not a valid floating point value";
        // A failed calculation leaves the line empty. Because the test first calculates 100, this
        // row checks that the earlier text is cleared and not kept.
        QTest::newRow("zakah fails: no line") << QByteArray() << "abc" << QString();
        // Negative, zero, overflowing (1e400 is beyond a double), below one gram, and above 100000
        // all give the same range message, quoting the stored text.
        for (const char* nisab : {"-5", "0", "1e400", "0.5", "100001"})
            QTest::newRow(nisab) << ("\"NisabGrams\"=\"" + QByteArray(nisab) + "\"\n") << "100"
                                 << QStringLiteral(
                                        "The nisab cannot be checked: '%1' stored as "
                                        "NisabGrams cannot be used: the nisab must be "
                                        "from 1 to 100000 grams of pure gold")
                                        .arg(nisab);
    }

    // The first calculation of 100 gives the line some text, so the second must replace or clear
    // it. Only the failing "abc" amount opens a box. Nisab problems show in the line alone. In the
    // plain case the zakah field reads 2.5, a fortieth of the 100 entered.
    void nisabLine() {
        QFETCH(QByteArray, extra);
        QFETCH(QString, amount);
        QFETCH(QString, line);
        config_->writeStore(WithValues(extra));
        std::unique_ptr<ui::MainWindow> window(ui::New<ui::MainWindow>(nullptr));
        calculate(window.get(), "100");  // a line to replace or clear
        calculate(window.get(), amount);
        QCOMPARE(this->line(window.get(), "NisabLine")->text(), line);
        // The zakah's own figures and failures are as before: no box besides the zakah's own.
        const int boxes = amount == "abc" ? 1 : 0;
        QCOMPARE(log_->messages.size(), boxes);
        if (amount == "100" && extra.isEmpty())
            QCOMPARE(window->findChild<QLineEdit*>("Edit2")->text(), QStringLiteral("2.5"));
    }

    // The due date is one Hijri year after the stored start. 2025-12-27 is 7 Rajab 1447, so it
    // falls due on 7 Rajab 1448, which is 17 December 2026 and the clock's own day. The warning
    // colour covers today up to ten days ahead; at eleven days the line is plain.
    void zakahYearLine_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("warning");
        QTest::newRow("none stored") << QByteArray() << QString() << false;
        QTest::newRow("cleared") << QByteArray("\"HawlStart\"=\"\"\n") << QString() << false;
        QTest::newRow("due today")
            << QByteArray("\"HawlStart\"=\"2025-12-27\"\n")
            << "Zakah year: due on 7 Rajab 1448 (17 Dec 2026), today" << true;
        QTest::newRow("one day") << QByteArray("\"HawlStart\"=\"2025-12-28\"\n")
                                 << "Zakah year: due on 8 Rajab 1448 (18 Dec 2026), in 1 day"
                                 << true;
        QTest::newRow("two days") << QByteArray("\"HawlStart\"=\"2025-12-29\"\n")
                                  << "Zakah year: due on 9 Rajab 1448 (19 Dec 2026), in 2 days"
                                  << true;
        QTest::newRow("ten days: warning")
            << QByteArray("\"HawlStart\"=\"2026-01-06\"\n")
            << "Zakah year: due on 17 Rajab 1448 (27 Dec 2026), in 10 days" << true;
        QTest::newRow("eleven days: plain")
            << QByteArray("\"HawlStart\"=\"2026-01-07\"\n")
            << "Zakah year: due on 18 Rajab 1448 (28 Dec 2026), in 11 days" << false;
        // 30 February does not exist, and a dword value is not text. Both give the same "not
        // valid" line, with no box.
        QTest::newRow("not a date") << QByteArray("\"HawlStart\"=\"2026-02-30\"\n")
                                    << "Zakah year: the stored start date is not valid" << false;
        QTest::newRow("not a text") << QByteArray("\"HawlStart\"=dword:00000001\n")
                                    << "Zakah year: the stored start date is not valid" << false;
        // Once "due ... in 428 days".
        QTest::newRow("after today")
            << QByteArray("\"HawlStart\"=\"2027-12-01\"\n")
            << "Zakah year: the stored start date 1 Dec 2027 is after today; correct it in "
               "Settings"
            << false;
        // A start of tomorrow is refused as after today, so a start must be today or earlier.
        QTest::newRow("tomorrow") << QByteArray("\"HawlStart\"=\"2026-12-18\"\n")
                                  << "Zakah year: the stored start date 18 Dec 2026 is after "
                                     "today; correct it in Settings"
                                  << false;
        // HijriAdjust: the due date in the shifted calendar, and a stored shift that cannot be
        // used named as a stored nisab out of range is.
        QTest::newRow("a day earlier")
            << QByteArray("\"HawlStart\"=\"2025-12-27\"\n\"HijriAdjust\"=\"1\"\n")
            << "Zakah year: due on 8 Rajab 1448 (17 Dec 2026), today" << true;
        // A shift of -2 moves the label two days the other way, to 5 Rajab, with the same due day.
        QTest::newRow("two days later")
            << QByteArray("\"HawlStart\"=\"2025-12-27\"\n\"HijriAdjust\"=\"-2\"\n")
            << "Zakah year: due on 5 Rajab 1448 (17 Dec 2026), today" << true;
        // A start two and a half years back yields the next anniversary still ahead, not the first
        // one. Here that is 4 June 2027, which is 14 + 31 + 28 + 31 + 30 + 31 + 4 = 169 days after
        // 17 December 2026.
        QTest::newRow("a shorter count near a long year's end")
            << QByteArray("\"HawlStart\"=\"2024-07-06\"\n\"HijriAdjust\"=\"2\"\n")
            << "Zakah year: due on 1 Muharram 1449 (4 Jun 2027), in 169 days" << false;
        // The shift is accepted only from -2 to 2, and the line quotes the stored text.
        QTest::newRow("a shift out of range")
            << QByteArray("\"HawlStart\"=\"2025-12-27\"\n\"HijriAdjust\"=\"5\"\n")
            << "Zakah year: '5' stored as HijriAdjust cannot be used: the Hijri adjustment must "
               "be a whole number of days from -2 to 2"
            << false;
        // A numeric value for the shift passes the store's own type error into the line.
        QTest::newRow("a shift stored as a number")
            << QByteArray("\"HawlStart\"=\"2025-12-27\"\n\"HijriAdjust\"=dword:00000001\n")
            << "Zakah year: Invalid data type for 'HijriAdjust'" << false;
        // Starts before 1900-01-01 or after 2999-12-31 are refused by range before any date
        // arithmetic. This includes the calendar's extreme days.
        for (const char* start : {"0001-01-01", "1899-12-31", "9999-12-31"})
            QTest::newRow(start) << ("\"HawlStart\"=\"" + QByteArray(start) + "\"\n")
                                 << QStringLiteral(
                                        "Zakah year: '%1' stored as HawlStart cannot "
                                        "be used: dates must be between 1900-01-01 "
                                        "and 2999-12-31")
                                        .arg(start)
                                 << false;
    }

    // The zakah-year line is built when the window opens, so no calculation is needed. No row,
    // valid or not, may open a box.
    void zakahYearLine() {
        QFETCH(QByteArray, extra);
        QFETCH(QString, line);
        QFETCH(bool, warning);
        config_->writeStore(WithValues(extra));
        std::unique_ptr<ui::MainWindow> window(ui::New<ui::MainWindow>(nullptr));
        QCOMPARE(this->line(window.get(), "ZakahYearLine")->text(), line);
        QCOMPARE(this->warning(this->line(window.get(), "ZakahYearLine")), warning);
        QVERIFY(log_->messages.isEmpty());
    }

    // The age is counted in elapsed time, not by calendar dates. A price from 13:00 the day
    // before, 23 hours old, is plain. At 25 hours it is one whole day old and gets the warning.
    void goldPriceLine_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("warning");
        QTest::newRow("23 hours old")
            << ("\"GoldPriceDate\"=\"" + Utc(kNow.addSecs(-23 * 3600)).toLatin1() + "\"\n")
            << "Gold price of 16 Dec 2026" << false;
        QTest::newRow("25 hours old")
            << ("\"GoldPriceDate\"=\"" + Utc(kNow.addSecs(-25 * 3600)).toLatin1() + "\"\n")
            << "Gold price of 16 Dec 2026: 1 day old; update it in Settings" << true;
        QTest::newRow("3 days old")
            << ("\"GoldPriceDate\"=\"" + Utc(kNow.addDays(-3)).toLatin1() + "\"\n")
            << "Gold price of 14 Dec 2026: 3 days old; update it in Settings" << true;
        QTest::newRow("unknown") << QByteArray()
                                 << "Gold price: date unknown; update it in Settings" << true;
        // Text that does not parse as a time is treated like no stored date at all.
        QTest::newRow("not a time") << QByteArray("\"GoldPriceDate\"=\"yesterday\"\n")
                                    << "Gold price: date unknown; update it in Settings" << true;
        // Ahead of the clock: up to five minutes is clock skew, beyond that not to be trusted.
        QTest::newRow("5 minutes ahead")
            << PriceDate(Utc(kNow.addSecs(300))) << "Gold price of 17 Dec 2026" << false;
        // 360 seconds ahead is past the five-minute allowance, so the price is called future-dated
        // although its date is still today.
        QTest::newRow("6 minutes ahead")
            << PriceDate(Utc(kNow.addSecs(360)))
            << "Gold price: its date 17 Dec 2026 is in the future; update it in Settings" << true;
        QTest::newRow("next year")
            << PriceDate(Utc(kNow.addYears(1)))
            << "Gold price: its date 17 Dec 2027 is in the future; update it in Settings" << true;
        // Times at the far ends of the calendar are reported as an unknown date, not as future or
        // old.
        QTest::newRow("year 9999") << PriceDate("9999-12-31T23:59:59Z")
                                   << "Gold price: date unknown; update it in Settings" << true;
        QTest::newRow("year 1") << PriceDate("0001-01-01T00:00:00Z")
                                << "Gold price: date unknown; update it in Settings" << true;
    }

    // Only the line and its colour are checked, so the message count is free here.
    void goldPriceLine() {
        QFETCH(QByteArray, extra);
        QFETCH(QString, line);
        QFETCH(bool, warning);
        config_->writeStore(WithValues(extra));
        std::unique_ptr<ui::MainWindow> window(ui::New<ui::MainWindow>(nullptr));
        QCOMPARE(this->line(window.get(), "GoldPriceLine")->text(), line);
        QCOMPARE(this->warning(this->line(window.get(), "GoldPriceLine")), warning);
    }

    // Each value must be refused before anything is written, including an empty field and
    // "1e-300", which parses but is far below one gram.
    void settingsRefuseABadNisabAndSaveNothing_data() {
        QTest::addColumn<QString>("nisab");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-85";
        QTest::newRow("junk") << "eighty";
        QTest::newRow("empty") << "";
        QTest::newRow("below a gram") << "0.5";
        QTest::newRow("above 100 kg") << "100001";
        QTest::newRow("beyond a double") << "1e400";
        QTest::newRow("tiny") << "1e-300";
    }

    // The gold price is set to a usable 60 so that the nisab is the only fault. The save must
    // leave the store byte for byte as written, keep the dialog open, and show exactly one plain
    // message quoting the entry.
    void settingsRefuseABadNisabAndSaveNothing() {
        QFETCH(QString, nisab);
        config_->writeStore(myrtavo::test::DefaultStoreText());
        std::unique_ptr<QWidget> dialog(ui::New<ui::SettingsDialog>(nullptr));
        dialog->show();
        dialog->findChild<QLineEdit*>("Edit1")->setText("60");
        dialog->findChild<QLineEdit*>("NisabEdit")->setText(nisab);
        dialog->findChild<QPushButton*>("Button1")->click();
        QCOMPARE(config_->readStore(), myrtavo::test::DefaultStoreText());
        QVERIFY(dialog->isVisible());
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Plain);
        QCOMPARE(log_->messages[0].text,
                 QStringLiteral("The nisab must be a number of grams of pure gold from 1 to "
                                "100000, not '%1'. Nothing was saved.")
                     .arg(nisab));
    }

    // Rows give a start date and the one plain message its refused save must show.
    void settingsRefuseAStartOutsideTheRangeOrAfterToday_data() {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("message");
        QTest::newRow("tomorrow") << QDate(2026, 12, 18)
                                  << "The start of the zakah year, 2026-12-18, is after today: a "
                                     "zakah year cannot start in the future. Nothing was saved.";
        QTest::newRow("next year") << QDate(2027, 12, 1)
                                   << "The start of the zakah year, 2027-12-01, is after today: "
                                      "a zakah year cannot start in the future. Nothing was saved.";
        QTest::newRow("before the range")
            << QDate(1899, 12, 31)
            << "The start of the zakah year must be between 1900-01-01 and 2999-12-31, not "
               "1899-12-31. Nothing was saved.";
        QTest::newRow("after the range")
            << QDate(9999, 12, 31)
            << "The start of the zakah year must be between 1900-01-01 and 2999-12-31, not "
               "9999-12-31. Nothing was saved.";
    }

    // After a refusal the same dialog stays usable. Moving the start to 1900-01-01 then saves with
    // no further message, which shows the lower end of the range is included.
    void settingsRefuseAStartOutsideTheRangeOrAfterToday() {
        QFETCH(QDate, start);
        QFETCH(QString, message);
        config_->writeStore(myrtavo::test::DefaultStoreText());
        std::unique_ptr<QWidget> dialog(ui::New<ui::SettingsDialog>(nullptr));
        dialog->show();
        dialog->findChild<QLineEdit*>("Edit1")->setText("60");
        // The start is only taken when the check is on, so the check is set before the date.
        dialog->findChild<QWidget*>("HawlCheck")->setProperty("checked", true);
        dialog->findChild<QWidget*>("HawlDate")->setProperty("date", start);
        dialog->findChild<QPushButton*>("Button1")->click();
        QCOMPARE(config_->readStore(), myrtavo::test::DefaultStoreText());
        QVERIFY(dialog->isVisible());
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Plain);
        QCOMPARE(log_->messages[0].text, message);
        // The first day of the range can be saved.
        dialog->findChild<QWidget*>("HawlDate")->setProperty("date", QDate(1900, 1, 1));
        dialog->findChild<QPushButton*>("Button1")->click();
        QCOMPARE(log_->messages.size(), 1);
        QVERIFY(config_->readStore().contains("\"HawlStart\"=\"1900-01-01\"\n"));
    }

    // Save Settings shows the saved values in the main window at once, exactly as Refresh would;
    // Cancel changes nothing.
    void savedSettingsShowWithoutRefresh() {
        // The stored price is three days old, so the price line starts as a warning. 20 msqal hold
        // 87.50 g, above the default 85 g nisab.
        config_->writeStore(WithValues(PriceDate(Utc(kNow.addDays(-3)))));
        std::unique_ptr<ui::MainWindow> window(ui::New<ui::MainWindow>(nullptr));
        calculate(window.get(), "20");  // 87.50 g of pure gold: due with a nisab of 85 g
        const QStringList before = LabelTexts(window.get());
        // The grade-24 label is kept to show that a saved price is applied to the figures, not
        // only stored.
        const QString grade24 = window->findChild<QLabel*>("Label5")->text();
        QVERIFY(line(window.get(), "NisabLine")->text().startsWith("Zakah is due"));
        // WhenSettingsOpen must be armed before the action is triggered, because trigger blocks in
        // the dialog's event loop until a button closes it.
        const auto openSettings = [&](const char* button) {
            WhenSettingsOpen([button](QWidget* dialog) {
                dialog->findChild<QLineEdit*>("Edit1")->setText("60");
                dialog->findChild<QLineEdit*>("NisabEdit")->setText("90");
                dialog->findChild<QPushButton*>(button)->click();
            });
            window->findChild<QAction*>("Settings1")->trigger();
        };

        // Cancel must leave every label and the store exactly as they were, though fields were
        // edited.
        openSettings("Button2");  // Cancel
        QCOMPARE(LabelTexts(window.get()), before);
        QCOMPARE(config_->readStore(), WithValues(PriceDate(Utc(kNow.addDays(-3)))));

        // Saving a changed price stamps it with the clock's time, so the price line turns plain.
        // The nisab rises to 90 g, which puts 87.50 g below it, and 90 / 4.375 = 20.57 msqal.
        openSettings("Button1");  // Save Settings
        QVERIFY(log_->messages.isEmpty());
        const QStringList saved = LabelTexts(window.get());
        QVERIFY(saved != before);
        QVERIFY(window->findChild<QLabel*>("Label5")->text() != grade24);
        QCOMPARE(line(window.get(), "GoldPriceLine")->text(),
                 QStringLiteral("Gold price of 17 Dec 2026"));
        QCOMPARE(line(window.get(), "NisabLine")->text(),
                 QStringLiteral("Below the nisab: no zakah is due on 20 msqal of grade 21 (87.50 "
                                "g of pure gold; the nisab is 90.00 g, 20.57 msqal of grade 21)."));
        // Refresh after the save must find nothing left to change.
        window->findChild<QPushButton*>("Button3")->click();  // Refresh: nothing more to change
        QCOMPARE(LabelTexts(window.get()), saved);
    }

    // The Hijri date beside the start follows the spin box: around the start of Rajab 1448
    // (Friday 11 December 2026 in the tabular calendar), +N shows the month N days earlier.
    void settingsShowTheHijriDateShifted_data() {
        // Rows give a Gregorian date, a shift and the Hijri text expected beside the start. A
        // shift of +N on the date N days before 11 December still reads 1 Rajab 1448.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("adjust");
        QTest::addColumn<QString>("hijri");
        QTest::newRow("tabular") << QDate(2026, 12, 11) << 0 << "1 Rajab 1448";
        QTest::newRow("+1") << QDate(2026, 12, 10) << 1 << "1 Rajab 1448";
        QTest::newRow("+2") << QDate(2026, 12, 9) << 2 << "1 Rajab 1448";
        QTest::newRow("-1") << QDate(2026, 12, 12) << -1 << "1 Rajab 1448";
        QTest::newRow("-2") << QDate(2026, 12, 13) << -2 << "1 Rajab 1448";
        // With +1 on 11 December itself, the shifted calendar is a day ahead and reads 2 Rajab.
        QTest::newRow("+1 a day later") << QDate(2026, 12, 11) << 1 << "2 Rajab 1448";
    }

    // The dialog is never shown here, yet the Hijri label follows both the date and the spin box.
    // QSpinBox::setValue clamps to the range, so 3 is held at 2.
    void settingsShowTheHijriDateShifted() {
        QFETCH(QDate, date);
        QFETCH(int, adjust);
        QFETCH(QString, hijri);
        config_->writeStore(myrtavo::test::DefaultStoreText());
        std::unique_ptr<QWidget> dialog(ui::New<ui::SettingsDialog>(nullptr));
        auto* spin = dialog->findChild<QSpinBox*>("HijriAdjustSpin");
        QCOMPARE(spin->value(), 0);
        QCOMPARE(spin->minimum(), -2);
        QCOMPARE(spin->maximum(), 2);
        dialog->findChild<QWidget*>("HawlCheck")->setProperty("checked", true);
        dialog->findChild<QWidget*>("HawlDate")->setProperty("date", date);
        spin->setValue(adjust);
        QCOMPARE(dialog->findChild<QLabel*>("HawlHijri")->text(), hijri);
        spin->setValue(3);  // beyond the range: held at its end
        QCOMPARE(spin->value(), 2);
    }

    // Save stores the shift and the worn-jewellery choice, only when changed; Cancel stores
    // nothing; opened again the dialog shows what is stored.
    void settingsStoreHijriAdjustAndWornJewellery() {
        // Worn jewellery starts as counted, and both choices carry a non-empty explanatory note.
        config_->writeStore(myrtavo::test::DefaultStoreText());
        std::unique_ptr<QWidget> dialog(ui::New<ui::SettingsDialog>(nullptr));
        auto spin = [&] { return dialog->findChild<QSpinBox*>("HijriAdjustSpin"); };
        auto radio = [&](const char* name) { return dialog->findChild<QRadioButton*>(name); };
        QVERIFY(radio("WornCounted")->isChecked());
        QVERIFY(!radio("WornExempt")->isChecked());
        QVERIFY(!dialog->findChild<QLabel*>("WornCountedNote")->text().isEmpty());
        QVERIFY(!dialog->findChild<QLabel*>("WornExemptNote")->text().isEmpty());

        // Unchanged: neither is written.
        dialog->findChild<QPushButton*>("Button1")->click();
        // A save with the shift and the jewellery choice at their defaults writes neither key.
        QVERIFY(!config_->readStore().contains("HijriAdjust"));
        QVERIFY(!config_->readStore().contains("WornJewellery"));
        const QByteArray saved = config_->readStore();

        // Changes followed by Cancel leave the saved bytes unchanged.
        dialog.reset(ui::New<ui::SettingsDialog>(nullptr));
        dialog->show();
        spin()->setValue(-1);
        radio("WornExempt")->click();
        dialog->findChild<QPushButton*>("Button2")->click();  // Cancel
        QCOMPARE(config_->readStore(), saved);

        // The two values are written together and in this order, and the save raises no message.
        dialog.reset(ui::New<ui::SettingsDialog>(nullptr));
        spin()->setValue(-1);
        radio("WornExempt")->click();
        dialog->findChild<QPushButton*>("Button1")->click();
        QVERIFY(log_->messages.isEmpty());
        QByteArray stored = config_->readStore();
        QVERIFY(stored.contains("\"HijriAdjust\"=\"-1\"\n\"WornJewellery\"=\"exempt\"\n"));

        // A new dialog shows what is stored, and changing both again rewrites both keys.
        dialog.reset(ui::New<ui::SettingsDialog>(nullptr));
        QCOMPARE(spin()->value(), -1);
        QVERIFY(radio("WornExempt")->isChecked());
        spin()->setValue(2);
        radio("WornCounted")->click();
        dialog->findChild<QPushButton*>("Button1")->click();
        stored = config_->readStore();
        QVERIFY(stored.contains("\"HijriAdjust\"=\"2\"\n\"WornJewellery\"=\"counted\"\n"));

        // Stored values that cannot be used show the defaults, which Save puts in their place.
        config_->writeStore(WithValues("\"HijriAdjust\"=\"9\"\n\"WornJewellery\"=\"x\"\n"));
        // A stored shift of 9 and an unknown choice open as 0 and counted. Saving then writes
        // those defaults over the stored values.
        dialog.reset(ui::New<ui::SettingsDialog>(nullptr));
        QCOMPARE(spin()->value(), 0);
        QVERIFY(radio("WornCounted")->isChecked());
        dialog->findChild<QPushButton*>("Button1")->click();
        stored = config_->readStore();
        QVERIFY(stored.contains("\"HijriAdjust\"=\"0\"\n"));
        QVERIFY(stored.contains("\"WornJewellery\"=\"counted\"\n"));
    }

    // The comma is the decimal separator in this test, so the dialog shows and accepts "87,48".
    // The store keeps "87.48" with a dot. Setting the price to 60 stamps GoldPriceDate with the
    // clock's time in UTC. The start 2025-12-27 reads 7 Rajab 1447, matching the due date of 7
    // Rajab 1448 in the zakah-year rows.
    void settingsStoreTheZakahFieldsAndThePriceDate() {
        ui::SetCurrentFormat(myrtavo::MakeFormatSettings(",", "."));
        config_->writeStore(myrtavo::test::DefaultStoreText());
        std::unique_ptr<QWidget> dialog(ui::New<ui::SettingsDialog>(nullptr));
        QCOMPARE(dialog->findChild<QLineEdit*>("NisabEdit")->text(), QStringLiteral("85"));
        dialog->findChild<QLineEdit*>("Edit1")->setText("60");
        dialog->findChild<QLineEdit*>("NisabEdit")->setText("87,48");
        dialog->findChild<QWidget*>("HawlCheck")->setProperty("checked", true);
        dialog->findChild<QWidget*>("HawlDate")->setProperty("date", QDate(2025, 12, 27));
        QCOMPARE(dialog->findChild<QLabel*>("HawlHijri")->text(), QStringLiteral("7 Rajab 1447"));
        dialog->findChild<QPushButton*>("Button1")->click();
        QVERIFY(log_->messages.isEmpty());
        const QByteArray stored = config_->readStore();
        QVERIFY(stored.contains("\"goldprice\"=\"60\"\n"));
        QVERIFY(stored.contains("\"GoldPriceDate\"=\"" + Utc(kNow).toLatin1() + "\"\n"));
        QVERIFY(stored.contains("\"NisabGrams\"=\"87.48\"\n\"HawlStart\"=\"2025-12-27\"\n"));

        // Opened again: the fields show what is stored; saving the same price keeps its date.
        ui::SetClock([] { return kNow.addDays(2); });
        // Two days later, a save with nothing changed must leave the store identical. In
        // particular, the price date is not moved to the new clock.
        dialog.reset(ui::New<ui::SettingsDialog>(nullptr));
        QCOMPARE(dialog->findChild<QLineEdit*>("NisabEdit")->text(), QStringLiteral("87,48"));
        QCOMPARE(dialog->findChild<QWidget*>("HawlDate")->property("date").toDate(),
                 QDate(2025, 12, 27));
        dialog->findChild<QPushButton*>("Button1")->click();
        QCOMPARE(config_->readStore(), stored);

        // Cleared: an empty start, which shows no zakah-year line.
        dialog.reset(ui::New<ui::SettingsDialog>(nullptr));
        // Unchecking stores HawlStart as empty text. The main window reads an empty start as no
        // zakah-year line.
        dialog->findChild<QWidget*>("HawlCheck")->setProperty("checked", false);
        dialog->findChild<QPushButton*>("Button1")->click();
        QVERIFY(config_->readStore().contains("\"HawlStart\"=\"\"\n"));
    }
};

// Builds the QApplication and runs every private slot, with each data row wrapped in init and
// cleanup.
QTEST_MAIN(TestZakahStatus)
#include "tst_zakah_status.moc"
