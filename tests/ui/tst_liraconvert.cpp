// The lira converter: its fields, Convert over a real store and the plain message of a failure.
// The frame, placement and the modal opening are in tst_dialogs.
#include <QDialog>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "tests/support/window_support.h"
#include "ui/LiraConverterDialog.h"
#include "ui/OpenWindow.h"

using namespace myrtavo;

namespace {

// The fields Convert fills, in the order the conversion writes them.
const QStringList kResultFields = {"Edit3", "Edit2", "Edit4", "Edit5", "Edit6", "Edit1", "Edit7"};
// The seven texts kResultFields hold after converting 1 lira over the default store; the failure
// rows reuse them because each failure run first converts "1" and leaves these behind.
const QStringList kOneLira = {"7.216", "1.44", "1.50", "1.68", "1.32", "343.96 $", "429,953"};

// Types the amount into lira_edit and clicks Button1. Every conversion check goes through this one
// click, so any result or message comes from it.
void Convert(QWidget* dialog, const QString& amount) {
    test::SetText(dialog, "lira_edit", amount);
    test::Click(dialog, "Button1");
}

}  // namespace

class TestLiraConvert : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;

    // Builds the dialog with no owner and hands it back already shown. The unique_ptr destroys it
    // when the test returns, before cleanup counts left-over windows.
    std::unique_ptr<QDialog> NewShown() {
        return test::Shown(ui::New<ui::LiraConverterDialog>(nullptr));
    }

  private slots:
    // A new temporary config with the default store text for every test, because the failure test
    // rewrites the store part-way through.
    void init() {
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
    }

    // The config goes first; then no top-level window may remain, which catches a dialog or
    // message box that outlived its test.
    void cleanup() {
        config_.reset();
        QCOMPARE(test::LeftOverWindows(), QStringList());
    }

    // Checks the state before any conversion: the last two result fields start at "00", the other
    // five at "0".
    void fieldsAsDesigned() {
        auto dialog = NewShown();
        auto* amount = dialog->findChild<QLineEdit*>("lira_edit");
        QCOMPARE(amount->geometry(), QRect(16, 32, 185, 32));
        QCOMPARE(amount->font().pixelSize(), 20);
        QCOMPARE(amount->alignment(), Qt::AlignCenter);
        QCOMPARE(dialog->findChild<QLineEdit*>("Edit7")->parentWidget()->objectName(),
                 QString("GroupBox1"));
        QCOMPARE(test::Texts(dialog.get(), kResultFields),
                 QStringList({"0", "0", "0", "0", "0", "00", "00"}));
    }

    // Walks the focus chain exactly once round from lira_edit back to it. The do-while records the
    // first widget before the end test can stop the loop. The expected order differs from the
    // order of kResultFields.
    void tabOrderFollowsTheDesign() {
        auto dialog = NewShown();
        QWidget* first = dialog->findChild<QWidget*>("lira_edit");
        QCOMPARE(dialog->focusWidget(), first);
        QStringList order;
        QWidget* widget = first;
        do {
            // Only widgets whose policy includes the Tab bit are tab stops; the others sit in the
            // chain but are skipped.
            if (widget->focusPolicy() & Qt::TabFocus) order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(order, QStringList({"lira_edit", "Edit2", "Edit3", "Button1", "Edit4", "Edit5",
                                     "Edit6", "Edit1", "Edit7"}));
    }

    // The figures are not tripled from the one-lira texts: three lira give 1031.89 where 3 ×
    // 343.96 is 1031.88, and 1,289,860 where 3 × 429,953 is 1,289,859. Zero keeps "00" in Edit7.
    void convertShowsWeightsGradesAndPrices_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one lira") << "1" << kOneLira;
        QTest::newRow("three lira")
            << "3"
            << QStringList({"21.648", "4.33", "4.51", "5.05", "3.97", "1031.89 $", "1,289,860"});
        QTest::newRow("no lira") << "0"
                                 << QStringList(
                                        {"0", "0.00", "0.00", "0.00", "0.00", "0.00 $", "00"});
    }

    // A good conversion must log no message of any kind; the log records every message while it
    // exists.
    void convertShowsWeightsGradesAndPrices() {
        QFETCH(QString, amount);
        QFETCH(QStringList, expected);
        test::MessageLog log;
        auto dialog = NewShown();
        Convert(dialog.get(), amount);
        QCOMPARE(test::Texts(dialog.get(), kResultFields), expected);
        QVERIFY(log.messages.isEmpty());
    }

    // A failure shows its own message as a plain message; no field is cleared first, so fields
    // the failed run does not reach keep the previous results.
    void failureShowsItsMessageAndKeepsEarlierResults_data() {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("expected");
        // Every row's store is written only after a first conversion of "1" has succeeded over the
        // defaults.
        const QByteArray defaults = test::DefaultStoreText();
        // An empty or non-numeric amount leaves all seven one-lira texts, so the amount is refused
        // before any field is written.
        QTest::newRow("empty amount") << defaults << ""
                                      << "'' is not a valid floating point value" << kOneLira;
        QTest::newRow("amount not a number")
            << defaults << "abc"
            << "'abc' is not a valid floating point value" << kOneLira;
        // Replaces the stored dolarprice value with a word. Converting 3 then writes the first
        // five fields and stops before Edit1 and Edit7, which keep the one-lira texts.
        QTest::newRow("stored dinar rate not a number")
            << QByteArray(defaults).replace("\"dolarprice\"=\"1250\"", "\"dolarprice\"=\"abc\"")
            << "3"
            << "'abc' is not a valid floating point value"
            << QStringList({"21.648", "4.33", "4.51", "5.05", "3.97", "343.96 $", "429,953"});
    }

    void failureShowsItsMessageAndKeepsEarlierResults() {
        QFETCH(QByteArray, store);
        QFETCH(QString, amount);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        test::MessageLog log;
        auto dialog = NewShown();
        Convert(dialog.get(), "1");
        // Written after the dialog has opened and converted once, so the dolarprice row can fail
        // only if the store is read again on each conversion.
        config_->writeStore(store);
        Convert(dialog.get(), amount);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].kind, MessageKind::Plain);
        QCOMPARE(log.messages[0].text, message);
        QCOMPARE(test::Texts(dialog.get(), kResultFields), expected);
        // A failure must not close the dialog.
        QVERIFY(dialog->isVisible());
    }
};

// Creates the application and runs the private slots in order, with init and cleanup around each
// test.
QTEST_MAIN(TestLiraConvert)
#include "tst_liraconvert.moc"
