// The zakah additions of the windows: the nisab, zakah-year and gold-price lines of the main
// window, and the settings dialog's zakah fields and price date, over a real store and a fixed
// clock.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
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

QByteArray WithValues(const QByteArray& extra) {
    QByteArray store = myrtavo::test::DefaultStoreText();
    store.chop(1);  // the blank line that ends the key
    return store + extra + "\n";
}

QString Utc(const QDateTime& local) {
    return local.toUTC().toString(Qt::ISODate);
}

}  // namespace

class TestZakahStatus : public QObject {
    Q_OBJECT

    std::unique_ptr<myrtavo::test::TempConfig> config_;
    std::unique_ptr<myrtavo::test::MessageLog> log_;

    QLabel* line(QWidget* window, const char* name) { return window->findChild<QLabel*>(name); }
    bool warning(QLabel* label) { return label->styleSheet().contains("#ff6b6b"); }

    void calculate(QWidget* window, const QString& amount) {
        window->findChild<QLineEdit*>("Edit1")->setText(amount);
        window->findChild<QPushButton*>("Button2")->click();
    }

  private slots:
    void init() {
        config_ = std::make_unique<myrtavo::test::TempConfig>();
        log_ = std::make_unique<myrtavo::test::MessageLog>();
        ui::SetCurrentFormat(myrtavo::MakeFormatSettings(".", ","));
        ui::SetClock([] { return kNow; });
    }

    void cleanup() {
        ui::SetClock(nullptr);
        log_.reset();
        config_.reset();
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window leaked");
    }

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
        QTest::newRow("custom nisab") << QByteArray("\"NisabGrams\"=\"40\"\n") << "10"
                                      << "Zakah is due: 10 msqal of grade 21 hold 43.75 g of pure "
                                         "gold; the nisab is 40.00 g (9.14 msqal of grade 21).";
        QTest::newRow("nisab junk")
            << QByteArray("\"NisabGrams\"=\"junk\"\n") << "100"
            << "The nisab cannot be checked: 'junk' is not a valid floating point value";
        QTest::newRow("zakah fails: no line") << QByteArray() << "abc" << QString();
    }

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

    void zakahYearLine_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("warning");
        QTest::newRow("none stored") << QByteArray() << QString() << false;
        QTest::newRow("cleared") << QByteArray("\"HawlStart\"=\"\"\n") << QString() << false;
        QTest::newRow("due today")
            << QByteArray("\"HawlStart\"=\"2025-12-27\"\n")
            << "Zakah year: due on 7 Rajab 1448 (17 Dec 2026), today" << true;
        QTest::newRow("ten days: warning")
            << QByteArray("\"HawlStart\"=\"2026-01-06\"\n")
            << "Zakah year: due on 17 Rajab 1448 (27 Dec 2026), in 10 days" << true;
        QTest::newRow("eleven days: plain")
            << QByteArray("\"HawlStart\"=\"2026-01-07\"\n")
            << "Zakah year: due on 18 Rajab 1448 (28 Dec 2026), in 11 days" << false;
        QTest::newRow("not a date") << QByteArray("\"HawlStart\"=\"2026-02-30\"\n")
                                    << "Zakah year: the stored start date is not valid" << false;
        QTest::newRow("not a text") << QByteArray("\"HawlStart\"=dword:00000001\n")
                                    << "Zakah year: the stored start date is not valid" << false;
    }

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
        QTest::newRow("not a time") << QByteArray("\"GoldPriceDate\"=\"yesterday\"\n")
                                    << "Gold price: date unknown; update it in Settings" << true;
    }

    void goldPriceLine() {
        QFETCH(QByteArray, extra);
        QFETCH(QString, line);
        QFETCH(bool, warning);
        config_->writeStore(WithValues(extra));
        std::unique_ptr<ui::MainWindow> window(ui::New<ui::MainWindow>(nullptr));
        QCOMPARE(this->line(window.get(), "GoldPriceLine")->text(), line);
        QCOMPARE(this->warning(this->line(window.get(), "GoldPriceLine")), warning);
    }

    void settingsRefuseABadNisabAndSaveNothing_data() {
        QTest::addColumn<QString>("nisab");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-85";
        QTest::newRow("junk") << "eighty";
        QTest::newRow("empty") << "";
    }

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
                 QStringLiteral("The nisab must be a number of grams greater than zero, not '%1'. "
                                "Nothing was saved.")
                     .arg(nisab));
    }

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
        dialog.reset(ui::New<ui::SettingsDialog>(nullptr));
        QCOMPARE(dialog->findChild<QLineEdit*>("NisabEdit")->text(), QStringLiteral("87,48"));
        QCOMPARE(dialog->findChild<QWidget*>("HawlDate")->property("date").toDate(),
                 QDate(2025, 12, 27));
        dialog->findChild<QPushButton*>("Button1")->click();
        QCOMPARE(config_->readStore(), stored);

        // Cleared: an empty start, which shows no zakah-year line.
        dialog.reset(ui::New<ui::SettingsDialog>(nullptr));
        dialog->findChild<QWidget*>("HawlCheck")->setProperty("checked", false);
        dialog->findChild<QPushButton*>("Button1")->click();
        QVERIFY(config_->readStore().contains("\"HawlStart\"=\"\"\n"));
    }
};

QTEST_MAIN(TestZakahStatus)
#include "tst_zakah_status.moc"
