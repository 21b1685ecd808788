// The zakah years window over a real settings file and a real database in temporary folders:
// closing a year, payments typed right and wrong, the CSV and PDF files, the Arabic window, and a
// database that cannot be used.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <memory>

#ifdef MYRTAVO_PRINT_MODULE
#include <dlfcn.h>
#endif

#include "core/ledger/database.h"
#include "tests/support/store_values.h"
#include "tests/support/window_support.h"
#include "ui/MainWindow.h"
#include "ui/OpenWindow.h"
#include "ui/ZakahYearsWindow.h"
#include "ui/layout/follow_language.h"
#include "ui/style/carbon_style.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"

using myrtavo::HoldingItem;
using myrtavo::LedgerDatabase;
using myrtavo::MakeHoldingItem;
using myrtavo::MessageKind;
using myrtavo::Statement;
using myrtavo::ui::Digits;
using myrtavo::ui::Language;
using myrtavo::ui::ZakahYearsWindow;
namespace ui = myrtavo::ui;
namespace test = myrtavo::test;
Q_DECLARE_METATYPE(myrtavo::ui::Language)

namespace {

// Thursday 17 December 2026, 12:00 local time.
const QDateTime kNow(QDate(2026, 12, 17), QTime(12, 0));

// Round figures: 60 $ a gram, no addition, a msqal of 5 g, a dollar of 1500 dinars, grade 21.
QByteArray Store(const std::string& worn) {
    test::StoreValues values = test::StoreValues::Defaults();
    values.Text("goldprice", "60").Text("addition", "0").Text("dolarprice", "1500");
    values.Text("GoldPriceDate", "2026-12-16T09:00:00Z");
    if (!worn.empty()) values.Text("WornJewellery", worn);
    return QByteArray::fromStdString(values.FileText());
}

// 20 msqal of grade 24 kept (100 g pure), 32 g of grade 18 worn (24 g pure).
void AddItems(LedgerDatabase& database) {
    database.AddItems({MakeHoldingItem("Bars", "20", "msqal", "24", false),
                       MakeHoldingItem("Bracelet", "32", "g", "18", true)});
}

}  // namespace

class TestZakahYears : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;
    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<test::MessageLog> log_;
    std::unique_ptr<ZakahYearsWindow> window_;

    QString DatabaseFile() const { return data_->path() + "/myrtavo/myrtavo.db"; }

    // The window over a database with the two items and one year closed through it.
    void OpenWithYear(const std::string& worn = "") {
        config_->writeStore(Store(worn));
        {
            LedgerDatabase database;
            AddItems(database);
        }
        window_.reset(ui::New<ZakahYearsWindow>(nullptr));
        QVERIFY(window_->Created());
        window_->show();
        test::WhenModalAppears([](QWidget* modal) {
            QCOMPARE(modal->objectName(), QString("CloseYearDialog"));
            modal->findChild<QDateEdit*>("CloseYearDate")->setDate(QDate(2026, 12, 10));
        });
        test::Click(window_.get(), "CloseYear");
        QVERIFY2(window_->Selected().has_value(), qPrintable(log_->messages.value(0).text));
    }

  private slots:
    void initTestCase() {
        myrtavo::EnsureTahoma();
        ui::SetClock([] { return kNow; });
    }

    void init() {
        config_ = std::make_unique<test::TempConfig>();
        data_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
        log_ = std::make_unique<test::MessageLog>();
        ui::SetCurrentFormat(myrtavo::MakeFormatSettings(".", ","));
        ui::ApplyLanguage(Language::English, Digits::Arabic);
    }

    void cleanup() {
        window_.reset();
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        log_.reset();
        qunsetenv("XDG_DATA_HOME");
        data_.reset();
        config_.reset();
        QCOMPARE(test::LeftOverWindows(), QStringList());
    }

    void closeYear_data() {
        QTest::addColumn<QString>("worn");
        QTest::addColumn<QStringList>(
            "figures");  // pure, value $, value IQD, zakah g, msqal, $, IQD
        QTest::addColumn<bool>("braceletCounted");
        QTest::newRow("worn jewellery counted")
            << ""
            << QStringList{"124.00", "7440.00", "11160000", "3.10", "0.71", "186.00", "279000"}
            << true;
        QTest::newRow("worn jewellery exempt")
            << "exempt"
            << QStringList{"100.00", "6000.00", "9000000", "2.50", "0.57", "150.00", "225000"}
            << false;
    }

    void closeYear() {
        QFETCH(QString, worn);
        QFETCH(QStringList, figures);
        QFETCH(bool, braceletCounted);
        OpenWithYear(worn.toStdString());
        QVERIFY2(log_->messages.isEmpty(), qPrintable(log_->messages.value(0).text));
        LedgerDatabase database;
        const std::vector<Statement> statements = database.Statements();
        QCOMPARE(statements.size(), std::size_t(1));
        const Statement s = *database.FindStatement(statements[0].id);
        QCOMPARE(s.day, std::string("2026-12-10"));
        QCOMPARE(s.dayHijri, std::string("1448-6-29"));
        QCOMPARE(s.goldPriceDate, std::string("2026-12-16T09:00:00Z"));
        QCOMPARE(s.closedAt, kNow.toUTC().toString(Qt::ISODate).toStdString());
        QCOMPARE(s.prices.goldprice, 60.0);
        QCOMPARE(s.items.size(), std::size_t(2));
        QCOMPARE(s.items[1].counted, braceletCounted);
        QVERIFY(s.total.due);
        const auto figure = [](double value) {
            return QString::fromStdString(myrtavo::FormatFloat("0.00", value, {".", ""}));
        };
        const auto whole = [](double value) {
            return QString::fromStdString(myrtavo::FormatFloat("0", value, {".", ""}));
        };
        const myrtavo::HoldingsTotal& t = s.total;
        QCOMPARE((QStringList{figure(t.pure), figure(t.valueUsd), whole(t.valueIqd),
                              figure(t.zakahGrams), figure(t.zakahMsqal), figure(t.zakahUsd),
                              whole(t.zakahIqd)}),
                 figures);
        // The list and the page show the same figures.
        auto* list = window_->findChild<QTableWidget*>("StatementList");
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 2)->text(), figures[0]);
        QCOMPARE(list->item(0, 4)->text(), figures[5]);
        QCOMPARE(list->item(0, 5)->text(), figures[6]);
        const QString page = window_->findChild<QTextBrowser*>("StatementView")->toPlainText();
        for (const QString& shown : figures) QVERIFY2(page.contains(shown), qPrintable(shown));

        // Frozen: neither a new item nor a new price changes the statement closed.
        database.AddItem(MakeHoldingItem("Coin", "1", "lira", "22", false));
        config_->writeStore(Store("exempt").replace("\"60\"", "\"99\""));
        QCOMPARE(*database.FindStatement(s.id), s);
    }

    // A second statement for a day already closed is made only when the user says so.
    void secondCloseOfADayIsAsked() {
        OpenWithYear();
        LedgerDatabase database;
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            test::WhenModalAppears([answer](QWidget* modal) {
                modal->findChild<QDateEdit*>("CloseYearDate")->setDate(QDate(2026, 12, 10));
                test::AnswerNextBox(answer);
            });
            test::Click(window_.get(), "CloseYear");
            QCOMPARE(database.Statements().size(), std::size_t(answer == QMessageBox::Yes ? 2 : 1));
        }
        // Another day is closed without a question.
        test::WhenModalAppears([](QWidget* modal) {
            modal->findChild<QDateEdit*>("CloseYearDate")->setDate(QDate(2026, 12, 11));
        });
        test::Click(window_.get(), "CloseYear");
        QCOMPARE(database.Statements().size(), std::size_t(3));
        QVERIFY2(log_->messages.isEmpty(), qPrintable(log_->messages.value(0).text));
    }

    void payment_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // empty: refused
        QTest::addColumn<QString>("message");
        const QString rule =
            "The amount must be a number more than zero, with \".\" before any "
            "decimals, not '%1'";
        QTest::newRow("western digits") << "40"
                                        << "40"
                                        << "";
        QTest::newRow("arabic digits and separator") << "١٢٫٥"
                                                     << "12.5"
                                                     << "";
        QTest::newRow("letters") << "abc"
                                 << "" << rule.arg("abc");
        QTest::newRow("zero") << "0"
                              << "" << rule.arg("0");
        QTest::newRow("negative") << "-5"
                                  << "" << rule.arg("-5");
        QTest::newRow("grouping") << "1,000"
                                  << "" << rule.arg("1,000");
        QTest::newRow("empty") << ""
                               << "" << rule.arg("");
    }

    void payment() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        OpenWithYear();
        const bool recorded = window_->RecordPayment(typed, "usd", QDate(2026, 12, 12), "Cash");
        QCOMPARE(recorded, !stored.isEmpty());
        LedgerDatabase database;
        const Statement s = *database.FindStatement(window_->Selected()->id);
        if (stored.isEmpty()) {
            QCOMPARE(s.payments.size(), std::size_t(0));
            QCOMPARE(log_->messages.size(), 1);
            QCOMPARE(log_->messages[0].kind, MessageKind::Error);
            QCOMPARE(log_->messages[0].text, message);
        } else {
            QCOMPARE(s.payments.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(s.payments[0].amountText), stored);
            QCOMPARE(s.payments[0].paidOn, std::string("2026-12-12"));
            QVERIFY(log_->messages.isEmpty());
            QCOMPARE(window_->findChild<QTableWidget*>("StatementList")->item(0, 6)->text(),
                     stored == "40" ? QString("40.00 $") : QString("12.50 $"));
        }
    }

    // The payment dialog, answered as a user would: a refused amount brings it back with what
    // was typed, told why; the amount corrected, the payment is stored once.
    void paymentThroughDialog() {
        OpenWithYear();
        QString typedAgain;
        test::WhenModalAppears([&typedAgain](QWidget* modal) {
            QCOMPARE(modal->objectName(), QString("PaymentDialog"));
            modal->findChild<QLineEdit*>("PaymentAmount")->setText("25,5");
            modal->findChild<QComboBox*>("PaymentCurrency")->setCurrentIndex(0);
            modal->findChild<QLineEdit*>("PaymentNote")->setText("To the fund");
            test::WhenModalAppears([&typedAgain](QWidget* again) {
                auto* amount = again->findChild<QLineEdit*>("PaymentAmount");
                typedAgain = amount->text();
                amount->setText("25.5");
            });
        });
        test::Click(window_.get(), "RecordPayment");
        QCOMPARE(typedAgain, QString("25,5"));
        QCOMPARE(log_->messages.size(), 1);
        QVERIFY(log_->messages[0].text.endsWith("not '25,5'"));
        LedgerDatabase database;
        const Statement s = *database.FindStatement(window_->Selected()->id);
        QCOMPARE(s.payments.size(), std::size_t(1));
        QCOMPARE(s.payments[0].amountText, std::string("25.5"));
        QCOMPARE(s.payments[0].currency, std::string("usd"));
        QCOMPARE(s.payments[0].note, std::string("To the fund"));
        QCOMPARE(s.payments[0].paidOn, std::string("2026-12-17"));
    }

    void exportCsv() {
        OpenWithYear();
        window_->RecordPayment("10", "usd", QDate(2026, 12, 11), "=SUM(A1)");
        const QString file = data_->path() + "/year.csv";
        QVERIFY(window_->ExportCsv(file));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        LedgerDatabase database;
        QCOMPARE(written.readAll().toStdString(),
                 myrtavo::StatementCsv(*database.FindStatement(window_->Selected()->id)));
        // A folder that does not exist: told, nothing written.
        QVERIFY(!window_->ExportCsv(data_->path() + "/none/year.csv"));
        QCOMPARE(log_->messages.size(), 1);
        QVERIFY(log_->messages[0].text.contains(data_->path() + "/none/year.csv"));
    }

    void pdf_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("Arabic") << Language::Arabic;
    }

    void pdf() {
        QFETCH(Language, language);
        ui::ApplyLanguage(language, Digits::Arabic);
        OpenWithYear();
        QCOMPARE(window_->isRightToLeft(), language == Language::Arabic);
        const QString title = language == Language::Arabic ? "سنوات الزكاة" : "Zakah years";
        QCOMPARE(window_->windowTitle(), title);
        const QString file = data_->path() + "/year.pdf";
        QVERIFY(window_->SavePdf(file));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY2(bytes.size() > 5000, qPrintable(QString::number(bytes.size())));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        // Arabic letters in the program's Arabic font.
        if (language == Language::Arabic) QVERIFY(bytes.contains("NotoSansArabicUI"));
    }

#ifdef MYRTAVO_PRINT_MODULE
    // Print shows the print dialog over the window; Qt's printing library is loaded for it, not
    // before.
    void printShowsThePrintDialog() {
        const auto printingLoaded = [] {
            void* library = dlopen("libQt6PrintSupport.so.6", RTLD_NOW | RTLD_NOLOAD);
            if (library) dlclose(library);
            return library != nullptr;
        };
        OpenWithYear();
        QVERIFY(!printingLoaded());
        auto* print = window_->findChild<QPushButton*>("Print");
        QVERIFY(print);
        QString shown;
        QWidget* owner = nullptr;
        test::WhenModalAppears([&](QWidget* modal) {
            shown = QString::fromLatin1(modal->metaObject()->className());
            owner = modal->parentWidget();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        print->click();
        QCOMPARE(shown, QStringLiteral("QPrintDialog"));
        QCOMPARE(owner, window_.get());
        QVERIFY(printingLoaded());
    }
#endif

    // The main window's menu item opens the window, modal, and the database only then.
    void openedFromTheMainWindow() {
        config_->writeStore(Store(""));
        std::unique_ptr<ui::MainWindow> main(ui::New<ui::MainWindow>(nullptr));
        main->show();
        QVERIFY(!QFile::exists(DatabaseFile()));
        QString opened;
        test::WhenModalAppears([&opened](QWidget* modal) { opened = modal->objectName(); });
        main->findChild<QAction*>("ZakahYears1")->trigger();
        QCOMPARE(opened, QString("ZakahYearsWindow"));
        QVERIFY(QFile::exists(DatabaseFile()));
    }

    // A file that is no database: told by name, the window never opens, the file kept as it was.
    void unusableDatabase() {
        config_->writeStore(Store(""));
        QVERIFY(QDir().mkpath(data_->path() + "/myrtavo"));
        const QByteArray junk = "not a database, but someone's notes\n";
        {
            QFile file(DatabaseFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(junk);
        }
        window_.reset(ui::New<ZakahYearsWindow>(nullptr));
        QVERIFY(!window_->Created());
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Error);
        QVERIFY2(log_->messages[0].text.contains(DatabaseFile()),
                 qPrintable(log_->messages[0].text));
        QFile file(DatabaseFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), junk);
    }
};

QTEST_MAIN(TestZakahYears)
#include "tst_zakah_years.moc"
