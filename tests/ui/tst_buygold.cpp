// The buy gold dialog: results over a real store, which events recompute, the "Invalid Amount"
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
#include "ui/BuyGoldDialog.h"
#include "ui/common/open_window.h"
#include "ui/common/placement.h"

using namespace myrtavo;

namespace {

const QStringList kResultFields = {"Edit2", "Edit3", "Edit4"};

QComboBox* CurrencyBox(QWidget* dialog) {
    return dialog->findChild<QComboBox*>("ComboBox1");
}
enum class Event { None, TypeAmount, ClickChecked, ClickUnchecked, PickNext, TypeCurrency, Button };

}  // namespace

class TestBuyGold : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;

    std::unique_ptr<QDialog> NewShown() { return test::Shown(ui::New<ui::BuyGoldDialog>(nullptr)); }

  private slots:
    void init() {
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
    }

    void cleanup() {
        ui::SetPlacementAnchor(nullptr);
        config_.reset();
        QCOMPARE(test::LiveWidgets("myrtavo::ui::BuyGoldDialog"), 0);
    }

    void createdInTheDesignStateWithoutCalculating() {
        test::MessageLog log;
        auto dialog = NewShown();
        QCOMPARE(dialog->windowTitle(), QString("Buy Gold"));
        QCOMPARE(dialog->minimumSize(), QSize(280, 269));
        QCOMPARE(dialog->maximumSize(), QSize(280, 269));
        QCOMPARE(CurrencyBox(dialog.get())->currentIndex(), 0);
        QCOMPARE(CurrencyBox(dialog.get())->currentText(), QString("USDollar"));
        QVERIFY(test::Radio(dialog.get(), "RadioButton1")->isChecked());
        QVERIFY(!test::Radio(dialog.get(), "RadioButton2")->isChecked());
        QCOMPARE(test::Texts(dialog.get(), QStringList{"Edit1"} + kResultFields),
                 QStringList({"0", "0", "0", "0"}));
        QCOMPARE(dialog->findChild<QLineEdit*>("Edit1")->font().pixelSize(), 16);
        QCOMPARE(dialog->focusWidget()->objectName(), QString("Edit1"));
        QVERIFY(log.messages.isEmpty());
    }

    void resultsInEachCurrencyAndUnit_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("dinar");
        QTest::addColumn<bool>("gram");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("dollars in msqal")
            << "1000" << false << false << QStringList({"3.85", "4.40", "5.13"});
        QTest::newRow("dollars in grams")
            << "1000" << false << true << QStringList({"19.23", "21.98", "25.64"});
        QTest::newRow("negative dollars in msqal")
            << "-1000" << false << false << QStringList({"-3.85", "-4.40", "-5.13"});
        // Grade 24 in dinars divides by the stored dinar rate, as the other grades do.
        QTest::newRow("dinars in msqal")
            << "1000000" << true << false << QStringList({"3.08", "3.52", "4.10"});
        QTest::newRow("dinars in grams")
            << "1000000" << true << true << QStringList({"15.38", "17.58", "20.51"});
    }

    void resultsInEachCurrencyAndUnit() {
        QFETCH(QString, amount);
        QFETCH(bool, dinar);
        QFETCH(bool, gram);
        QFETCH(QStringList, expected);
        test::MessageLog log;
        auto dialog = NewShown();
        test::SetText(dialog.get(), "Edit1", amount);
        if (dinar) QTest::keyClick(CurrencyBox(dialog.get()), Qt::Key_Down);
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
        QTest::newRow("picking another currency") << Event::PickNext << 1;
        QTest::newRow("typing two keys into the currency") << Event::TypeCurrency << 2;
        QTest::newRow("pressing Calculate") << Event::Button << 1;
    }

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
                QTest::keyClick(CurrencyBox(dialog.get()), Qt::Key_Down);
                break;
            case Event::TypeCurrency:
                test::TypeInto(CurrencyBox(dialog.get())->lineEdit(), "Eu");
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

    void unitChangeAndTypedCurrencyRecomputeWithTheNewState() {
        test::MessageLog log;
        auto dialog = NewShown();
        test::TypeInto(dialog->findChild<QLineEdit*>("Edit1"), "1000");
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"0", "0", "0"}));
        test::Click(dialog.get(), "RadioButton2");
        QVERIFY(!test::Radio(dialog.get(), "RadioButton1")->isChecked());
        QCOMPARE(test::Texts(dialog.get(), kResultFields),
                 QStringList({"19.23", "21.98", "25.64"}));

        // A text that names no currency selects none: the run writes nothing.
        test::SetText(dialog.get(), "Edit1", "1000000");
        test::TypeInto(CurrencyBox(dialog.get())->lineEdit(), "Euro");
        QCOMPARE(CurrencyBox(dialog.get())->currentIndex(), -1);
        QCOMPARE(CurrencyBox(dialog.get())->currentText(), QString("Euro"));
        QCOMPARE(test::Texts(dialog.get(), kResultFields),
                 QStringList({"19.23", "21.98", "25.64"}));
        test::TypeInto(CurrencyBox(dialog.get())->lineEdit(), "Dinar");
        QCOMPARE(CurrencyBox(dialog.get())->currentIndex(), 1);
        QCOMPARE(test::Texts(dialog.get(), kResultFields),
                 QStringList({"15.38", "17.58", "20.51"}));
        QVERIFY(log.messages.isEmpty());
    }

    void badStoredRateStopsDinarsButNotDollars() {
        test::MessageLog log;
        auto dialog = NewShown();
        test::SetText(dialog.get(), "Edit1", "1000000");
        QTest::keyClick(CurrencyBox(dialog.get()), Qt::Key_Down);
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"3.08", "3.52", "4.10"}));
        config_->writeStore(QByteArray(test::DefaultStoreText())
                                .replace("\"dolarprice\"=\"1250\"", "\"dolarprice\"=\"abc\""));
        test::SetText(dialog.get(), "Edit1", "2000000");
        test::Click(dialog.get(), "Button1");
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].title, QString("Invalid Amount"));
        // Every dinar row reads the rate, grade 24 included: nothing changes.
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"3.08", "3.52", "4.10"}));
        QTest::keyClick(CurrencyBox(dialog.get()), Qt::Key_Up);
        QCOMPARE(test::Texts(dialog.get(), kResultFields),
                 QStringList({"7692.31", "8791.21", "10256.41"}));
        QCOMPARE(log.messages.size(), 1);

        // Once the amount and the store are right again, the next press fills every output.
        config_->writeStore(test::DefaultStoreText());
        test::SetText(dialog.get(), "Edit1", "abc");
        test::Click(dialog.get(), "Button1");
        QCOMPARE(log.messages.size(), 2);
        QTest::keyClick(CurrencyBox(dialog.get()), Qt::Key_Down);
        QCOMPARE(log.messages.size(), 3);
        test::SetText(dialog.get(), "Edit1", "2000000");
        test::Click(dialog.get(), "Button1");
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"6.15", "7.03", "8.21"}));
        QCOMPARE(log.messages.size(), 3);
    }

    void placesItselfFromTheMainWindowWhenCreated() {
        QWidget mainWindow;
        mainWindow.move(100, 100);
        ui::SetPlacementAnchor(&mainWindow);
        std::unique_ptr<QWidget> first(ui::New<ui::BuyGoldDialog>(nullptr));
        QCOMPARE(first->pos(), QPoint(250, 140));
        mainWindow.move(10, 400);
        std::unique_ptr<QWidget> second(ui::New<ui::BuyGoldDialog>(nullptr));
        QCOMPARE(second->pos(), QPoint(160, 440));
    }

    void modalOpeningShowsARealBoxAndLeavesNothing() {
        QWidget mainWindow;
        ui::SetPlacementAnchor(&mainWindow);
        QString boxTitle, boxText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        test::WhenModalAppears([&](QWidget* dialog) {
            test::SetText(dialog, "Edit1", "1000");
            test::Click(dialog, "Button1");
            test::WhenModalAppears([&](QWidget* box) {
                boxTitle = box->windowTitle();
                boxText = qobject_cast<QMessageBox*>(box)->text();
                icon = qobject_cast<QMessageBox*>(box)->icon();
            });
            test::SetText(dialog, "Edit1", "");
            test::Click(dialog, "Button1");
        });
        ui::Open<ui::BuyGoldDialog>(&mainWindow);
        QCOMPARE(boxTitle, QString("Invalid Amount"));
        QCOMPARE(boxText, QString("Please Enter a valid Number ."));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(test::LiveWidgets("myrtavo::ui::BuyGoldDialog"), 0);

        QStringList secondState;
        test::WhenModalAppears([&](QWidget* dialog) {
            secondState = test::Texts(dialog, QStringList{"Edit1"} + kResultFields);
            secondState << CurrencyBox(dialog)->currentText()
                        << (test::Radio(dialog, "RadioButton1")->isChecked() ? "msqal" : "gram");
        });
        ui::Open<ui::BuyGoldDialog>(&mainWindow);
        QCOMPARE(secondState, QStringList({"0", "0", "0", "0", "USDollar", "msqal"}));
        QCOMPARE(test::LiveWidgets("myrtavo::ui::BuyGoldDialog"), 0);
    }
};

QTEST_MAIN(TestBuyGold)
#include "tst_buygold.moc"
