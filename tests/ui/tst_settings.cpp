// The settings dialog: loading, saving, cancelling and the failures of the store. The frame, its
// keys and placement are in tst_dialogs.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "core/number/number_text.h"
#include "core/store/settings_store.h"
#ifdef MYRTAVO_HAVE_LEDGER
#include "ledger/database/database.h"
#endif
#include "tests/support/environment.h"
#include "tests/support/http_test_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_support.h"
#include "ui/OpenWindow.h"
#include "ui/SettingsDialog.h"
#include "ui/layout/placement.h"
#include "ui/messages/message_box.h"
#include "ui/text/current_format.h"

using myrtavo::MessageKind;

namespace {

// The opening lines of every store file in the registry export format. Store puts them before a
// row's value lines, and the grade 24 row cuts them off the default text by this array's size.
const QByteArray kHeader =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n";

// Builds a whole store from value lines, adding the newline after the last one.
QByteArray Store(const QByteArray& values) {
    return kHeader + values + "\n";
}

}  // namespace

// Before each test the format is '.' for decimals and ',' for grouping, and there is a fresh
// config folder, a message log and an anchor widget at (200,120). cleanup expects no window left
// behind.
class TestSettingsDialog : public QObject {
    Q_OBJECT

  private:
    // Owns the temporary folder that the store file is written to and read back from. It is reset
    // after the dialog in cleanup.
    std::unique_ptr<myrtavo::test::TempConfig> config_;
    myrtavo::test::ClosedPort closedPort_;  // where the chart is asked for: refused
    // Records the message boxes the dialog raises, each with its kind, title and text, for the
    // tests to compare.
    std::unique_ptr<myrtavo::test::MessageLog> log_;
    std::unique_ptr<QWidget> main_;  // stands in for the main window the dialog places itself by
    // The dialog under test. open() replaces it, deleting any earlier one.
    std::unique_ptr<QWidget> dialog_;

    // Creates the dialog unparented through ui::New, which loads the store as it builds. A store
    // must therefore be written before this call for its values to show.
    QWidget* open() {
        dialog_.reset(myrtavo::ui::New<myrtavo::ui::SettingsDialog>(nullptr));
        return dialog_.get();
    }
    QLineEdit* edit(const char* name) const { return dialog_->findChild<QLineEdit*>(name); }
    // Reads the five edits in the order the load rows list them, then appends the name of each
    // checked grade radio button. With one button checked, the list has six entries.
    QStringList fields() const {
        QStringList list;
        for (const char* name : {"Edit2", "Edit1", "Edit3", "Edit4", "Edit5"})
            list << edit(name)->text();
        for (const char* name : {"Radio1", "Radio2", "Radio3"})
            if (dialog_->findChild<QRadioButton*>(name)->isChecked()) list << name;
        return list;
    }
    // Reads the store back through SettingsStore: the five texts, then Grade as a decimal number.
    // A save of grade 24 therefore ends the list with '24'.
    QStringList stored() const {
        myrtavo::SettingsStore store;
        store.OpenKey();
        QStringList list;
        for (const char* name : {"weightoflira", "goldprice", "dolarprice", "wofmsqal", "addition"})
            list << QString::fromStdString(store.ReadString(name));
        list << QString::number(store.ReadInteger("Grade"));
        return list;
    }
    void click(const char* button) { dialog_->findChild<QPushButton*>(button)->click(); }

  private slots:
    // The format is set before any dialog is made, since the design texts and the parsing follow
    // it. The chart address points at a port that refuses connections, so Button3 never reaches a
    // real server.
    void init() {
        myrtavo::ui::SetCurrentFormat(myrtavo::MakeFormatSettings(".", ","));
        config_ = std::make_unique<myrtavo::test::TempConfig>();
        log_ = std::make_unique<myrtavo::test::MessageLog>();
        main_ = std::make_unique<QWidget>();
        main_->move(200, 120);
        myrtavo::ui::SetPlacementAnchor(main_.get());
        qputenv("MYRTAVO_CHART_URL", QByteArray::fromStdString(closedPort_.url()));
    }

    // The dialog is deleted first, then the anchor it was placed by, then the log and the
    // temporary store.
    void cleanup() {
        dialog_.reset();
        main_.reset();
        log_.reset();
        config_.reset();
        QCOMPARE(myrtavo::test::LeftOverWindows(), QStringList());
    }

    // Checks the fixed frame, and that no button is default or auto-default, so QDialog's Return
    // handling presses no button by itself.
    void design() {
        open();
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("Application Settings"));
        QCOMPARE(dialog_->size(), QSize(425, 548));  // the chart address and zakah settings
        QCOMPARE(dialog_->minimumSize(), dialog_->maximumSize());
        QVERIFY(!(dialog_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(dialog_->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(dialog_->findChild<QPushButton*>("Button3")->geometry(), QRect(132, 90, 45, 21));
        QCOMPARE(dialog_->findChild<QWidget*>("GroupBox4")->geometry(), QRect(223, 243, 194, 90));
        // The zakah group grew downwards for the Hijri shift and worn jewellery; it keeps its
        // place and the controls above it theirs.
        QCOMPARE(dialog_->findChild<QWidget*>("ZakahGroup")->geometry(), QRect(8, 340, 409, 200));
        for (QPushButton* button : dialog_->findChildren<QPushButton*>())
            QVERIFY2(!button->isDefault() && !button->autoDefault(),
                     qPrintable(button->objectName()));
        QCOMPARE(dialog_->focusWidget(), dialog_->findChild<QWidget*>("Button1"));
    }

    // Grade is stored as a hexadecimal dword: 12 is 18, 15 is 21, 16 is 22 and 18 is 24. The rows
    // show the texts are taken only when a Grade value is present, and a grade with no radio
    // button of its own, such as 22, leaves Radio2 checked.
    void load_data() {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QStringList>("shown");  // Edit2 Edit1 Edit3 Edit4 Edit5, checked radio
        QTest::addColumn<QString>("message");
        const QStringList design{"7.216", "52", "1250", "5", "0.35", "Radio2"};
        QTest::newRow("no store: the design texts") << QByteArray() << design << QString();
        QTest::newRow("no Grade: the design texts whatever the texts hold")
            << Store("\"goldprice\"=\"99\"\n\"weightoflira\"=\"8\"\n") << design << QString();
        // A number stored with another decimal symbol shows with the regional one, as the
        // calculations read it.
        QTest::newRow("texts shown as stored, the comma number with the point; grade 18")
            << Store(
                   "\"weightoflira\"=\" 8.0 \"\n\"goldprice\"=\"abc\"\n\"dolarprice\"=\"1,480\"\n"
                   "\"wofmsqal\"=\"\"\n\"addition\"=\"0.5\"\n\"Grade\"=dword:00000012\n")
            << QStringList{" 8.0 ", "abc", "1.480", "", "0.5", "Radio3"} << QString();
        // The default store with its grade changed from 21 to 24. The header is cut off by its
        // size because Store adds it again.
        QTest::newRow("grade 24") << Store(myrtavo::test::DefaultStoreText()
                                               .mid(kHeader.size())
                                               .replace("dword:00000015", "dword:00000018"))
                                  << QStringList{"7.216", "52", "1250", "5", "0.35", "Radio1"}
                                  << QString();
        QTest::newRow("grade 22 leaves grade 21")
            << Store("\"Grade\"=dword:00000016\n\"goldprice\"=\"61\"\n")
            << QStringList{"7.216", "61", "1250", "5", "0.35", "Radio2"} << QString();
        QTest::newRow("a missing text keeps its design text")
            << Store("\"weightoflira\"=\"7\"\n\"dolarprice\"=\"1300\"\n\"Grade\"=dword:00000015\n")
            << QStringList{"7", "52", "1300", "5", "0.35", "Radio2"} << QString();
        // weightoflira and dolarprice are taken here, but wofmsqal's 6 and grade 18 are not. So
        // the reads after the failing goldprice are skipped, and goldprice keeps its design text.
        QTest::newRow("a text of another type ends the loading there")
            << Store(
                   "\"weightoflira\"=\"7\"\n\"goldprice\"=dword:00000034\n\"dolarprice\"=\"1300\"\n"
                   "\"wofmsqal\"=\"6\"\n\"Grade\"=dword:00000012\n")
            << QStringList{"7", "52", "1300", "5", "0.35", "Radio2"}
            << "Invalid data type for 'goldprice'";
        // Grade is read after the texts: 7 and 50 show, then the Grade stored as text fails and
        // Radio2 stays checked.
        QTest::newRow("a Grade stored as text fails after the texts")
            << Store("\"weightoflira\"=\"7\"\n\"goldprice\"=\"50\"\n\"Grade\"=\"21\"\n")
            << QStringList{"7", "50", "1250", "5", "0.35", "Radio2"}
            << "Failed to get data for 'Grade'";
    }
    // For the row with no store nothing is written, so readStore must still give the empty array
    // at the end.
    void load() {
        QFETCH(QByteArray, store);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);
        if (!store.isEmpty()) config_->writeStore(store);
        open();
        QCOMPARE(fields(), shown);
        if (message.isEmpty()) {
            QVERIFY(log_->messages.isEmpty());
        } else {
            QCOMPARE(log_->messages.size(), 1);
            QCOMPARE(log_->messages[0].kind, MessageKind::Plain);
            QCOMPARE(log_->messages[0].text, message);
        }
        QCOMPARE(config_->readStore(), store);  // loading writes nothing
    }

    // Tab enters the grade group on the checked button, from the moment the dialog opens and
    // after another grade is chosen.
    void tabEntersTheGradeGroupOnTheCheckedButton_data() {
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("expected");
        QTest::newRow("grade 24 stored") << 24 << ""
                                         << "Radio1";
        QTest::newRow("grade 21 stored") << 21 << ""
                                         << "Radio2";
        QTest::newRow("grade 18 stored") << 18 << ""
                                         << "Radio3";
        QTest::newRow("grade 21 stored, 18 chosen") << 21 << "Radio3"
                                                    << "Radio3";
        QTest::newRow("grade 18 stored, 24 chosen") << 18 << "Radio1"
                                                    << "Radio1";
    }
    // Grade is written through SettingsStore over the default store. The inner scope ends that
    // store object before the dialog reads the store. The window must be active for key presses to
    // move focus.
    void tabEntersTheGradeGroupOnTheCheckedButton() {
        QFETCH(int, grade);
        QFETCH(QString, choose);
        QFETCH(QString, expected);
        config_->writeStore(myrtavo::test::DefaultStoreText());
        {
            myrtavo::SettingsStore store;
            store.OpenKey();
            store.WriteInteger("Grade", grade);
        }
        open();
        dialog_->show();
        dialog_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
        if (!choose.isEmpty()) {
            dialog_->findChild<QRadioButton*>(choose)->click();
            dialog_->findChild<QPushButton*>("Button1")->setFocus();
        }
        QStringList entered;
        QWidget* previous = nullptr;
        // Forty Tab presses go round the focus chain. Each time focus moves from a non-radio
        // widget onto a radio button in GroupBox4, that button's name is recorded; after repeats
        // are removed, exactly one entry button must remain.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (qobject_cast<QRadioButton*>(now) && !qobject_cast<QRadioButton*>(previous) &&
                now->parentWidget()->objectName() == "GroupBox4")
                entered << now->objectName();
            previous = now;
        }
        QVERIFY(!entered.isEmpty());
        entered.removeDuplicates();
        QCOMPARE(entered, QStringList{expected});
        QVERIFY(dialog_->findChild<QRadioButton*>(expected)->isChecked());
    }

    // A file that is not a store: the design texts load, one plain message is raised, and the file
    // stays byte for byte as it was.
    void damagedStoreLoadsNothingAndIsLeftAlone() {
        const QByteArray damaged = "garbage\n[HKEY_CURRENT_USER\\Software\n";
        config_->writeStore(damaged);
        open();
        QCOMPARE(fields(), (QStringList{"7.216", "52", "1250", "5", "0.35", "Radio2"}));
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Plain);
        QCOMPARE(config_->readStore(), damaged);
    }

    // With ',' as the decimal symbol, the design numbers 7.216 and 0.35 show as 7,216 and 0,35.
    void designTextsFollowTheDecimalSeparator() {
        myrtavo::ui::SetCurrentFormat(myrtavo::MakeFormatSettings(",", "."));
        open();
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("7,216"));
        QCOMPARE(edit("Edit5")->text(), QStringLiteral("0,35"));
    }

    // The five numbers are stored with "." and without grouping, whatever the locale; the typed
    // digits stay as typed.
    void saveKeepsTheNumbersInOneFormAndCloses_data() {
        // Typed texts and what the store must hold. Grouping symbols are dropped ('1,234.5'
        // becomes 1234.5, '1.250' becomes 1250), spaces are trimmed, Arabic-Indic digits become
        // ASCII, and '-0' is accepted and kept as typed.
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("point") << "."
                               << "," << QStringList{"8", "1,234.5", "1250", " 4.25 ", "0"}
                               << QStringList{"8", "1234.5", "1250", "4.25", "0"};
        QTest::newRow("comma") << ","
                               << "." << QStringList{"7,216", "52,5", "1.250", "5", "-0"}
                               << QStringList{"7.216", "52.5", "1250", "5", "-0"};
        QTest::newRow("Arabic") << "\u066B"
                                << "\u066C" << QStringList{"٧٫٢١٦", "٥٢", "١٬٢٥٠", "٥", "٠٫٣٥"}
                                << QStringList{"7.216", "52", "1250", "5", "0.35"};
    }
    // Button1 saves and hides the dialog. Radio1 is checked here, so the stored Grade is 24.
    void saveKeepsTheNumbersInOneFormAndCloses() {
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, kept);
        myrtavo::ui::SetCurrentFormat(
            myrtavo::MakeFormatSettings(decimal.toStdString(), grouping.toStdString()));
        config_->writeStore(myrtavo::test::DefaultStoreText());
        open();
        dialog_->show();
        const char* const names[] = {"Edit2", "Edit1", "Edit3", "Edit4", "Edit5"};
        for (int i = 0; i < 5; ++i) edit(names[i])->setText(typed[i]);
        dialog_->findChild<QRadioButton*>("Radio1")->setChecked(true);
        click("Button1");
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(stored(), kept + QStringList{"24"});
        QVERIFY(log_->messages.isEmpty());
    }

    // A field that is not a number, or is negative, is named in the message; nothing at all is
    // stored and the dialog stays open on that field.
    void saveRefusesABadFieldAndStoresNothing_data() {
        // '52,5' is refused with '.' as the decimal symbol, while '1,234.5' is kept in the save
        // rows. '-0' passes there too, so only values below zero count as negative.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("a comma under the point") << "Edit1"
                                                 << "52,5"
                                                 << "The gold price is not a valid number: '52,5'";
        QTest::newRow("empty") << "Edit3"
                               << ""
                               << "The dollar price is not a valid number: ''";
        QTest::newRow("a word") << "Edit5"
                                << "zero"
                                << "The addition per msqal is not a valid number: 'zero'";
        QTest::newRow("a negative price") << "Edit1"
                                          << "-3"
                                          << "The gold price must not be negative: '-3'";
        QTest::newRow("a negative weight") << "Edit4"
                                           << "-0.5"
                                           << "The msqal weight must not be negative: '-0.5'";
        QTest::newRow("two points") << "Edit2"
                                    << "7.2.16"
                                    << "The lira weight is not a valid number: '7.2.16'";
    }
    // The message must name only the bad field, followed by 'Nothing was saved.'. The store must
    // match what was written byte for byte, and the dialog must stay shown with focus on the bad
    // field. The dialog is then closed without a save.
    void saveRefusesABadFieldAndStoresNothing() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QByteArray before = myrtavo::test::DefaultStoreText();
        config_->writeStore(before);
        open();
        dialog_->show();
        // Every other field changed too: none of them may be stored.
        for (const char* name : {"Edit2", "Edit1", "Edit3", "Edit4", "Edit5"})
            edit(name)->setText(QStringLiteral("9"));
        dialog_->findChild<QRadioButton*>("Radio3")->setChecked(true);
        edit(qPrintable(field))->setText(text);
        click("Button1");
        QVERIFY(dialog_->isVisible());
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Plain);
        QCOMPARE(log_->messages[0].text, message + QStringLiteral("\n\nNothing was saved."));
        QCOMPARE(config_->readStore(), before);
        QCOMPARE(dialog_->focusWidget(), edit(qPrintable(field)));
        dialog_->close();
    }

    // Grade 9 has no radio button, so the design Radio2 stays checked, and saving the untouched
    // dialog stores 21 with the design texts.
    void saveOfTheLoadedDefaultsStoresGrade21() {
        config_->writeStore(Store("\"Grade\"=dword:00000009\n"));
        open();
        click("Button1");
        QCOMPARE(stored(), (QStringList{"7.216", "52", "1250", "5", "0.35", "21"}));
    }

    // Opening over a damaged file raises its own load message, which is cleared here so only the
    // save's message is counted. The save fails, yet the dialog closes and the file is left
    // unchanged.
    void saveFailureShowsAPlainMessageAndStillCloses() {
        const QByteArray damaged = "not a store\n";
        config_->writeStore(damaged);
        open();
        log_->messages.clear();
        dialog_->show();
        click("Button1");
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Plain);
        QCOMPARE(config_->readStore(), damaged);
    }

#ifdef MYRTAVO_HAVE_LEDGER
    // The prices as saved go into the price history; the database is opened by the save, not
    // before. One that cannot be written is reported, and the settings stay saved.
    void saveRecordsThePricesInThePriceHistory() {
        // The data home is set to a temporary folder before DefaultDatabaseFile is asked, so the
        // path checked below is the one this save writes to.
        QTemporaryDir data;
        const myrtavo::test::EnvironmentVariable home("XDG_DATA_HOME", data.path().toStdString());
        const std::filesystem::path file = myrtavo::DefaultDatabaseFile();
        config_->writeStore(myrtavo::test::DefaultStoreText());
        open();
        dialog_->show();
        QVERIFY(!std::filesystem::exists(file));
        edit("Edit1")->setText(QStringLiteral("1,234.5"));
        edit("Edit5")->setText(QStringLiteral("0"));
        click("Button1");
        QVERIFY(log_->messages.isEmpty());
        {
            myrtavo::LedgerDatabase database(file);
            const std::vector<myrtavo::PriceRow> rows = database.Prices();
            QCOMPARE(rows.size(), std::size_t{1});
            // The history holds the price in the same one form as the settings: '1,234.5' becomes
            // 1234.5.
            QCOMPARE(rows[0].goldPriceText, std::string("1234.5"));
            QCOMPARE(rows[0].dinarsPerDollarText, std::string("1250"));
            QCOMPARE(rows[0].additionText, std::string("0"));
        }

        // A plain file put where the database folder belongs makes the second save's history write
        // fail.
        std::filesystem::remove_all(file.parent_path());
        myrtavo::test::WriteFileBytes(file.parent_path(), "not a folder");
        open();
        dialog_->show();
        edit("Edit1")->setText(QStringLiteral("61"));
        click("Button1");
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(log_->messages.size(), 1);
        QVERIFY2(log_->messages[0].text.startsWith(QStringLiteral(
                     "The settings were saved, but the prices could not be added to the price "
                     "history.\n\n")),
                 qPrintable(log_->messages[0].text));
        // The second save's gold price still reached the settings store, although the history
        // failed.
        QCOMPARE(stored()[1], QStringLiteral("61"));
    }
#endif

    // Three ways out without saving: Escape in an edit, which ends the dialog as rejected;
    // Button2; and closing the window. After all three the store must equal the default text, with
    // no message raised.
    void cancelCloseBoxAndEscapeWriteNothing() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        open();
        dialog_->show();
        edit("Edit1")->setText("999");
        QTest::keyClick(edit("Edit1"), Qt::Key_Escape);  // as Cancel
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(static_cast<QDialog*>(dialog_.get())->result(), int(QDialog::Rejected));
        open();
        dialog_->show();
        edit("Edit1")->setText("999");
        click("Button2");
        QVERIFY(!dialog_->isVisible());
        open();
        dialog_->show();
        edit("Edit1")->setText("999");
        dialog_->close();
        QCOMPARE(config_->readStore(), myrtavo::test::DefaultStoreText());
        QVERIFY(log_->messages.isEmpty());
    }

    // The refused connection should end in an Information box, with the title spelled as the code
    // spells it. It can take a while, hence the polling wait of up to 30 seconds. The typed 53 is
    // neither saved nor reset.
    void liveOpensTheChartAndWritesNothing() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        open();
        edit("Edit1")->setText("53");
        click("Button3");  // the chart cannot be fetched from a closed port: it says so
        QTRY_COMPARE_WITH_TIMEOUT(log_->messages.size(), 1, 30'000);
        QCOMPARE(log_->messages[0].kind, MessageKind::Information);
        QCOMPARE(log_->messages[0].title, QStringLiteral("Internet Connecton Not Found"));
        QCOMPARE(config_->readStore(), myrtavo::test::DefaultStoreText());
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("53"));
    }

    // Open shows the dialog modally over main_, and the handler types 70 and saves. Afterwards no
    // QDialog child of main_ may remain, and the store must hold the new gold price.
    void openSettingsShowsAModalDialogThatIsGoneAfterItCloses() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        QString grade;
        myrtavo::test::WhenModalAppears([&](QWidget* modal) {
            QVERIFY(modal->isModal());
            modal->findChild<QLineEdit*>("Edit1")->setText("70");
            modal->findChild<QPushButton*>("Button1")->click();
        });
        myrtavo::ui::Open<myrtavo::ui::SettingsDialog>(main_.get());
        QCOMPARE(main_->findChildren<QDialog*>().size(), 0);
        QCOMPARE(stored().at(1), QStringLiteral("70"));
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "tst_settings.moc"
