// The zakah years window over a real settings file and a real database in temporary folders:
// closing a year, payments typed right and wrong, the CSV and PDF files, the Arabic window and
// statement, the statement's pages, and a database that cannot be used.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QtTest>
#include <memory>

#ifdef MYRTAVO_PRINT_MODULE
#include <dlfcn.h>
#endif

#include "ledger/database/database.h"
#include "tests/support/store_values.h"
#include "tests/support/window_support.h"
#include "ui/MainWindow.h"
#include "ui/OpenWindow.h"
#include "ui/ZakahYearsWindow.h"
#include "ui/layout/follow_language.h"
#include "ui/statement_page.h"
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
using myrtavo::ui::StatementPage;
using myrtavo::ui::ZakahYearsWindow;
namespace ui = myrtavo::ui;
namespace test = myrtavo::test;
Q_DECLARE_METATYPE(myrtavo::ui::Language)
Q_DECLARE_METATYPE(myrtavo::ui::Digits)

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

// A statement of `items` items and `payments` payments, as closed and paid.
Statement LongStatement(int items, int payments) {
    Statement s;
    s.id = 1;
    s.day = "2026-12-17";
    s.dayHijri = "1448-7-7";
    s.closedAt = "2026-12-17T10:00:00Z";
    s.goldPriceDate = "2026-12-16T09:00:00Z";
    s.prices = {60, 0, 5, 7.216, 1500, 21, 85, myrtavo::WornJewellery::Counted};
    std::vector<HoldingItem> held;
    for (int i = 0; i < items; ++i) {
        HoldingItem item =
            MakeHoldingItem(i % 2 ? "سوار" : "Ring " + std::to_string(i), std::to_string(i + 1),
                            i % 2 ? "g" : "msqal", "21", i % 2 == 1);
        item.id = i + 1;
        held.push_back(item);
        s.items.push_back({item, true});
    }
    s.total = myrtavo::TotalOf(held, s.prices);
    for (int i = 0; i < payments; ++i) {
        s.payments.push_back(myrtavo::MakePayment(std::to_string(10 + i), i % 2 ? "iqd" : "usd",
                                                  "2026-12-20", "Fund"));
        s.payments.back().id = i + 1;
    }
    return s;
}

// A PDF writer as the statement's: A4, margins of 15 mm.
struct PdfPages {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QPdfWriter writer{&buffer};
    PdfPages() {
        buffer.open(QIODevice::WriteOnly);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }
};

// The block whose text is `text`; invalid when there is none.
QTextBlock BlockOf(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text() == text) return block;
    return {};
}

// The left edges of the cells of the table row that holds the block, in the order the table
// lists them, and the index of the block's own cell among them.
QList<qreal> RowLefts(const QTextDocument& document, const QTextBlock& block, int* own) {
    QTextCursor cursor(block);
    QTextTable* table = cursor.currentTable();
    if (!table) return {};
    const QTextTableCell cell = table->cellAt(cursor);
    *own = cell.column();
    QList<qreal> lefts;
    for (int column = 0; column < table->columns(); ++column) {
        const QTextBlock first = table->cellAt(cell.row(), column).firstCursorPosition().block();
        lefts << document.documentLayout()->blockBoundingRect(first).left();
    }
    return lefts;
}

// The text of the other cell of the two-column table row that holds `label`.
QString ValueBeside(const QTextDocument& document, const QString& label) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() != label) continue;
        QTextCursor cursor(block);
        QTextTable* table = cursor.currentTable();
        if (!table || table->columns() != 2) continue;
        const QTextTableCell cell = table->cellAt(cursor);
        return table->cellAt(cell.row(), 1 - cell.column()).firstCursorPosition().block().text();
    }
    return {};
}

int PageOf(qreal y, const QTextDocument& document) {
    return static_cast<int>(y / document.pageSize().height());
}

qreal BottomOfRow(const QTextDocument& document, QTextTable* table, int row) {
    qreal bottom = 0;
    for (int column = 0; column < table->columns(); ++column)
        bottom = std::max(
            bottom, document.documentLayout()
                        ->blockBoundingRect(table->cellAt(row, column).lastCursorPosition().block())
                        .bottom());
    return bottom;
}

// Where a paginated statement leaves a heading, or a table's row of column names, at the foot of
// a page apart from what follows it, or does not repeat the column names on the pages a table
// runs onto (a row of them is the table's header); empty when nowhere. Counts in `moved` the
// headings that start a page of their own.
QStringList LoneHeadings(const QTextDocument& document, const QStringList& columnNames,
                         int* moved) {
    QStringList lone;
    QTextFrame::iterator it = document.rootFrame()->begin();
    for (; !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            const int header = table->format().headerRowCount();
            for (int column = 0; column < table->columns(); ++column) {
                const QString text = table->cellAt(0, column).firstCursorPosition().block().text();
                if (header == 0 && columnNames.contains(text)) lone << "the row of " + text;
            }
            if (header > 0 && table->rows() > header &&
                PageOf(BottomOfRow(document, table, header - 1) - 1, document) !=
                    PageOf(BottomOfRow(document, table, header) - 1, document))
                lone << "the header row of a table";
            continue;
        }
        const QTextBlock heading = it.currentBlock();
        if (!heading.isValid() || heading.blockFormat().headingLevel() == 0) continue;
        if (heading.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ++*moved;
        // What it heads: the next paragraph with text, or the first row below the header of the
        // table after it.
        QTextFrame::iterator next = it;
        for (++next; !next.atEnd(); ++next) {
            if (auto* table = qobject_cast<QTextTable*>(next.currentFrame())) {
                const int row = std::min(table->format().headerRowCount(), table->rows() - 1);
                if (PageOf(document.documentLayout()->blockBoundingRect(heading).top(), document) !=
                    PageOf(BottomOfRow(document, table, row) - 1, document))
                    lone << heading.text();
                break;
            }
            const QTextBlock block = next.currentBlock();
            if (block.isValid() && !block.text().isEmpty()) {
                const auto* layout = document.documentLayout();
                if (PageOf(layout->blockBoundingRect(heading).top(), document) !=
                    PageOf(layout->blockBoundingRect(block).bottom() - 1, document))
                    lone << heading.text();
                break;
            }
        }
    }
    return lone;
}

}  // namespace

class TestZakahYears : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;
    std::unique_ptr<test::TempData> data_;
    std::unique_ptr<test::MessageLog> log_;
    std::unique_ptr<ZakahYearsWindow> window_;

    QString DatabaseFile() const { return data_->databaseFile(); }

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
        data_ = std::make_unique<test::TempData>();
        log_ = std::make_unique<test::MessageLog>();
        ui::SetCurrentFormat(myrtavo::MakeFormatSettings(".", ","));
        ui::ApplyLanguage(Language::English, Digits::Arabic);
    }

    void cleanup() {
        window_.reset();
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        log_.reset();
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
            << QStringList{"124.00", "7,440.00", "11,160,000", "3.10", "0.71", "186.00", "279,000"}
            << true;
        QTest::newRow("worn jewellery exempt")
            << "exempt"
            << QStringList{"100.00", "6,000.00", "9,000,000", "2.50", "0.57", "150.00", "225,000"}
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
        QCOMPARE(s.prices.goldPrice, 60.0);
        QCOMPARE(s.items.size(), std::size_t(2));
        QCOMPARE(s.items[1].counted, braceletCounted);
        QVERIFY(s.total.due);
        // The statement's figures, grouped by thousands.
        const auto figure = [](double value) {
            return QString::fromStdString(myrtavo::FormatFloat("#,##0.00", value, {".", ","}));
        };
        const auto whole = [](double value) {
            return QString::fromStdString(myrtavo::FormatFloat("#,##0", value, {".", ","}));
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

    // While years are listed one stays chosen, its statement shown: a click beside the rows, or
    // Ctrl with the chosen row, changes nothing. With none chosen the pane asks for one; it says
    // that no year was closed only when none was.
    void chosenYearStays_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("noneClosed");
        QTest::addColumn<QString>("chooseOne");
        QTest::newRow("English") << Language::English << "No zakah year has been closed yet."
                                 << "Choose a year to see its statement.";
        QTest::newRow("Arabic") << Language::Arabic << "لم يُقفل أي حول بعد."
                                << "اختر حولًا لعرض كشفه.";
    }
    void chosenYearStays() {
        QFETCH(Language, language);
        QFETCH(QString, noneClosed);
        QFETCH(QString, chooseOne);
        ui::ApplyLanguage(language, Digits::Arabic);
        config_->writeStore(Store(""));
        window_.reset(ui::New<ZakahYearsWindow>(nullptr));
        const auto pane = [this] {
            return window_->findChild<QTextBrowser*>("StatementView")->toPlainText();
        };
        QCOMPARE(pane(), noneClosed);

        OpenWithYear();
        auto* list = window_->findChild<QTableWidget*>("StatementList");
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        const QString statement = pane();
        QVERIFY(statement != noneClosed && statement != chooseOne && !statement.isEmpty());
        const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 4);
        QVERIFY(!list->indexAt(below).isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QVERIFY(window_->Selected().has_value());
        QCOMPARE(pane(), statement);
        const QPoint row = list->visualRect(list->model()->index(0, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row);
        QVERIFY(window_->Selected().has_value());
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(window_->Selected().has_value());
        QCOMPARE(pane(), statement);
        QVERIFY(window_->findChild<QPushButton*>("RecordPayment")->isEnabled());

        list->clearSelection();
        QVERIFY(!window_->Selected().has_value());
        QCOMPARE(pane(), chooseOne);
        QVERIFY(!window_->findChild<QPushButton*>("RecordPayment")->isEnabled());
        QVERIFY2(log_->messages.isEmpty(), qPrintable(log_->messages.value(0).text));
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

    // In Arabic the amount reads the separators shown, the grouping included, as the other fields
    // of the windows read them; a refused one is quoted as typed, between «», the decimal
    // separator named in Arabic.
    void paymentInArabic_data() {
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("decimal");  // the region's
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // empty: refused
        QTest::addColumn<QString>("paid");    // what the list shows paid, or the message
        const QString rule =
            "يجب أن يكون المبلغ عددًا أكبر من صفر، والفاصلة العشرية «٫» قبل "
            "الكسور، لا «%1».";
        QTest::newRow("Arabic grouping") << Digits::Arabic << "."
                                         << ","
                                         << "٥٠٬٠٠٠"
                                         << "50000"
                                         << "٥٠٬٠٠٠٫٠٠ $";
        QTest::newRow("Arabic region, Western digits") << Digits::Western << "٫"
                                                       << "٬"
                                                       << "1,250.5"
                                                       << "1250.5"
                                                       << "1,250.50 $";
        QTest::newRow("comma region, Western digits") << Digits::Western << ","
                                                      << "."
                                                      << "1.250,5"
                                                      << "1250.5"
                                                      << "1.250,50 $";
        QTest::newRow("refused, quoted as typed") << Digits::Arabic << "."
                                                  << ","
                                                  << "٥٠٬٠٠"
                                                  << "" << rule.arg("٥٠٬٠٠");
    }
    void paymentInArabic() {
        QFETCH(Digits, digits);
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, paid);
        ui::SetCurrentFormat(
            myrtavo::MakeFormatSettings(decimal.toStdString(), grouping.toStdString()));
        ui::ApplyLanguage(Language::Arabic, digits);
        OpenWithYear();
        const bool recorded = window_->RecordPayment(typed, "usd", QDate(2026, 12, 12), "");
        QCOMPARE(recorded, !stored.isEmpty());
        LedgerDatabase database;
        const Statement s = *database.FindStatement(window_->Selected()->id);
        if (stored.isEmpty()) {
            QCOMPARE(s.payments.size(), std::size_t(0));
            QCOMPARE(log_->messages.size(), 1);
            QString shown = log_->messages[0].text;
            shown.remove(
                QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]")));
            QCOMPARE(shown, paid);
        } else {
            QVERIFY(log_->messages.isEmpty());
            QCOMPARE(QString::fromStdString(s.payments[0].amountText), stored);
            const QString listed =
                window_->findChild<QTableWidget*>("StatementList")->item(0, 6)->text();
            QVERIFY2(listed.contains(paid), qPrintable(listed));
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

    // The CSV file in the interface language (figures, dates and times as in English).
    void exportCsv_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("English") << Language::English
                                 << QStringList{"Item,Description,Weight,Unit,Grade,Kind,Counted",
                                                "1,Bars,20,msqal,24,kept,yes",
                                                "2,Bracelet,32,g,18,worn,yes", "Zakah due,yes",
                                                "1,10,usd,2026-12-11,'=SUM(A1)"};
        QTest::newRow("Arabic") << Language::Arabic
                                << QStringList{"القطعة,الوصف,الوزن,الوحدة,العيار,النوع,تُحسب",
                                               "1,Bars,20,مثقال,24,ذهب مدّخر,نعم",
                                               "2,Bracelet,32,غم,18,حُليّ ملبوسة,نعم",
                                               "تجب الزكاة,نعم", "1,10,$,2026-12-11,'=SUM(A1)"};
    }

    void exportCsv() {
        QFETCH(Language, language);
        QFETCH(QStringList, lines);
        ui::ApplyLanguage(language, Digits::Arabic);
        OpenWithYear();
        window_->RecordPayment("10", "usd", QDate(2026, 12, 11), "=SUM(A1)");
        const QString file = data_->path() + "/year.csv";
        QVERIFY(window_->ExportCsv(file));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        LedgerDatabase database;
        QCOMPARE(
            bytes.toStdString(),
            myrtavo::StatementCsv(*database.FindStatement(window_->Selected()->id),
                                  language == Language::Arabic ? myrtavo::CsvLanguage::Arabic
                                                               : myrtavo::CsvLanguage::English));
        for (const QString& line : lines)
            QVERIFY2(bytes.contains(("\r\n" + line + "\r\n").toUtf8()), qPrintable(line));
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

    // In Arabic every table of the statement runs from the right, on screen and on paper: the
    // first column (a label, a description, the date of a payment) at the right end, its text
    // set from the right of its cell; in English from the left, as it always was.
    void tablesRunWithTheLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("paper");
        QTest::newRow("English, screen") << Language::English << false;
        QTest::newRow("English, paper") << Language::English << true;
        QTest::newRow("Arabic, screen") << Language::Arabic << false;
        QTest::newRow("Arabic, paper") << Language::Arabic << true;
    }

    void tablesRunWithTheLanguage() {
        QFETCH(Language, language);
        QFETCH(bool, paper);
        ui::ApplyLanguage(language, Digits::Arabic);
        OpenWithYear();
        QVERIFY(window_->RecordPayment("10", "usd", QDate(2026, 12, 12), "Cash"));
        QTextDocument* document = window_->findChild<QTextBrowser*>("StatementView")->document();
        QTextDocument printed;
        PdfPages pdf;
        if (paper) {
            StatementPage::Prepare(printed, *window_->Selected());
            StatementPage::Paginate(printed, pdf.writer);
            document = &printed;
        }
        const bool arabic = language == Language::Arabic;
        // The first cell of a row of each table: the column names of the items, an item, a
        // price, a figure of the total, the column names of the payments.
        for (const QString& first :
             {StatementPage::tr("Description"), QStringLiteral("\u2068Bars\u2069"),
              StatementPage::tr("Gold price (USD per gram)"), StatementPage::tr("Pure gold (g)"),
              StatementPage::tr("Date paid")}) {
            const QTextBlock block = BlockOf(*document, first);
            QVERIFY2(block.isValid(), qPrintable(first));
            int own = -1;
            const QList<qreal> lefts = RowLefts(*document, block, &own);
            QVERIFY2(lefts.size() > 1, qPrintable(first));
            const qreal end = arabic ? *std::max_element(lefts.begin(), lefts.end())
                                     : *std::min_element(lefts.begin(), lefts.end());
            QVERIFY2(lefts[own] == end, qPrintable(first));
            // Its text from the reading side of the cell.
            const QRectF text = block.layout()->lineAt(0).naturalTextRect();
            const qreal width = document->documentLayout()->blockBoundingRect(block).width();
            if (!block.blockFormat().alignment().testFlag(Qt::AlignHCenter))
                QVERIFY2(arabic ? text.right() > width - 1 : text.left() < 1, qPrintable(first));
        }
    }

    // Statements long enough to run onto a second and a third page: at each length the headings
    // and the tables' header rows fall somewhere else on a page. None stands at the foot of a
    // page apart from what it heads, and the PDF has the pages laid out, each numbered.
    void pagesKeepHeadingsWithTheirRows_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("Arabic") << Language::Arabic;
    }

    void pagesKeepHeadingsWithTheirRows() {
        QFETCH(Language, language);
        ui::ApplyLanguage(language, Digits::Arabic);
        int moved = 0;
        int mostPages = 0;
        for (int n = 0; n <= 60; ++n) {
            for (const auto& [items, payments] : {std::pair{n, 2}, std::pair{3, n}}) {
                const Statement statement = LongStatement(items, payments);
                QTextDocument document;
                PdfPages pdf;
                StatementPage::Prepare(document, statement);
                StatementPage::Paginate(document, pdf.writer);
                const QStringList lone = LoneHeadings(
                    document, {StatementPage::tr("Description"), StatementPage::tr("Date paid")},
                    &moved);
                QVERIFY2(lone.isEmpty(), qPrintable(QStringLiteral("%1 items, %2 payments: %3")
                                                        .arg(items)
                                                        .arg(payments)
                                                        .arg(lone.join(", "))));
                mostPages = std::max(mostPages, document.pageCount());
            }
        }
        // The lengths did put headings at the foot of a page, and the statement over pages.
        QVERIFY2(moved > 0, "no heading ever fell at the foot of a page");
        QVERIFY(mostPages >= 3);

        const Statement statement = LongStatement(40, 30);
        QTextDocument document;
        PdfPages pdf;
        StatementPage::Prepare(document, statement);
        StatementPage::Paginate(document, pdf.writer);
        const QByteArray bytes = StatementPage::Pdf(statement);
        static const QRegularExpression page(QStringLiteral("^/Type /Page$"),
                                             QRegularExpression::MultilineOption);
        QCOMPARE(QString::fromLatin1(bytes).count(page), document.pageCount());
        QVERIFY(document.pageCount() >= 3);
    }

    // No English is left in the Arabic statement but what the user typed: times "بتوقيت غرينتش",
    // the kinds, units and whether zakah is due in the words of the Arabic interface. The English
    // statement reads as it always did.
    void statementWording_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("dueLabel");
        QTest::addColumn<QString>("due");
        QTest::newRow("English") << Language::English
                                 << QStringList{"Date of the gold price (UTC)",
                                                "Closed at ",
                                                " (UTC)",
                                                "worn",
                                                "kept",
                                                "msqal",
                                                "g",
                                                "Worn jewellery"}
                                 << "Zakah is due"
                                 << "yes";
        QTest::newRow("Arabic") << Language::Arabic
                                << QStringList{"تاريخ سعر الذهب (بتوقيت غرينتش)",
                                               "أُقفل في ",
                                               " بتوقيت غرينتش",
                                               "حُليّ ملبوسة",
                                               "ذهب مدّخر",
                                               "مثقال",
                                               "غم",
                                               "الحُليّ الملبوسة"}
                                << "الزكاة"
                                << "واجبة";
    }

    void statementWording() {
        QFETCH(Language, language);
        QFETCH(QStringList, words);
        QFETCH(QString, dueLabel);
        QFETCH(QString, due);
        ui::ApplyLanguage(language, Digits::Arabic);
        OpenWithYear();
        QVERIFY(window_->RecordPayment("10", "usd", QDate(2026, 12, 12), "Cash"));
        QTextDocument printed;
        StatementPage::Prepare(printed, *window_->Selected());
        const QString screen = window_->findChild<QTextBrowser*>("StatementView")->toPlainText();
        QCOMPARE(printed.toPlainText(), screen);
        for (const QString& word : words) QVERIFY2(screen.contains(word), qPrintable(word));
        QCOMPARE(ValueBeside(printed, dueLabel), due);
        if (language == Language::Arabic) {
            // What the user typed stands isolated between U+2068 and U+2069.
            QString rest = screen;
            rest.remove(QRegularExpression(QStringLiteral("\u2068[^\u2069]*\u2069")));
            const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
            QVERIFY2(!rest.contains(latin), qPrintable(latin.match(rest).captured()));
        }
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
