// The sell gold dialog: prices over a real store, which events recompute, the "Invalid Amount"
// box, placement, and a real modal opening that leaves nothing behind.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "tests/support/window_support.h"
#include "ui/SellGoldDialog.h"
#include "ui/common/open_window.h"
#include "ui/common/placement.h"

using namespace myrtavo;

namespace {

// The two output fields, dollars then dinars, in the order every expected list gives them. The
// amount itself is typed into Edit1.
const QStringList kResultFields = {"dollar_edit", "dinar_edit"};

// The grade box. Index 0 shows '24', and each Key_Down moves one step down the list: index 1 is
// grade 21, index 2 is grade 18 and index 3 is grade 9, as the rows below rely on.
QComboBox* GradeBox(QWidget* dialog) {
    return dialog->findChild<QComboBox*>("ComboBox1");
}
// One user action per value, picked by the eventsThatRecompute rows. None does nothing after the
// dialog is made.
enum class Event { None, TypeAmount, ClickChecked, ClickUnchecked, PickNext, TypeGrade, Button };

}  // namespace

// Each test gets a fresh temporary config holding the default store, so every dialog reads the
// same prices. The expected numbers fit 52 dollars a gram and 260 a msqal at grade 24, scaled by
// grade/24, with 1250 dinars to the dollar.
class TestSellGold : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;

    // Creates the dialog with no parent through ui::New and hands it to test::Shown. The
    // unique_ptr deletes it when the test ends, which cleanup's live-widget count depends on.
    std::unique_ptr<QDialog> NewShown() {
        return test::Shown(ui::New<ui::SellGoldDialog>(nullptr));
    }

  private slots:
    // The store is written before any dialog exists because each calculation reads it afresh, as
    // badStoredRateStopsBeforeTheDinarPrice shows by changing it between runs.
    void init() {
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
    }

    // The anchor is cleared before its widget goes out of scope, then the config is dropped, and
    // no SellGoldDialog may have survived the test.
    void cleanup() {
        ui::SetPlacementAnchor(nullptr);
        config_.reset();
        QCOMPARE(test::LiveWidgets("myrtavo::ui::SellGoldDialog"), 0);
    }

    // Creating the dialog must run no calculation: the results stay the design '0' rather than a
    // computed '00.00', and no box is raised.
    void createdInTheDesignStateWithoutCalculating() {
        test::MessageLog log;
        auto dialog = NewShown();
        QCOMPARE(dialog->windowTitle(), QString("Sell Gold"));
        QCOMPARE(dialog->minimumSize(), QSize(279, 256));
        QCOMPARE(dialog->maximumSize(), QSize(279, 256));
        QCOMPARE(GradeBox(dialog.get())->currentIndex(), 0);
        QCOMPARE(GradeBox(dialog.get())->currentText(), QString("24"));
        QVERIFY(test::Radio(dialog.get(), "RadioButton1")->isChecked());
        QVERIFY(!test::Radio(dialog.get(), "RadioButton2")->isChecked());
        QCOMPARE(test::Texts(dialog.get(), QStringList{"Edit1"} + kResultFields),
                 QStringList({"0", "0", "0"}));
        QCOMPARE(dialog->findChild<QLineEdit*>("Edit1")->font().pixelSize(), 19);
        QCOMPARE(dialog->focusWidget()->objectName(), QString("Edit1"));
        QVERIFY(log.messages.isEmpty());
    }

    // Worked rows at 1250 dinars per dollar: 2 msqal of grade 9 is 2 × 260 × 9/24 = 195, and 195 ×
    // 1250 = 243,750. Amounts below ten keep a leading zero, as '05.20' and '00.00' show.
    void pricesForEachGradeAndUnit_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("grade");
        QTest::addColumn<bool>("gram");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("2 msqal of grade 24")
            << "2" << 0 << false << QStringList({"520.00", "650,000"});
        QTest::newRow("2 msqal of grade 9")
            << "2" << 3 << false << QStringList({"195.00", "243,750"});
        QTest::newRow("0.1 gram of grade 24")
            << "0.1" << 0 << true << QStringList({"05.20", "6,500"});
        QTest::newRow("3 grams of grade 18")
            << "3" << 2 << true << QStringList({"117.00", "146,250"});
        QTest::newRow("no gold") << "0" << 0 << false << QStringList({"00.00", "00"});
    }

    // The amount is set without keystrokes, so it starts no run. The grade keys and the unit click
    // may each start runs, but the final Convert press overwrites them with a run over the whole
    // chosen state.
    void pricesForEachGradeAndUnit() {
        QFETCH(QString, amount);
        QFETCH(int, grade);
        QFETCH(bool, gram);
        QFETCH(QStringList, expected);
        test::MessageLog log;
        auto dialog = NewShown();
        test::SetText(dialog.get(), "Edit1", amount);
        for (int i = 0; i < grade; ++i) QTest::keyClick(GradeBox(dialog.get()), Qt::Key_Down);
        if (gram) test::Click(dialog.get(), "RadioButton2");
        test::Click(dialog.get(), "Button1");
        QCOMPARE(test::Texts(dialog.get(), kResultFields), expected);
        QVERIFY(log.messages.isEmpty());
    }

    // With an amount that is not a number every run ends in one box, so the boxes count the runs.
    void eventsThatRecompute_data() {
        QTest::addColumn<Event>("event");
        QTest::addColumn<int>("runs");
        QTest::newRow("creating the dialog") << Event::None << 0;
        QTest::newRow("typing the amount") << Event::TypeAmount << 0;
        QTest::newRow("clicking the checked radio button") << Event::ClickChecked << 0;
        QTest::newRow("clicking the unchecked radio button") << Event::ClickUnchecked << 1;
        QTest::newRow("picking another grade") << Event::PickNext << 1;
        QTest::newRow("typing two keys into the grade") << Event::TypeGrade << 2;
        QTest::newRow("pressing Convert") << Event::Button << 1;
    }

    // 'abc' is set without a keystroke, so it starts no run by itself; the row's event decides how
    // many boxes follow. Typing '25' into the grade counts two runs, one per key, while clicking
    // the radio button that is already checked counts none.
    void eventsThatRecompute() {
        QFETCH(Event, event);
        QFETCH(int, runs);
        test::MessageLog log;
        auto dialog = NewShown();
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
                QTest::keyClick(GradeBox(dialog.get()), Qt::Key_Down);
                break;
            case Event::TypeGrade:
                test::TypeInto(GradeBox(dialog.get())->lineEdit(), "25");
                break;
            case Event::Button:
                test::Click(dialog.get(), "Button1");
                break;
        }
        QCOMPARE(log.messages.size(), runs);
        for (const ShownMessage& message : log.messages) {
            QCOMPARE(message.kind, MessageKind::Information);
            QCOMPARE(message.title, QString("Invalid Amount"));
            QCOMPARE(message.text, QString("Please Enter a valid Number ."));
        }
    }

    // Typing '3' leaves the results at '0'. The gram click then recomputes with the new unit: 3 ×
    // 52 = 156.00, and 156 × 1250 = 195,000.
    void unitChangeAndTypedGradeRecomputeWithTheNewState() {
        test::MessageLog log;
        auto dialog = NewShown();
        test::TypeInto(dialog->findChild<QLineEdit*>("Edit1"), "3");
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"0", "0"}));
        test::Click(dialog.get(), "RadioButton2");
        QVERIFY(!test::Radio(dialog.get(), "RadioButton1")->isChecked());
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"156.00", "195,000"}));

        // A text that names no grade selects none: the run writes nothing.
        test::TypeInto(GradeBox(dialog.get())->lineEdit(), "19");
        QCOMPARE(GradeBox(dialog.get())->currentIndex(), -1);
        QCOMPARE(GradeBox(dialog.get())->currentText(), QString("19"));
        test::SetText(dialog.get(), "Edit1", "2");
        test::Click(dialog.get(), "Button1");
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"156.00", "195,000"}));
        // "1" then "18": the second key selects grade 18 and recomputes.
        test::TypeInto(GradeBox(dialog.get())->lineEdit(), "18");
        // Grade 18 with 2 grams: 2 × 52 × 18/24 = 78.00, and 78 × 1250 = 97,500.
        QCOMPARE(GradeBox(dialog.get())->currentIndex(), 2);
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"78.00", "97,500"}));
        QVERIFY(log.messages.isEmpty());
    }

    // The first run fills 520.00 and 650,000. With the rate spoiled, the grade key computes 455.00
    // (2 × 260 × 21/24), then raises the box, so the dinar field keeps the earlier 650,000.
    void badStoredRateStopsBeforeTheDinarPrice() {
        test::MessageLog log;
        auto dialog = NewShown();
        test::SetText(dialog.get(), "Edit1", "2");
        test::Click(dialog.get(), "Button1");
        config_->writeStore(QByteArray(test::DefaultStoreText())
                                .replace("\"dolarprice\"=\"1250\"", "\"dolarprice\"=\"abc\""));
        QTest::keyClick(GradeBox(dialog.get()), Qt::Key_Down);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].title, QString("Invalid Amount"));
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"455.00", "650,000"}));

        // Once the store is right again, the next press fills every output.
        config_->writeStore(test::DefaultStoreText());
        test::Click(dialog.get(), "Button1");
        // 455 × 1250 = 568,750, and no further box is raised.
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"455.00", "568,750"}));
        QCOMPARE(log.messages.size(), 1);
    }

    // Placement happens at creation, not when the dialog is shown. Both times the dialog lands 70
    // right of and 40 below the anchor: (100,100) gives (170,140), and (10,400) gives (80,440).
    void placesItselfFromTheMainWindowWhenCreated() {
        QWidget mainWindow;
        mainWindow.move(100, 100);
        ui::SetPlacementAnchor(&mainWindow);
        std::unique_ptr<QWidget> first(ui::New<ui::SellGoldDialog>(nullptr));
        QCOMPARE(first->pos(), QPoint(170, 140));
        mainWindow.move(10, 400);
        std::unique_ptr<QWidget> second(ui::New<ui::SellGoldDialog>(nullptr));
        QCOMPARE(second->pos(), QPoint(80, 440));
    }

    // The checks after ui::Open expect the dialog already closed and gone, so all the work runs in
    // the handler. The inner handler is registered only just before the empty-amount press, so the
    // box it records comes from that press and not from the earlier valid one with '2'.
    void modalOpeningShowsARealBoxAndLeavesNothing() {
        QWidget mainWindow;
        ui::SetPlacementAnchor(&mainWindow);
        QString boxTitle, boxText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        test::WhenModalAppears([&](QWidget* dialog) {
            test::SetText(dialog, "Edit1", "2");
            test::Click(dialog, "Button1");
            test::WhenModalAppears([&](QWidget* box) {
                boxTitle = box->windowTitle();
                boxText = qobject_cast<QMessageBox*>(box)->text();
                icon = qobject_cast<QMessageBox*>(box)->icon();
            });
            test::SetText(dialog, "Edit1", "");
            test::Click(dialog, "Button1");
        });
        ui::Open<ui::SellGoldDialog>(&mainWindow);
        QCOMPARE(boxTitle, QString("Invalid Amount"));
        QCOMPARE(boxText, QString("Please Enter a valid Number ."));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(test::LiveWidgets("myrtavo::ui::SellGoldDialog"), 0);

        // A second opening must show the design state again, so nothing typed in the first dialog
        // carries over.
        QStringList secondState;
        test::WhenModalAppears([&](QWidget* dialog) {
            secondState = test::Texts(dialog, QStringList{"Edit1"} + kResultFields);
            secondState << GradeBox(dialog)->currentText()
                        << (test::Radio(dialog, "RadioButton1")->isChecked() ? "msqal" : "gram");
        });
        ui::Open<ui::SellGoldDialog>(&mainWindow);
        QCOMPARE(secondState, QStringList({"0", "0", "0", "24", "msqal"}));
        QCOMPARE(test::LiveWidgets("myrtavo::ui::SellGoldDialog"), 0);
    }
};

QTEST_MAIN(TestSellGold)
#include "tst_sellgold.moc"
