// What every dialog shares: the fixed frame, the keys that do not close it, placement from the
// main window, and a modal opening from the main window that shows a real box, starts afresh the
// next time and leaves nothing behind.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "core/number/number_text.h"
#include "tests/support/window_support.h"
#include "ui/AboutDialog.h"
#include "ui/BuyGoldDialog.h"
#include "ui/GradeConverterDialog.h"
#include "ui/LiraConverterDialog.h"
#include "ui/OpenWindow.h"
#include "ui/PriceChartWindow.h"
#include "ui/SellGoldDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/layout/centring.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/messages/message_box.h"
#include "ui/text/current_format.h"

using namespace myrtavo;

namespace {

// One entry per window under test. className lets a test count live instances after closing,
// create makes an instance with the given owner for the caller to delete, and open shows one
// modally over the given owner.
struct Dialog {
    const char* className;
    std::function<QWidget*(QWidget* owner)> create;
    std::function<void(QWidget* owner)> open;
};

template <typename Window>
Dialog Entry() {
    // The class name comes from the type's meta-object, and both functions are the ui::New and
    // ui::Open instances for that same type, so the three members cannot disagree.
    return {Window::staticMetaObject.className(), &ui::New<Window>, &ui::Open<Window>};
}

// The dialogs by the names the rows use.
const Dialog& Named(const QString& name) {
    // Built once, on the first call, and kept for the whole run.
    static const std::map<QString, Dialog> dialogs = {
        {"gold price", Entry<ui::PriceChartWindow>()},
        {"settings", Entry<ui::SettingsDialog>()},
        {"about", Entry<ui::AboutDialog>()},
        {"lira converter", Entry<ui::LiraConverterDialog>()},
        {"grade converter", Entry<ui::GradeConverterDialog>()},
        {"buy gold", Entry<ui::BuyGoldDialog>()},
        {"sell gold", Entry<ui::SellGoldDialog>()},
    };
    // at throws std::out_of_range for a name not in the map, so a misspelt row name stops the test
    // rather than yielding an entry with empty functions.
    return dialogs.at(name);
}

// The texts of the named fields, then the text of every drop-down and the name of every checked
// radio button.
QStringList State(QWidget* dialog, const QStringList& fields) {
    // The order matters because the result is compared whole with designState. For sell gold,
    // Edit1, dollar_edit and dinar_edit give three texts, and the drop-downs and checked radio
    // buttons then add '24' and 'RadioButton1', five entries in all.
    QStringList state = test::Texts(dialog, fields);
    for (QComboBox* box : dialog->findChildren<QComboBox*>()) state << box->currentText();
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>())
        if (radio->isChecked()) state << radio->objectName();
    return state;
}

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;

  private slots:
    // Every test starts with '.' for decimals and ',' for grouping, which expected results such as
    // '7.216' and '429,953' are written in. Each test also gets a fresh temporary configuration
    // holding the default store, so none sees what another saved.
    void init() {
        ui::SetCurrentFormat(MakeFormatSettings(".", ","));
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
        // The chart address is loopback, so no test depends on the network.
        qputenv("MYRTAVO_CHART_URL", "http://127.0.0.1:9/chart.png");  // a closed port
    }

    void cleanup() {
        // The anchor is cleared first. Tests point it at a main window on their own stack, which
        // is gone once the test returns, so leaving it set would hand the next test a dangling
        // pointer.
        ui::SetPlacementAnchor(nullptr);
        qunsetenv("MYRTAVO_CHART_URL");
        config_.reset();
        // Checked last, after the environment and configuration are restored, so a leftover window
        // fails the test without leaving other state behind.
        QCOMPARE(test::LeftOverWindows(), QStringList());
    }

    // Each dialog's title, its exact pixel size and the object name of the control that must hold
    // the focus when it first becomes active.
    void fixedFrameInTahoma_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("focus");
        QTest::newRow("gold price") << "gold price"
                                    << "Gold Price (Now)" << QSize(470, 319) << "Button1";
        QTest::newRow("settings") << "settings"
                                  << "Application Settings" << QSize(425, 548) << "Button1";
        QTest::newRow("about") << "about"
                               << "About Me" << QSize(404, 224) << "Button1";
        QTest::newRow("lira converter")
            << "lira converter"
            << "Lira Converter Utility" << QSize(509, 265) << "lira_edit";
        QTest::newRow("grade converter") << "grade converter"
                                         << "Grade Converter" << QSize(279, 255) << "edit1";
        QTest::newRow("buy gold") << "buy gold"
                                  << "Buy Gold" << QSize(280, 269) << "Edit1";
        QTest::newRow("sell gold") << "sell gold"
                                   << "Sell Gold" << QSize(279, 256) << "Edit1";
    }

    void fixedFrameInTahoma() {
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QString, focus);
        test::MessageLog log;  // the chart cannot be downloaded
        // Created without an owner; the unique_ptr deletes it when the test returns, even when a
        // check fails.
        std::unique_ptr<QWidget> window(Named(dialog).create(nullptr));
        window->show();
        window->activateWindow();
        // The focus widget is only meaningful once the window is active, so the test waits for
        // that before reading it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(window->windowTitle(), title);
        // Size, minimum and maximum all being equal means the frame cannot be resized.
        QCOMPARE(window->size(), size);
        QCOMPARE(window->minimumSize(), size);
        QCOMPARE(window->maximumSize(), size);
        const Qt::WindowFlags flags = window->windowFlags();
        // The window type is Dialog, and the hints below give a title bar with a system menu and a
        // close box and nothing more.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        for (Qt::WindowType hint :
             {Qt::MSWindowsFixedSizeDialogHint, Qt::CustomizeWindowHint, Qt::WindowTitleHint,
              Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint})
            QVERIFY(flags.testFlag(hint));
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowContextHelpButtonHint)));
        QCOMPARE(window->font().family(), QString("Tahoma"));
        // Checked in pixels: pixelSize is -1 unless the font was set in pixels, so this also shows
        // how it was set.
        QCOMPARE(window->font().pixelSize(), 11);
        QVERIFY(window->focusWidget());
        QCOMPARE(window->focusWidget()->objectName(), focus);
    }

    // Escape closes a dialog, whatever control has the focus, as its close box does; Enter
    // closes one only through its focused push button.
    void escapeClosesAndEnterPressesOnlyTheFocusedButton_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("enterCloses");
        QTest::newRow("gold price: Enter presses Back") << "gold price" << true;
        QTest::newRow("settings: Enter presses Save Settings") << "settings" << true;
        QTest::newRow("about: Enter presses OK") << "about" << true;
        QTest::newRow("lira converter: Enter in the amount") << "lira converter" << false;
        QTest::newRow("grade converter: Enter in the amount") << "grade converter" << false;
        QTest::newRow("buy gold: Enter in the amount") << "buy gold" << false;
        QTest::newRow("sell gold: Enter in the amount") << "sell gold" << false;
    }

    void escapeClosesAndEnterPressesOnlyTheFocusedButton() {
        QFETCH(QString, dialog);
        QFETCH(bool, enterCloses);
        test::MessageLog log;
        std::unique_ptr<QWidget> window(Named(dialog).create(nullptr));
        auto* shown = static_cast<QDialog*>(window.get());
        const auto showActive = [&] {
            window->show();
            window->activateWindow();
            return QTest::qWaitForWindowActive(window.get());
        };
        QVERIFY(showActive());
        // Counted after the first showing, so a message raised while opening, such as the failed
        // chart download, is not taken for one the keys caused.
        const qsizetype messages = log.messages.size();
        // Return and then keypad Enter go to whatever holds the focus. The dialog is shown and
        // activated again between keys, since a key that closes it hides it.
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        QCOMPARE(window->isVisible(), !enterCloses);
        QVERIFY(showActive());
        QTest::keyClick(window->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window->isVisible(), !enterCloses);
        QVERIFY(showActive());
        // Escape sent to the focused control must close the dialog as rejected, even when an edit
        // field has the focus.
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QCOMPARE(shown->result(), int(QDialog::Rejected));
        QVERIFY(showActive());
        // Escape is also sent to the window itself, not only to a child.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        // No key ran an action that reports anything.
        QCOMPARE(log.messages.size(), messages);  // nothing ran
    }

    void placesItselfFromTheMainWindowWhenCreated_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<QPoint>("mainMovedTo");
        QTest::addColumn<QPoint>("placedThen");
        // Each row name gives the offset from the main window. With the main window at 100, 100,
        // an offset of 40, 30 puts the gold price window at 140, 130; after the main window moves
        // to 260, 75, the next one lands at 300, 105.
        QTest::newRow("gold price 40, 30") << "gold price" << QPoint(100, 100) << QPoint(140, 130)
                                           << QPoint(260, 75) << QPoint(300, 105);
        // Some rows move the main window close to the screen's top or left edge (17, 5 or 0, 300),
        // and the same offset still holds there.
        QTest::newRow("settings 80, 30") << "settings" << QPoint(200, 120) << QPoint(280, 150)
                                         << QPoint(17, 5) << QPoint(97, 35);
        QTest::newRow("about 70, 30")
            << "about" << QPoint(100, 100) << QPoint(170, 130) << QPoint(250, 0) << QPoint(320, 30);
        QTest::newRow("lira converter 40, 30")
            << "lira converter" << QPoint(100, 100) << QPoint(140, 130) << QPoint(300, 20)
            << QPoint(340, 50);
        QTest::newRow("grade converter 150, 40")
            << "grade converter" << QPoint(100, 100) << QPoint(250, 140) << QPoint(0, 300)
            << QPoint(150, 340);
        QTest::newRow("buy gold 150, 40") << "buy gold" << QPoint(100, 100) << QPoint(250, 140)
                                          << QPoint(10, 400) << QPoint(160, 440);
        QTest::newRow("sell gold 70, 40") << "sell gold" << QPoint(100, 100) << QPoint(170, 140)
                                          << QPoint(10, 400) << QPoint(80, 440);
    }

    // Each new instance takes the main window's current position; earlier ones stay put.
    void placesItselfFromTheMainWindowWhenCreated() {
        QFETCH(QString, dialog);
        QFETCH(QPoint, mainAt);
        QFETCH(QPoint, placed);
        QFETCH(QPoint, mainMovedTo);
        QFETCH(QPoint, placedThen);
        test::MessageLog log;
        QWidget mainWindow;
        mainWindow.move(mainAt);
        ui::SetPlacementAnchor(&mainWindow);
        // Created with no owner, so the position can only come from the placement anchor.
        std::unique_ptr<QWidget> first(Named(dialog).create(nullptr));
        QCOMPARE(first->pos(), placed);
        // Both pos and the frame's top-left are compared, so it is the outer frame that lands on
        // the offset.
        QCOMPARE(first->frameGeometry().topLeft(), placed);
        mainWindow.move(mainMovedTo);
        std::unique_ptr<QWidget> second(Named(dialog).create(nullptr));
        QCOMPARE(second->pos(), placedThen);
        QCOMPARE(second->frameGeometry().topLeft(), placedThen);
        // The first instance keeps its place: placement happens at creation and does not follow
        // the main window.
        QCOMPARE(first->pos(), placed);
    }

    void openedModallyClosesOnEscapeAndLeavesNothing_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("enterCloses");
        QTest::newRow("settings: Enter presses Save Settings") << "settings" << true;
        QTest::newRow("about: Enter presses OK") << "about" << true;
        QTest::newRow("lira converter") << "lira converter" << false;
        QTest::newRow("grade converter") << "grade converter" << false;
        QTest::newRow("buy gold") << "buy gold" << false;
        QTest::newRow("sell gold") << "sell gold" << false;
    }

    // Gold price is not among these rows. Each dialog here is opened modally over the main window
    // and closed with Escape from inside the callback, and it must then be destroyed.
    void openedModallyClosesOnEscapeAndLeavesNothing() {
        QFETCH(QString, dialog);
        QWidget mainWindow;
        mainWindow.move(100, 100);
        ui::SetPlacementAnchor(&mainWindow);
        QWidget* owner = nullptr;
        bool modal = false, openAfterEscape = true;
        // The callback acts on the dialog while it is shown modally, so it is set before open is
        // called.
        test::WhenModalAppears([&](QWidget* window) {
            owner = window->parentWidget();
            modal = window->isModal();
            QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
            openAfterEscape = window->isVisible();
        });
        Named(dialog).open(&mainWindow);
        QCOMPARE(owner, &mainWindow);
        QVERIFY(modal);
        QVERIFY(!openAfterEscape);
        // No instance of the class remains once open has returned, so the dialog was destroyed,
        // not just hidden.
        QCOMPARE(test::LiveWidgets(Named(dialog).className), 0);
    }

    // Every box is centred on the screen with its frame, whatever window is active, and is wide
    // enough for its whole title, in both languages.
    void boxesCentredAndWideEnoughForTheirTitle_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("arabic");
        // Three kinds of box in two languages, six rows.
        for (const char* kind : {"information", "plain", "error"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, English").arg(kind))) << kind << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, Arabic").arg(kind))) << kind << true;
        }
    }
    void boxesCentredAndWideEnoughForTheirTitle() {
        QFETCH(QString, kind);
        QFETCH(bool, arabic);
        // The language must be in force before the box appears, since its title depends on it.
        // English is restored before any check could return early.
        ui::ApplyLanguage(arabic ? ui::Language::Arabic : ui::Language::English,
                          ui::Digits::Arabic);
        // An active window away from the centre, as when a calculation fails.
        QWidget active;
        // The active window sits near the top-left corner, so a box centred on the active window
        // rather than on the screen would fail the position check.
        active.setGeometry(20, 20, 200, 100);
        active.show();
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
        QString title;
        QSize size;
        QPoint position, centred;
        test::WhenModalAppears([&](QWidget* box) {
            // The wait lets the box take its final size and position before they are read.
            QTest::qWait(100);
            title = box->windowTitle();
            size = box->size();
            position = box->frameGeometry().topLeft();
            // The expected position is computed from the frame's size, title bar included, so the
            // whole frame must be centred, not just its contents.
            centred = ui::CentredPosition(QGuiApplication::primaryScreen()->geometry().size(),
                                          box->frameGeometry().size());
        });
        if (kind == "information") InformationBox("Default Data Not Installed", "x");
        if (kind == "plain") ShowMessage("x");
        if (kind == "error") ShowErrorReport("'abc' is not a valid floating point value");
        ui::ApplyLanguage(ui::Language::English, ui::Digits::Arabic);
        QVERIFY(!title.isEmpty());
        QCOMPARE(position, centred);
        // The box may be wider than its title but never narrower; a failure reports both widths.
        QVERIFY2(size.width() >= TitleWidth(title),
                 qPrintable(QStringLiteral("%1 < %2").arg(size.width()).arg(TitleWidth(title))));
    }

    // A window manager that offers a minimize box anyway hides the main window with a minimized
    // modal dialog: the dialog comes straight back.
    void minimizedWhileModalComesBack_data() { openedModallyClosesOnEscapeAndLeavesNothing_data(); }

    void minimizedWhileModalComesBack() {
        QFETCH(QString, dialog);
        QWidget mainWindow;
        ui::SetPlacementAnchor(&mainWindow);
        bool minimized = false, back = false;
        test::WhenModalAppears([&](QWidget* window) {
            window->setWindowState(Qt::WindowMinimized);
            minimized = window->isMinimized();
            // qWaitFor polls until its default timeout, so back stays false if the dialog is still
            // minimized when time runs out. The dialog is then closed, which ends the modal
            // opening.
            back = QTest::qWaitFor([window] { return !window->isMinimized(); });
            window->close();
        });
        Named(dialog).open(&mainWindow);
        QVERIFY(minimized);
        QVERIFY(back);
    }

    // A bad amount shows a real box over the modal dialog; closing destroys the dialog, and the
    // next opening starts from the design state.
    void openedModallyShowsARealBoxAndStartsAfresh_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QPoint>("placed");  // the main window stands at 100, 100
        QTest::addColumn<QString>("amountField");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("resultFields");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("badAmount");
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QStringList>("designState");  // amount, results, drop-down, unit
        // The lira row expects a plain message with no icon, while the others expect an
        // information box with a title of its own. Buy gold and sell gold treat an empty amount as
        // bad.
        QTest::newRow("lira converter: the plain message")
            << "lira converter" << QPoint(140, 130) << "lira_edit"
            << "1" << QStringList({"Edit3", "Edit2", "Edit4", "Edit5", "Edit6", "Edit1", "Edit7"})
            << QStringList({"7.216", "1.44", "1.50", "1.68", "1.32", "343.96 $", "429,953"}) << "x"
            << "Myrtavo"
            << "'x' is not a valid floating point value" << QMessageBox::NoIcon
            << QStringList({"0", "0", "0", "0", "0", "0", "00", "00"});
        QTest::newRow("grade converter: Invalid Number")
            << "grade converter" << QPoint(250, 140) << "edit1"
            << "10" << QStringList({"Edit2", "Edit3", "Edit4", "Edit5"})
            << QStringList({"10", "11.25", "12.5", "16.25"}) << "x"
            << "Invalid Number"
            << "Please enter a valid number." << QMessageBox::Information
            << QStringList({"0", "0", "0", "0", "0", "24"});
        QTest::newRow("buy gold: Invalid Amount")
            << "buy gold" << QPoint(250, 140) << "Edit1"
            << "1000" << QStringList({"Edit2", "Edit3", "Edit4"})
            << QStringList({"3.85", "4.40", "5.13"}) << ""
            << "Invalid Amount"
            << "Please Enter a valid Number ." << QMessageBox::Information
            << QStringList({"0", "0", "0", "0", "USDollar", "RadioButton1"});
        QTest::newRow("sell gold: Invalid Amount")
            << "sell gold" << QPoint(170, 140) << "Edit1"
            << "2" << QStringList({"dollar_edit", "dinar_edit"})
            << QStringList({"520.00", "650,000"}) << ""
            << "Invalid Amount"
            << "Please Enter a valid Number ." << QMessageBox::Information
            << QStringList({"0", "0", "0", "24", "RadioButton1"});
    }

    void openedModallyShowsARealBoxAndStartsAfresh() {
        QFETCH(QString, dialog);
        QFETCH(QPoint, placed);
        QFETCH(QString, amountField);
        QFETCH(QString, amount);
        QFETCH(QStringList, resultFields);
        QFETCH(QStringList, results);
        QFETCH(QString, badAmount);
        QFETCH(QString, boxTitle);
        QFETCH(QString, boxText);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QStringList, designState);
        // Converted once, outside the callback, and kept alive by this variable, so the pointer
        // from constData stays valid whenever the callback runs.
        const QByteArray field = amountField.toLatin1();
        QWidget mainWindow;
        mainWindow.setObjectName("Form3");
        mainWindow.move(100, 100);
        ui::SetPlacementAnchor(&mainWindow);
        QPoint position;
        QStringList resultsBeforeClosing;
        test::SeenBox box;
        // Inside the modal dialog, the callback notes its position, calculates a good amount and
        // keeps the results. It then arms the recorder before entering the bad amount, so the box
        // that amount raises is the one captured.
        test::WhenModalAppears([&](QWidget* window) {
            position = window->pos();
            test::SetText(window, field.constData(), amount);
            test::Click(window, "Button1");
            resultsBeforeClosing = test::Texts(window, resultFields);
            test::RecordNextBox(box);
            test::SetText(window, field.constData(), badAmount);
            test::Click(window, "Button1");
        });
        Named(dialog).open(&mainWindow);
        QCOMPARE(position, placed);
        QCOMPARE(resultsBeforeClosing, results);
        QVERIFY(box.seen);
        QCOMPARE(box.title, boxTitle);
        QCOMPARE(box.text, boxText);
        QCOMPARE(box.icon, icon);
        // The box has no owner, even though a modal dialog is up.
        QVERIFY(!box.hasOwner);
        // Once the first opening ends, no instance is left.
        QCOMPARE(test::LiveWidgets(Named(dialog).className), 0);

        QStringList secondState;
        test::WhenModalAppears([&](QWidget* window) {
            // The second opening only reads its state.
            secondState = State(window, QStringList{amountField} + resultFields);
        });
        Named(dialog).open(&mainWindow);
        // The state must equal the design state, so nothing typed or calculated in the first
        // opening survives into the second.
        QCOMPARE(secondState, designState);
        QCOMPARE(test::LiveWidgets(Named(dialog).className), 0);
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
