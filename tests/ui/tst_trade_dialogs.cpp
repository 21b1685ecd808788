// The buy gold and sell gold dialogs: results over a real store, which events recompute, the
// "Invalid Amount" box, and a stored rate that cannot be read. Placement and the modal opening are
// in tst_dialogs.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "tests/support/window_support.h"
#include "ui/BuyGoldDialog.h"
#include "ui/OpenWindow.h"
#include "ui/SellGoldDialog.h"

using namespace myrtavo;

namespace {

// Selects which of the two dialogs a test row drives.
enum class Trade { Buy, Sell };

// The fields each dialog writes its results to.
QStringList ResultFields(Trade trade) {
    // Buy writes three outputs; sell writes a dollar price and a dinar price, for example 520.00
    // and 650,000 for 2 msqal of grade 24.
    return trade == Trade::Buy ? QStringList{"Edit2", "Edit3", "Edit4"}
                               : QStringList{"dollar_edit", "dinar_edit"};
}

// Returns the dialog already shown; the test owns it, and destroying it at the end of the test
// keeps cleanup's window check passing.
std::unique_ptr<QDialog> NewShown(Trade trade) {
    if (trade == Trade::Buy) return test::Shown(ui::New<ui::BuyGoldDialog>(nullptr));
    return test::Shown(ui::New<ui::SellGoldDialog>(nullptr));
}

// The currency (buy) or grade (sell) drop-down.
QComboBox* Choice(QWidget* dialog) {
    // Both dialogs name their drop-down the same, so one lookup serves either.
    return dialog->findChild<QComboBox*>("ComboBox1");
}

// Each value is one user action, applied after the amount is set to a non-number; None applies
// nothing.
enum class Event { None, TypeAmount, ClickChecked, ClickUnchecked, PickNext, TypeChoice, Button };

}  // namespace

class TestTradeDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;

  private slots:
    // Each test gets a fresh temporary configuration holding the default store, so a rate written
    // by one test never reaches the next.
    void init() {
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
    }

    void cleanup() {
        // The configuration is dropped before the window check runs.
        config_.reset();
        QCOMPARE(test::LeftOverWindows(), QStringList());
    }

    void createdInTheDesignStateWithoutCalculating_data() {
        QTest::addColumn<Trade>("trade");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("amountPixelSize");
        QTest::newRow("buy gold: US dollars") << Trade::Buy << "USDollar" << 16;
        QTest::newRow("sell gold: grade 24") << Trade::Sell << "24" << 19;
    }

    void createdInTheDesignStateWithoutCalculating() {
        QFETCH(Trade, trade);
        QFETCH(QString, choice);
        QFETCH(int, amountPixelSize);
        test::MessageLog log;
        auto dialog = NewShown(trade);
        // A new dialog starts on the first item with the first radio button checked, and shows no
        // message, so nothing was calculated.
        QCOMPARE(Choice(dialog.get())->currentIndex(), 0);
        QCOMPARE(Choice(dialog.get())->currentText(), choice);
        QVERIFY(test::Radio(dialog.get(), "RadioButton1")->isChecked());
        QVERIFY(!test::Radio(dialog.get(), "RadioButton2")->isChecked());
        const QStringList fields = QStringList{"Edit1"} + ResultFields(trade);
        // Edit1 and every result field show the design's literal 0, not a computed value such as
        // 0.00.
        QCOMPARE(test::Texts(dialog.get(), fields), QStringList(fields.size(), "0"));
        // The amount field's font differs between the dialogs: 16 pixels for buy and 19 for sell.
        QCOMPARE(dialog->findChild<QLineEdit*>("Edit1")->font().pixelSize(), amountPixelSize);
        QVERIFY(log.messages.isEmpty());
    }

    void resultsForEachChoiceAndUnit_data() {
        QTest::addColumn<Trade>("trade");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("choice");  // drop-down index, picked with the arrow keys
        QTest::addColumn<bool>("gram");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("buy: dollars in msqal")
            << Trade::Buy << "1000" << 0 << false << QStringList({"3.85", "4.40", "5.13"});
        QTest::newRow("buy: dollars in grams")
            << Trade::Buy << "1000" << 0 << true << QStringList({"19.23", "21.98", "25.64"});
        // A negative sum is refused (the box); minus zero is zero.
        QTest::newRow("buy: minus zero dollars in msqal")
            << Trade::Buy << "-0" << 0 << false << QStringList({"0.00", "0.00", "0.00"});
        // Grade 24 in dinars divides by the stored dinar rate, as the other grades do.
        QTest::newRow("buy: dinars in msqal")
            << Trade::Buy << "1000000" << 1 << false << QStringList({"3.08", "3.52", "4.10"});
        // Dinars divide by the stored rate of 1250: 1,000,000 / 1250 = 800 dollars, so every dinar
        // result is 0.8 of the 1000-dollar one, as in 3.85 × 0.8 = 3.08 and 19.23 × 0.8 ≈ 15.38.
        QTest::newRow("buy: dinars in grams")
            << Trade::Buy << "1000000" << 1 << true << QStringList({"15.38", "17.58", "20.51"});
        // The dinar price is the dollar price times the stored rate: 520.00 × 1250 = 650,000, and
        // 195.00 × 1250 = 243,750 for grade 9.
        QTest::newRow("sell: 2 msqal of grade 24")
            << Trade::Sell << "2" << 0 << false << QStringList({"520.00", "650,000"});
        QTest::newRow("sell: 2 msqal of grade 9")
            << Trade::Sell << "2" << 3 << false << QStringList({"195.00", "243,750"});
        // The dollar price keeps two integer digits, so 5.2 shows as 05.20; its dinar price is
        // 5.20 × 1250 = 6,500.
        QTest::newRow("sell: 0.1 gram of grade 24")
            << Trade::Sell << "0.1" << 0 << true << QStringList({"05.20", "6,500"});
        QTest::newRow("sell: 3 grams of grade 18")
            << Trade::Sell << "3" << 2 << true << QStringList({"117.00", "146,250"});
        // No gold shows the padded 00.00 and 00 of a calculated result, not the design's 0.
        QTest::newRow("sell: no gold")
            << Trade::Sell << "0" << 0 << false << QStringList({"00.00", "00"});
    }

    void resultsForEachChoiceAndUnit() {
        QFETCH(Trade, trade);
        QFETCH(QString, amount);
        QFETCH(int, choice);
        QFETCH(bool, gram);
        QFETCH(QStringList, expected);
        test::MessageLog log;
        auto dialog = NewShown(trade);
        // Picking an item and checking grams already recompute along the way; pressing Button1
        // last makes the shown results use every setting together.
        test::SetText(dialog.get(), "Edit1", amount);
        // Moves down one item per key from index 0, as a user would with the arrow keys.
        for (int i = 0; i < choice; ++i) QTest::keyClick(Choice(dialog.get()), Qt::Key_Down);
        if (gram) test::Click(dialog.get(), "RadioButton2");
        test::Click(dialog.get(), "Button1");
        QCOMPARE(test::Texts(dialog.get(), ResultFields(trade)), expected);
        // No message may appear for a valid amount, minus zero included.
        QVERIFY(log.messages.isEmpty());
    }

    // With an amount that is not a number every run ends in one box, so the boxes count the runs.
    void eventsThatRecompute_data() {
        QTest::addColumn<Trade>("trade");
        QTest::addColumn<Event>("event");
        QTest::addColumn<QString>("typedChoice");
        QTest::addColumn<int>("runs");
        // The same seven rows are made for each dialog; typed is the two keys sent to the
        // drop-down, and button only names the last row.
        for (const auto& [trade, name, typed, button] :
             {std::tuple{Trade::Buy, "buy", "Eu", "Calculate"},
              std::tuple{Trade::Sell, "sell", "25", "Convert"}}) {
            // Returns the new row so the column values can be streamed onto it.
            const auto row = [name](const char* what) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(name, what)));
            };
            row("creating the dialog") << trade << Event::None << typed << 0;
            row("typing the amount") << trade << Event::TypeAmount << typed << 0;
            row("clicking the checked radio button") << trade << Event::ClickChecked << typed << 0;
            // Clicking the checked button changes nothing and runs nothing; clicking the unchecked
            // one switches the unit and runs once.
            row("clicking the unchecked radio button")
                << trade << Event::ClickUnchecked << typed << 1;
            row("picking another item") << trade << Event::PickNext << typed << 1;
            // Each typed key runs once, so two keys give two boxes.
            row("typing two keys into the drop-down") << trade << Event::TypeChoice << typed << 2;
            row(qPrintable(QStringLiteral("pressing %1").arg(button)))
                << trade << Event::Button << typed << 1;
        }
    }

    void eventsThatRecompute() {
        QFETCH(Trade, trade);
        QFETCH(Event, event);
        QFETCH(QString, typedChoice);
        QFETCH(int, runs);
        test::MessageLog log;
        auto dialog = NewShown(trade);
        // Setting the text does not run, as the zero count of the creating row shows; from here
        // every run ends in the Invalid Amount box.
        test::SetText(dialog.get(), "Edit1", "abc");
        switch (event) {
            case Event::None:
                break;
            case Event::TypeAmount:
                test::TypeInto(dialog->findChild<QLineEdit*>("Edit1"), "12x");
                break;
            case Event::ClickChecked:
                test::Click(dialog.get(), "RadioButton1");
                break;
            case Event::ClickUnchecked:
                test::Click(dialog.get(), "RadioButton2");
                break;
            case Event::PickNext:
                QTest::keyClick(Choice(dialog.get()), Qt::Key_Down);
                break;
            case Event::TypeChoice:
                test::TypeInto(Choice(dialog.get())->lineEdit(), typedChoice);
                break;
            case Event::Button:
                test::Click(dialog.get(), "Button1");
                break;
        }
        // The count of boxes is the count of runs, and each is the same information box.
        QCOMPARE(log.messages.size(), runs);
        for (const ShownMessage& message : log.messages) {
            QCOMPARE(message.kind, MessageKind::Information);
            QCOMPARE(message.title, QString("Invalid Amount"));
            QCOMPARE(message.text, QString("Please Enter a valid Number ."));
        }
    }

    // Typing the amount runs nothing; checking grams runs with the new unit. A typed text that
    // names no item selects none and every run writes nothing; typing an item's text selects it
    // and runs.
    void unitChangeAndTypedChoiceRecomputeWithTheNewState_data() {
        QTest::addColumn<Trade>("trade");
        QTest::addColumn<QString>("typedAmount");
        QTest::addColumn<QStringList>("inGrams");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<QString>("known");
        QTest::addColumn<int>("knownIndex");
        QTest::addColumn<QStringList>("knownResults");
        QTest::newRow("buy: Euro, then Dinar")
            << Trade::Buy << "1000" << QStringList({"19.23", "21.98", "25.64"}) << "1000000"
            << "Euro"
            << "Dinar" << 1 << QStringList({"15.38", "17.58", "20.51"});
        // "1" then "18": the second key selects grade 18 and recomputes.
        QTest::newRow("sell: grade 19, then 18")
            << Trade::Sell << "3" << QStringList({"156.00", "195,000"}) << "2"
            << "19"
            << "18" << 2 << QStringList({"78.00", "97,500"});
    }

    void unitChangeAndTypedChoiceRecomputeWithTheNewState() {
        QFETCH(Trade, trade);
        QFETCH(QString, typedAmount);
        QFETCH(QStringList, inGrams);
        QFETCH(QString, amount);
        QFETCH(QString, unknown);
        QFETCH(QString, known);
        QFETCH(int, knownIndex);
        QFETCH(QStringList, knownResults);
        test::MessageLog log;
        auto dialog = NewShown(trade);
        const QStringList fields = ResultFields(trade);
        // Typing a valid amount runs nothing, so the fields keep the design's 0.
        test::TypeInto(dialog->findChild<QLineEdit*>("Edit1"), typedAmount);
        QCOMPARE(test::Texts(dialog.get(), fields), QStringList(fields.size(), "0"));
        // Checking grams recomputes at once with the typed amount in the new unit.
        test::Click(dialog.get(), "RadioButton2");
        QVERIFY(!test::Radio(dialog.get(), "RadioButton1")->isChecked());
        QCOMPARE(test::Texts(dialog.get(), fields), inGrams);

        // A new amount is set without running, so the steps that follow show which ones run.
        test::SetText(dialog.get(), "Edit1", amount);
        // Text that names no item leaves the selection at -1 while the text stays in the editor.
        test::TypeInto(Choice(dialog.get())->lineEdit(), unknown);
        QCOMPARE(Choice(dialog.get())->currentIndex(), -1);
        QCOMPARE(Choice(dialog.get())->currentText(), unknown);
        // Runs with no item selected write nothing, so the gram results stay, even after pressing
        // Button1.
        QCOMPARE(test::Texts(dialog.get(), fields), inGrams);
        test::Click(dialog.get(), "Button1");
        QCOMPARE(test::Texts(dialog.get(), fields), inGrams);
        // In the sell row, "1" then "18": the second key matches grade 18 at index 2 and runs with
        // amount 2 in grams; 3 grams gave 117.00 earlier, so 2 grams give 78.00.
        test::TypeInto(Choice(dialog.get())->lineEdit(), known);
        QCOMPARE(Choice(dialog.get())->currentIndex(), knownIndex);
        QCOMPARE(Choice(dialog.get())->currentText(), known);
        QCOMPARE(test::Texts(dialog.get(), fields), knownResults);
        QVERIFY(log.messages.isEmpty());
    }

    void badStoredRateStopsDinarsButNotDollars() {
        test::MessageLog log;
        auto dialog = NewShown(Trade::Buy);
        const QStringList fields = ResultFields(Trade::Buy);
        test::SetText(dialog.get(), "Edit1", "1000000");
        // Picking dinars recomputes 1,000,000 at the default rate, giving 3.08, 3.52 and 4.10.
        QTest::keyClick(Choice(dialog.get()), Qt::Key_Down);
        QCOMPARE(test::Texts(dialog.get(), fields), QStringList({"3.08", "3.52", "4.10"}));
        // The dolarprice entry becomes text that cannot be read as a number; later runs read this
        // store.
        config_->writeStore(QByteArray(test::DefaultStoreText())
                                .replace("\"dolarprice\"=\"1250\"", "\"dolarprice\"=\"abc\""));
        test::SetText(dialog.get(), "Edit1", "2000000");
        test::Click(dialog.get(), "Button1");
        // The unreadable rate raises the same Invalid Amount box as a bad amount.
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].title, QString("Invalid Amount"));
        // Every dinar row reads the rate, grade 24 included: nothing changes.
        QCOMPARE(test::Texts(dialog.get(), fields), QStringList({"3.08", "3.52", "4.10"}));
        // Moving up to dollars recomputes 2,000,000 without the rate, 2000 times the 1000-dollar
        // results, and raises no box.
        QTest::keyClick(Choice(dialog.get()), Qt::Key_Up);
        QCOMPARE(test::Texts(dialog.get(), fields),
                 QStringList({"7692.31", "8791.21", "10256.41"}));
        QCOMPARE(log.messages.size(), 1);

        // Once the amount and the store are right again, the next press fills every output.
        config_->writeStore(test::DefaultStoreText());
        // With a bad amount the press raises a box, and picking dinars again also runs and raises
        // another.
        test::SetText(dialog.get(), "Edit1", "abc");
        test::Click(dialog.get(), "Button1");
        QCOMPARE(log.messages.size(), 2);
        QTest::keyClick(Choice(dialog.get()), Qt::Key_Down);
        QCOMPARE(log.messages.size(), 3);
        test::SetText(dialog.get(), "Edit1", "2000000");
        test::Click(dialog.get(), "Button1");
        // 2,000,000 / 1250 = 1600 dollars, about double the 1,000,000 results, giving 6.15, 7.03
        // and 8.21.
        QCOMPARE(test::Texts(dialog.get(), fields), QStringList({"6.15", "7.03", "8.21"}));
        QCOMPARE(log.messages.size(), 3);
    }

    void badStoredRateStopsBeforeTheDinarPrice() {
        test::MessageLog log;
        auto dialog = NewShown(Trade::Sell);
        const QStringList fields = ResultFields(Trade::Sell);
        test::SetText(dialog.get(), "Edit1", "2");
        // The first press at grade 24 with 2 msqal writes 520.00 and 650,000.
        test::Click(dialog.get(), "Button1");
        config_->writeStore(QByteArray(test::DefaultStoreText())
                                .replace("\"dolarprice\"=\"1250\"", "\"dolarprice\"=\"abc\""));
        // Moving to the next grade recomputes with the bad rate: the dollar price 455.00 is
        // written, then the run stops, leaving the dinar price at 650,000 from the first press.
        QTest::keyClick(Choice(dialog.get()), Qt::Key_Down);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].title, QString("Invalid Amount"));
        QCOMPARE(test::Texts(dialog.get(), fields), QStringList({"455.00", "650,000"}));

        // Once the store is right again, the next press fills every output.
        config_->writeStore(test::DefaultStoreText());
        // With the rate readable again, the dinar price becomes 455.00 × 1250 = 568,750.
        test::Click(dialog.get(), "Button1");
        QCOMPARE(test::Texts(dialog.get(), fields), QStringList({"455.00", "568,750"}));
        QCOMPARE(log.messages.size(), 1);
    }
};

QTEST_MAIN(TestTradeDialogs)
#include "tst_trade_dialogs.moc"
