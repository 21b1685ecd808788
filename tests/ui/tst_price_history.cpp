// The price history window over a real database and settings file in temporary folders: the
// table and the plot show the stored rows with the main window's msqal prices, a bad price or CSV
// file stores nothing and says why, a database that cannot be opened keeps the window closed, and
// the Arabic window reads right to left with Arabic-Indic digits.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ledger/database/database.h"
#include "ledger/price_history.h"
#include "tests/support/window_support.h"
#include "ui/OpenWindow.h"
#include "ui/PriceHistoryWindow.h"
#include "ui/layout/follow_language.h"
#include "ui/plot/price_history_plot.h"

using namespace myrtavo;
// Checks the price history window against a real ledger database and settings store kept in
// temporary folders that are made fresh for each test. Helpers write rows through their own
// LedgerDatabase objects and read back the table's text and the plot's points, so each check
// compares what the window shows with what is actually stored. Each test opens the window through
// NewShown and watches any message boxes with test::MessageLog. Tests that change the language
// rely on init and cleanup to put English back, so one test's language never leaks into the next.
// The macro lets ui::Language be a column in the data-driven tests.
Q_DECLARE_METATYPE(myrtavo::ui::Language)

namespace {

// Two days' prices, stored as the command line or another window would.
void StoreTwoPrices() {
    // Uses its own database object rather than the window's, so rows stored here are already there
    // when a window opens afterwards.
    LedgerDatabase database;
    database.AddPrice(MakePriceRow("2026-01-10", "52", "1310", "0.35"));
    database.AddPrice(MakePriceRow("2026-02-10", "60", "1320", "0.5"));
}

// Counts rows through a separate database object, so the result reflects what was written rather
// than what the window's table holds.
size_t StoredRows() {
    LedgerDatabase database;
    return database.Prices().size();
}

// Collects the display text of every column in one row; column 4 holds the computed msqal price.
QStringList RowTexts(QWidget* window, int row) {
    auto* model = window->findChild<QTableView*>("Table")->model();
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Returns null if the window has no child named "Plot", which would make later dereferences fail.
ui::PriceHistoryPlot* Plot(QWidget* window) {
    return window->findChild<ui::PriceHistoryPlot*>("Plot");
}

}  // namespace

class TestPriceHistory : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;
    std::unique_ptr<test::TempData> data_;

    // Builds the window without a parent and shows it; the returned pointer owns the dialog, so it
    // is destroyed when the test function returns.
    std::unique_ptr<QDialog> NewShown() {
        return test::Shown(ui::New<ui::PriceHistoryWindow>(nullptr));
    }

  private slots:
    // Runs before every test function and every data row: English is applied first, then the
    // settings store is written before the data folder is created.
    void init() {
        ui::ApplyLanguage(ui::Language::English, ui::Digits::Arabic);
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
        data_ = std::make_unique<test::TempData>();
    }
    // Checks that no window outlives the test before removing the temporary folders, and puts the
    // language back for tests that switched to Arabic.
    void cleanup() {
        ui::ApplyLanguage(ui::Language::English, ui::Digits::Arabic);
        QCOMPARE(test::LeftOverWindows(), QStringList());
        data_.reset();
        config_.reset();
    }

    void tableAndPlotShowTheStoredRows() {
        StoreTwoPrices();
        test::MessageLog log;
        auto window = NewShown();
        QCOMPARE(window->objectName(), QStringLiteral("PriceHistoryWindow"));
        QCOMPARE(window->findChild<QTableView*>("Table")->model()->rowCount(), 2);
        // the msqal of grade 21 as the main window works it out: 227.81 $ with these values
        QCOMPARE(RowTexts(window.get(), 0),
                 QStringList({"10 Jan 2026", "52", "1310", "0.35", "227.81"}));
        QCOMPARE(RowTexts(window.get(), 1),
                 QStringList({"10 Feb 2026", "60", "1320", "0.5", "262.94"}));
        QCOMPARE(Plot(window.get())->Points().size(), size_t{2});
        // The plot keeps the unrounded value 227.80625, while the table rounds it to 227.81 for
        // display.
        QCOMPARE(Plot(window.get())->Points()[0].value, 227.80625);

        // Index 0 of the grade box and index 1 of the currency box are 24 and dinars, as the
        // trailing comments say.
        window->findChild<QComboBox*>("Grade")->setCurrentIndex(0);         // 24
        window->findChild<QComboBox*>("Currency")->setCurrentIndex(1);      // dinars
        // 260.35 × 1310 = 341058.5, which the table shows rounded to a whole number with a group
        // separator, while the plot keeps 341058.5.
        QCOMPARE(RowTexts(window.get(), 0)[4], QStringLiteral("341,059"));  // 260.35 x 1310
        QCOMPARE(Plot(window.get())->Points()[0].value, 341058.5);
        QVERIFY(log.messages.isEmpty());
    }

    // Each row has one bad field; the expected text quotes the rejected value, except for the
    // empty addition, where there is nothing to quote.
    void badPriceStoresNothingAndSaysWhy_data() {
        QTest::addColumn<QString>("gold");
        QTest::addColumn<QString>("dollar");
        QTest::addColumn<QString>("addition");
        QTest::addColumn<QString>("says");
        QTest::newRow("gold not a number") << "abc"
                                           << "1310"
                                           << "0.35"
                                           << "The gold price is not a valid number: 'abc'";
        QTest::newRow("negative dollar") << "52"
                                         << "-5"
                                         << "0.35"
                                         << "The dollar price must not be negative: '-5'";
        QTest::newRow("empty addition") << "52"
                                        << "1310"
                                        << ""
                                        << "The addition per msqal is not a valid number";
    }

    void badPriceStoresNothingAndSaysWhy() {
        QFETCH(QString, gold);
        QFETCH(QString, dollar);
        QFETCH(QString, addition);
        QFETCH(QString, says);
        test::MessageLog log;
        auto window = NewShown();
        // typed into the window's own dialog and added
        test::WhenModalAppears([&](QWidget* dialog) {
            test::SetText(dialog, "GoldPrice", gold);
            test::SetText(dialog, "DollarPrice", dollar);
            test::SetText(dialog, "Addition", addition);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        test::Click(window.get(), "AddButton");
        QCOMPARE(log.messages.size(), 1);
        QVERIFY2(log.messages[0].text.contains(says), qPrintable(log.messages[0].text));
        QVERIFY(log.messages[0].text.endsWith("Nothing was saved."));
        // The store is read independently of the window, so a row that was saved but not shown
        // would still be caught here.
        QCOMPARE(StoredRows(), size_t{0});
        QCOMPARE(window->findChild<QTableView*>("Table")->model()->rowCount(), 0);
    }

    void goodPriceIsStoredAndShown() {
        test::MessageLog log;
        auto window = NewShown();
        auto* history = static_cast<ui::PriceHistoryWindow*>(window.get());
        // "1,310" with a group separator is accepted and stored as 1310.
        QVERIFY(history->AddPrice(QDate(2026, 3, 1), "61.5", "1,310", "0.35"));
        QVERIFY(log.messages.isEmpty());
        QCOMPARE(StoredRows(), size_t{1});
        // Only the four typed columns are compared; the computed msqal column is skipped.
        QCOMPARE(RowTexts(window.get(), 0).mid(0, 4),
                 QStringList({"1 Mar 2026", "61.5", "1310", "0.35"}));
    }

    void badCsvLineImportsNothingAndNamesTheLine_data() {
        QTest::addColumn<bool>("arabic");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("English") << false
                                 << QStringList{
                                        "line 3: the gold price must be a number of "
                                        "digits with \".\" before any decimals, not 'x'"};
        // In Arabic the line number is in the chosen digits and no English is left.
        QTest::newRow("Arabic") << true
                                << QStringList{
                                       "السطر \u2068\u0663\u2069: يجب أن يكون سعر غرام الذهب",
                                       "\u2068x\u2069"};
    }

    void badCsvLineImportsNothingAndNamesTheLine() {
        QFETCH(bool, arabic);
        QFETCH(QStringList, parts);
        if (arabic) ui::ApplyLanguage(ui::Language::Arabic, ui::Digits::Arabic);
        StoreTwoPrices();
        QTemporaryDir folder;
        const QString file = folder.filePath("prices.csv");
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // The first data row is valid, yet the store must keep only the two earlier rows: one bad
        // line rejects the whole file.
        csv.write(
            "date,goldprice,dolarprice,addition\n2026-03-01,61,1310,0.35\n2026-03-02,x,1310,0."
            "35\n");
        csv.close();
        test::MessageLog log;
        auto window = NewShown();
        auto* history = static_cast<ui::PriceHistoryWindow*>(window.get());
        QVERIFY(!history->ImportCsv(file));
        QCOMPARE(log.messages.size(), 1);
        for (const QString& part : parts)
            QVERIFY2(log.messages[0].text.contains(part), qPrintable(log.messages[0].text));
        // Searching for "line" confirms that no English word is left in the Arabic message.
        if (arabic) QVERIFY(!log.messages[0].text.contains(QStringLiteral("line")));
        QCOMPARE(StoredRows(), size_t{2});
        QCOMPARE(window->findChild<QTableView*>("Table")->model()->rowCount(), 2);
    }

    // Each box says what happened in its title: a failure the program's name in English and
    // "خطأ" in Arabic, a notice the window's name.
    void boxTitlesSayWhatHappened_data() {
        QTest::addColumn<ui::Language>("language");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("notice");
        QTest::newRow("English") << ui::Language::English << "Myrtavo"
                                 << "Price history";
        QTest::newRow("Arabic") << ui::Language::Arabic << "خطأ"
                                << "سجل الأسعار";
    }
    void boxTitlesSayWhatHappened() {
        QFETCH(ui::Language, language);
        QFETCH(QString, failure);
        QFETCH(QString, notice);
        ui::ApplyLanguage(language, ui::Digits::Arabic);
        QTemporaryDir folder;
        const auto write = [&](const char* name, const QByteArray& text) {
            QFile csv(folder.filePath(name));
            QVERIFY(csv.open(QIODevice::WriteOnly));
            csv.write(text);
        };
        write("good.csv", "date,goldprice,dolarprice,addition\n2026-03-01,61,1310,0.35\n");
        write("bad.csv", "date,goldprice,dolarprice,addition\n2026-03-02,x,1310,0.35\n");
        test::MessageLog log;
        auto window = NewShown();
        auto* history = static_cast<ui::PriceHistoryWindow*>(window.get());
        // Three boxes are expected in order: the notice for removing with nothing selected, the
        // notice for the good import, and the failure for the bad one.
        test::Click(window.get(), "RemoveButton");  // nothing selected
        QVERIFY(history->ImportCsv(folder.filePath("good.csv")));
        QVERIFY(!history->ImportCsv(folder.filePath("bad.csv")));
        QStringList titles;
        for (const auto& message : log.messages) titles << message.title;
        // Titles are compared in the order the boxes appeared, so a missing or extra box also
        // fails this check.
        QCOMPARE(titles, (QStringList{notice, notice, failure}));
    }

    // The file dialogs speak the interface's language: in Arabic a folder's type reads as an
    // Arabic word, and the folder's path and the file's name read left to right. The file chosen
    // is the one imported or written.
    void fileDialogs_data() {
        QTest::addColumn<ui::Language>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("folderType");
        QTest::newRow("English") << ui::Language::English << "Import prices"
                                 << "Folder";
        QTest::newRow("Arabic") << ui::Language::Arabic << "استيراد الأسعار"
                                << "مجلد";
    }
    void fileDialogs() {
        QFETCH(ui::Language, language);
        QFETCH(QString, title);
        QFETCH(QString, folderType);
        ui::ApplyLanguage(language, ui::Digits::Arabic);
        QTemporaryDir folder;
        // The subfolder gives the model a row whose type column can be read.
        QVERIFY(QDir(folder.path()).mkdir("older"));
        const QString good = folder.filePath("good.csv");
        QFile csv(good);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("date,goldprice,dolarprice,addition\n2026-03-01,61,1310,0.35\n");
        csv.close();
        test::MessageLog log;
        auto window = NewShown();
        QString shownTitle, shownType;
        // Both directions start as right to left, so if the handler never reaches the file dialog,
        // the left-to-right checks below fail.
        Qt::LayoutDirection pathDirection = Qt::RightToLeft, nameDirection = Qt::RightToLeft;
        test::WhenModalAppears([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* files = modal->findChild<QFileSystemModel*>();
            // Any other modal is closed at once, so an unexpected box cannot leave the test
            // waiting.
            if (!dialog || !files) {
                modal->close();
                return;
            }
            shownTitle = dialog->windowTitle();
            dialog->setDirectory(folder.path());
            // The type column is filled by a thread that reads the folder.
            const auto type = [&] {
                // Column 2 of QFileSystemModel is the type column.
                return files->index(folder.filePath("older"), 2).data().toString();
            };
            (void)QTest::qWaitFor([&] { return !type().isEmpty(); });
            shownType = type();
            pathDirection = dialog->findChild<QComboBox*>("lookInCombo")->layoutDirection();
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            nameDirection = name->layoutDirection();
            name->setText(good);  // typed in whole
        });
        test::Click(window.get(), "ImportButton");
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownType, folderType);
        QCOMPARE(pathDirection, Qt::LeftToRight);
        QCOMPARE(nameDirection, Qt::LeftToRight);
        // Exactly one row shows that the file typed into the dialog was the one imported.
        QCOMPARE(StoredRows(), size_t{1});
        QCOMPARE(log.messages.size(), 1);  // the notice of the prices imported
    }

    void databaseThatCannotBeOpenedKeepsTheWindowClosed() {
        QDir().mkpath(data_->path() + "/myrtavo");
        QFile damaged(data_->databaseFile());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' make a file at the database path that is not a usable database.
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        test::MessageLog log;
        ui::Open<ui::PriceHistoryWindow>(nullptr);  // returns at once: nothing is shown
        QCOMPARE(log.messages.size(), 1);
        // The message must name the database file so the user can find it.
        QVERIFY2(log.messages[0].text.contains("myrtavo/myrtavo.db"),
                 qPrintable(log.messages[0].text));
    }

    void arabicWindowReadsRightToLeftWithArabicDigits() {
        // Rows are stored before the language changes, so only how they are displayed depends on
        // Arabic.
        StoreTwoPrices();
        ui::ApplyLanguage(ui::Language::Arabic, ui::Digits::Arabic);
        test::MessageLog log;
        auto window = NewShown();
        QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
        QVERIFY(window->windowTitle() != QStringLiteral("Price history"));
        const QStringList first = RowTexts(window.get(), 0);
        QCOMPARE(first[1], QStringLiteral("٥٢"));
        // Only the leading digits of 227.81 are checked, which leaves out the form of the decimal
        // separator.
        QVERIFY2(first[4].startsWith(QStringLiteral("٢٢٧")), qPrintable(first[4]));
        // the earlier day to the right of the later one
        const auto columns = Plot(window.get())->Columns();
        QCOMPARE(static_cast<int>(columns.size()), 2);
        // Columns follow date order, so the earlier day, columns[0], has the larger x.
        QVERIFY(columns[0].x > columns[1].x);
        QVERIFY(log.messages.isEmpty());
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around each
// one and once per data row.
QTEST_MAIN(TestPriceHistory)
#include "tst_price_history.moc"
