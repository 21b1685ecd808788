// The main window: first and second start, Calculate, Refresh, a damaged store, the menu, the
// layout and the centring.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "core/number/number_text.h"
#include "core/store/settings_store.h"
#include "tests/support/window_support.h"
#include "ui/MainWindow.h"
#include "ui/OpenWindow.h"
#include "ui/layout/centring.h"
#include "ui/layout/placement.h"
#include "ui/messages/message_box.h"
#include "ui/style/carbon_style.h"
#include "ui/text/current_format.h"

using myrtavo::MessageKind;
using myrtavo::ui::MainWindow;

// Receives the addresses the program opens in the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Every address handed to open, in the order it arrived.
    QList<QUrl> opened;
  public slots:
    // Reached by name: setUrlHandler is given the string "open", so it has to stay a slot with
    // this name.
    void open(const QUrl& url) { opened.append(url); }
};

// Each test gets a fresh temporary store and message log; the window exists only after start.
class TestMainWindow : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<myrtavo::test::TempConfig> config_;
    std::unique_ptr<myrtavo::test::MessageLog> log_;
    std::unique_ptr<MainWindow> window_;

    // Building the main window already does the start-up work: the tests check the log and the
    // store right after this call, without showing the window.
    MainWindow* start() {
        window_.reset(myrtavo::ui::New<myrtavo::ui::MainWindow>(nullptr));
        return window_.get();
    }
    // Looks for a label first, then a line edit. A missing name gives a "<no control …>" text, so
    // a comparison fails with readable output rather than dereferencing null.
    QString text(const char* control) const {
        if (auto* label = window_->findChild<QLabel*>(control)) return label->text();
        if (auto* edit = window_->findChild<QLineEdit*>(control)) return edit->text();
        return QStringLiteral("<no control %1>").arg(control);
    }
    // The panel figures the default store gives. They are checked after a first start, after a
    // second start and after a failed Refresh, to show the panel did not change.
    void checkDefaultPanel() const {
        QCOMPARE(text("Label4"), QStringLiteral("344.43 $"));
        QCOMPARE(text("Label5"), QStringLiteral("260.35 $"));
        QCOMPARE(text("Label10"), QStringLiteral("227.81 $"));
        QCOMPARE(text("Label11"), QStringLiteral("195.26 $"));
        QCOMPARE(text("Label20"), QStringLiteral("430532"));
        QCOMPARE(text("Label8"), QStringLiteral("7.216 g"));
    }
    // Writes one value straight into the temporary store, without going through the window, as a
    // change made elsewhere while the window is open would. OpenKey comes before WriteString.
    void setStored(const char* name, const char* value) {
        myrtavo::SettingsStore store;
        store.OpenKey();
        store.WriteString(name, value);
    }
    // Gives null for an unknown name, so the caller dereferences null.
    QAction* action(const char* name) const { return window_->findChild<QAction*>(name); }

  private slots:
    // Runs once before all tests; windowFrame expects the Tahoma family.
    void initTestCase() { myrtavo::EnsureTahoma(); }

    // Fixes "." as the decimal separator and "," for grouping, so texts such as "711,895" hold
    // whatever the machine's region is.
    void init() {
        myrtavo::ui::SetCurrentFormat(myrtavo::MakeFormatSettings(".", ","));
        config_ = std::make_unique<myrtavo::test::TempConfig>();
        log_ = std::make_unique<myrtavo::test::MessageLog>();
    }

    // The window is destroyed first, so the left-over check sees it gone and the placement anchor,
    // which points at the window while it lives, is back to null.
    void cleanup() {
        window_.reset();
        log_.reset();
        config_.reset();
        QCOMPARE(myrtavo::test::LeftOverWindows(), QStringList());
        QVERIFY(myrtavo::ui::PlacementAnchor() == nullptr);
    }

    // Starts with no store file: one Information notice, the store written byte for byte as the
    // default text, the panel filled from it, and the window made the placement anchor.
    void firstStartTellsTheUserWritesTheDefaultsAndFillsThePanel() {
        start();
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Information);
        QCOMPARE(log_->messages[0].title, QStringLiteral("Default Data Not Installed"));
        QCOMPARE(log_->messages[0].text,
                 QStringLiteral("Before we start we should install the default data."));
        QCOMPARE(config_->readStore(), myrtavo::test::DefaultStoreText());
        checkDefaultPanel();
        QCOMPARE(myrtavo::ui::PlacementAnchor(), window_.get());
    }

    // With no recorder the notice becomes a real message box. The handler checks it has an
    // Information icon, a single button and no owner, and seen proves it appeared at all.
    void firstStartNoticeIsARealInformationBoxWithoutOwner() {
        myrtavo::SetMessageRecorder(nullptr);
        bool seen = false;
        myrtavo::test::WhenModalAppears([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Default Data Not Installed"));
            QCOMPARE(box->text(),
                     QStringLiteral("Before we start we should install the default data."));
            QCOMPARE(box->icon(), QMessageBox::Information);
            QCOMPARE(box->buttons().size(), 1);
            QVERIFY(box->parentWidget() == nullptr);
        });
        start();
        QVERIFY(seen);
    }

    // With a store already present, start raises no message.
    void secondStartShowsThePanelSilently() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        QVERIFY(log_->messages.isEmpty());
        checkDefaultPanel();
        QCOMPARE(text("Label2"), QStringLiteral("00 $"));  // zakah outputs keep their captions
        QCOMPARE(text("Edit2"), QStringLiteral("0"));
    }

    // An unreadable store gives one Plain message titled Myrtavo. The panel keeps its design-time
    // captions such as "lbl_liraprice", and the file keeps its bytes, so start does not overwrite
    // a store it cannot read.
    void damagedStoreShowsAPlainMessageAndKeepsTheFile() {
        const QByteArray damaged = "this is not a registry file\n[unclosed\n";
        config_->writeStore(damaged);
        start();
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Plain);
        QCOMPARE(log_->messages[0].title, QStringLiteral("Myrtavo"));
        QVERIFY(!log_->messages[0].text.isEmpty());
        QCOMPARE(text("Label4"), QStringLiteral("lbl_liraprice"));
        QCOMPARE(text("Label20"), QStringLiteral("lbl_liraprindin"));
        QCOMPARE(text("Label8"), QStringLiteral("lbl_liraWeight"));
        QCOMPARE(config_->readStore(), damaged);
    }

    // The shown columns are Edit2, Label2, Label15 and Label16. For 100, Edit2 shows 2.5 (100 /
    // 40) and Label16 shows 12.5 (5 × 2.5). Zero writes "00.00 $", unlike the initial "00 $".
    // Unlike the lira converter's messages, the error texts here end with a full stop.
    void calculate_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("shown");  // Edit2, Label2, Label15, Label16
        QTest::addColumn<QString>("report");
        QTest::newRow("an amount shows the zakah in msqal, dollars, dinars, grams")
            << "100" << QStringList{"2.5", "569.52 $", "711,895", "12.5"} << QString();
        QTest::newRow("zero") << "0" << QStringList{"0", "00.00 $", "00", "0"} << QString();
        QTest::newRow("a word changes nothing and is reported with a full stop")
            << "abc" << QStringList{"0", "00 $", "00", "0"}
            << "'abc' is not a valid floating point value.";
        QTest::newRow("an empty amount changes nothing")
            << "" << QStringList{"0", "00 $", "00", "0"}
            << "'' is not a valid floating point value.";
    }
    // The store is written before start, so no first-start notice enters the log. A success logs
    // nothing; a refusal logs exactly one Error titled Myrtavo and leaves the four outputs at
    // their initial texts.
    void calculate() {
        QFETCH(QString, amount);
        QFETCH(QStringList, shown);
        QFETCH(QString, report);
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        window_->findChild<QLineEdit*>("Edit1")->setText(amount);
        QTest::mouseClick(window_->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        QCOMPARE((QStringList{text("Edit2"), text("Label2"), text("Label15"), text("Label16")}),
                 shown);
        if (report.isEmpty()) {
            QVERIFY(log_->messages.isEmpty());
        } else {
            QCOMPARE(log_->messages.size(), 1);
            QCOMPARE(log_->messages[0].kind, MessageKind::Error);
            QCOMPARE(log_->messages[0].title, QStringLiteral("Myrtavo"));
            QCOMPARE(log_->messages[0].text, report);
        }
    }

    // A result too wide for its place shows a shorter form of the same figure (fraction digits
    // left out, marked by "…"), keeps its place and alignment, and has the whole text as tooltip.
    void longResultsShowAShorterFormAndTheWholeTextAsATooltip() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        // The three labels that get a shortened form; Edit2 is checked on its own because it is an
        // edit.
        const QStringList labels{"Label2", "Label15", "Label16"};
        // Alignments are captured before the long result so the test can show that shortening a
        // text leaves them as they were.
        QMap<QString, Qt::Alignment> designed;
        for (const QString& name : labels)
            designed[name] = window_->findChild<QLabel*>(name)->alignment();
        auto* pay = window_->findChild<QLineEdit*>("Edit2");
        pay->setFixedWidth(150);  // narrower than its result
        // A huge amount makes every result too wide. Edit2 gets 1.2345678901234567E301 / 40 =
        // 3.08641972530864E299, which is the whole text its tooltip must show.
        window_->findChild<QLineEdit*>("Edit1")->setText("1.2345678901234567E301");
        window_->findChild<QPushButton*>("Button2")->click();
        // The cursor at 0 keeps the leading digits in view rather than the end of the text.
        QCOMPARE(pay->cursorPosition(), 0);
        QCOMPARE(pay->toolTip(), QStringLiteral("3.08641972530864E299"));
        // The short form keeps the leading "3." and the exponent, and leaves out fraction digits
        // just before "E299".
        QVERIFY2(pay->text().startsWith("3.") && pay->text().endsWith("\u2026E299"),
                 qPrintable(pay->text()));
        QCOMPARE(window_->findChild<QLabel*>("Label2")->toolTip(),
                 QStringLiteral("7.03105703548592E301 $"));
        for (const QString& name : labels) {
            auto* label = window_->findChild<QLabel*>(name);
            // The label's right edge stays inside its parent, so the short form did not widen it
            // past the window.
            QVERIFY2(label->geometry().right() < label->parentWidget()->width(), qPrintable(name));
            QVERIFY2(label->text().contains(u'\u2026'), qPrintable(label->text()));
            QCOMPARE(label->alignment(), designed[name]);
        }
        // Short results again: shown whole, no tooltips.
        window_->findChild<QLineEdit*>("Edit1")->setText("100");
        window_->findChild<QPushButton*>("Button2")->click();
        // A short result is written whole and clears the tooltip the long one set.
        QCOMPARE(pay->text(), QStringLiteral("2.5"));
        QCOMPARE(pay->toolTip(), QString());
        for (const QString& name : labels) {
            QCOMPARE(window_->findChild<QLabel*>(name)->toolTip(), QString());
            QCOMPARE(window_->findChild<QLabel*>(name)->alignment(), designed[name]);
        }
    }

    // The Grade line, newline included, is removed after start, so Calculate meets the gap only by
    // reading the store again.
    void calculateWithGradeMissingKeepsTheZakahInMsqalOnly() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        config_->writeStore(
            myrtavo::test::DefaultStoreText().replace("\"Grade\"=dword:00000015\n", ""));
        window_->findChild<QLineEdit*>("Edit1")->setText("100");
        window_->findChild<QPushButton*>("Button2")->click();
        // Edit2 still gets 2.5 while Label2 keeps "00 $", so the figure in msqal is written before
        // Grade is read, and the error stops the rest.
        QCOMPARE(text("Edit2"), QStringLiteral("2.5"));
        QCOMPARE(text("Label2"), QStringLiteral("00 $"));
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].text, QStringLiteral("Failed to get data for 'Grade'"));
    }

    // A goldprice changed in the store after start reaches Calculate at once (Label2 657.02
    // instead of 569.52), while the panel keeps 260.35 in Label5 until Refresh (Button3) reads the
    // store again.
    void savedPriceReachesCalculateAtOnceAndThePanelOnRefresh() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        setStored("goldprice", "60");
        window_->findChild<QLineEdit*>("Edit1")->setText("100");
        window_->findChild<QPushButton*>("Button2")->click();
        QCOMPARE(text("Label2"), QStringLiteral("657.02 $"));
        QCOMPARE(text("Label5"), QStringLiteral("260.35 $"));
        window_->findChild<QPushButton*>("Button3")->click();
        QCOMPARE(text("Label4"), QStringLiteral("397.34 $"));
        QCOMPARE(text("Label5"), QStringLiteral("300.35 $"));
        QCOMPARE(text("Label10"), QStringLiteral("262.81 $"));
        QCOMPARE(text("Label11"), QStringLiteral("225.26 $"));
        QCOMPARE(text("Label20"), QStringLiteral("496679"));
        QVERIFY(log_->messages.isEmpty());
    }

    // A stored goldprice that is not a number makes Refresh log one Error, with a full stop, and
    // leaves every panel figure as it was.
    void refreshFailureIsReportedAndKeepsThePanel() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        setStored("goldprice", "x");
        window_->findChild<QPushButton*>("Button3")->click();
        checkDefaultPanel();
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Error);
        QCOMPARE(log_->messages[0].text,
                 QStringLiteral("'x' is not a valid floating point value."));
    }

    // The client area sits just below the menu bar. Minimum equal to maximum means the window
    // cannot be resized, and its height is exactly 310 + 66 plus the menu bar.
    void windowFrame() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Myrtavo 0.1"));
        QWidget* client = window_->findChild<QWidget*>("ClientArea");
        QCOMPARE(client->size(), QSize(594, 310));
        QCOMPARE(client->mapTo(window_.get(), QPoint(0, 0)),
                 QPoint(0, window_->menuBar()->sizeHint().height()));
        // The zakah status lines below it.
        QWidget* status = window_->findChild<QWidget*>("ZakahStatus");
        QCOMPARE(status->size(), QSize(594, 66));
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QCOMPARE(window_->height(), 310 + 66 + window_->menuBar()->sizeHint().height());
        QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(window_->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(window_->font().pixelSize(), 11);
        QCOMPARE(window_->findChild<QPushButton*>("Button2")->toolTip(),
                 QStringLiteral("Calculate the zakah of the amount"));
        QCOMPARE(window_->findChild<QLineEdit*>("Edit1")->alignment(), Qt::AlignCenter);
        QCOMPARE(window_->findChild<QLabel*>("Label22")->wordWrap(), true);
    }

    // Enter presses the push button that has the focus, and nothing else.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Calculate") << "Button2"
                                   << "Button2";
        QTest::newRow("Refresh") << "Button3"
                                 << "Button3";
        QTest::newRow("lira converter") << "Button4"
                                        << "Button4";
        QTest::newRow("the amount: nothing") << "Edit1"
                                             << "";
        QTest::newRow("the zakah in msqal: nothing") << "Edit2"
                                                     << "";
    }
    // The window must be active for key clicks to reach the focused widget. Each push button's
    // clicks are recorded by name, and Return and Enter are each pressed once, so a pressed button
    // must appear exactly twice.
    void enterPressesTheFocusedButton() {
        QFETCH(QString, focus);
        QFETCH(QString, pressed);
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QStringList clicked;
        for (QPushButton* button : window_->findChildren<QPushButton*>())
            connect(button, &QPushButton::clicked, this,
                    [&clicked, button] { clicked << button->objectName(); });
        QWidget* target = window_->findChild<QWidget*>(focus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // Button4 opens the lira converter as a modal, so a handler is armed before each of
            // the two presses.
            if (focus == "Button4") myrtavo::test::WhenModalAppears([](QWidget*) {});
            QTest::keyClick(target, key);
        }
        const QStringList expected =
            pressed.isEmpty() ? QStringList() : QStringList{pressed, pressed};
        QCOMPARE(clicked, expected);
    }

    // Geometries are in each control's parent coordinates, as QWidget::geometry gives them.
    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Edit1") << "Edit1" << QRect(8, 29, 270, 27);
        QTest::newRow("Button2") << "Button2" << QRect(284, 29, 105, 50);
        QTest::newRow("Edit2") << "Edit2" << QRect(8, 85, 381, 48);
        QTest::newRow("Button7") << "Button7" << QRect(288, 139, 94, 25);
        QTest::newRow("GroupBox1") << "GroupBox1" << QRect(8, 184, 185, 117);
        QTest::newRow("GroupBox3") << "GroupBox3" << QRect(395, 3, 187, 190);
        QTest::newRow("Label22") << "Label22" << QRect(395, 218, 184, 52);
        QTest::newRow("Button1") << "Button1" << QRect(491, 276, 95, 25);
    }
    void controlsStandWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        QCOMPARE(window_->findChild<QWidget*>(name)->geometry(), geometry);
    }

    // Starts at Button1 and follows the chain, skipping widgets that do not take Tab focus, for
    // nine stops.
    void tabOrderStartsAtGoldPriceToday() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        QStringList order;
        QWidget* widget = window_->findChild<QWidget*>("Button1");
        for (int i = 0; i < 9; ++i) {
            order << widget->objectName();
            do widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus));
        }
        QCOMPARE(order, (QStringList{"Button1", "Edit1", "Button2", "Edit2", "Button3", "Button4",
                                     "Button5", "Button6", "Button7"}));
    }

    // The position is (screen − window) / 2 in each direction, truncated: (1920 − 600) / 2 = 660;
    // (801 − 600) / 2 = 100.5 gives 100; (501 − 594) / 2 = −46.5 gives −46 rather than −47.
    void centring_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("a wide screen") << QSize(1920, 1080) << QSize(600, 356) << QPoint(660, 362);
        QTest::newRow("odd differences truncate")
            << QSize(801, 601) << QSize(600, 356) << QPoint(100, 122);
        QTest::newRow("a narrower screen gives a negative left, truncated toward zero")
            << QSize(501, 600) << QSize(594, 331) << QPoint(-46, 134);
    }
    void centring() {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, position);
        QCOMPARE(myrtavo::ui::CentredPosition(screen, window), position);
    }

    // Centring uses the frame size, which includes the title bar and borders, so it is checked
    // against frameGeometry and not geometry.
    void keptCentredWhileItsOuterSizeChanges() {
        QWidget box;
        box.resize(300, 80);
        myrtavo::ui::KeepCentred(&box);
        box.show();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const auto centred = [&] {
            return myrtavo::ui::CentredPosition(screen, box.frameGeometry().size());
        };
        QCOMPARE(box.frameGeometry().topLeft(), centred());
        // The frame arriving or the text settling changes the outer size: centred again.
        box.resize(420, 130);
        QCOMPARE(box.frameGeometry().topLeft(), centred());
        // The user's move stays.
        box.move(10, 20);
        // After a move by hand, the widget stays where it was put instead of being centred again.
        QCOMPARE(box.pos(), QPoint(10, 20));
    }

    // The main window is centred by the same rule, using its outer frame size on the primary
    // screen.
    void windowIsCentredOnThePrimaryScreen() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(window_->frameGeometry().topLeft(),
                 myrtavo::ui::CentredPosition(screen, window_->frameGeometry().size()));
    }

    // A separator is listed as "-" and every other item as objectName=text, so an "&" shows which
    // letter is its access key. The Help captions come from build-time macros.
    void menusReadInOrderWithAccessKeys() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        const auto captions = [this](const char* menu) {
            QStringList list;
            for (QAction* item : window_->findChild<QMenu*>(menu)->actions())
                list << (item->isSeparator() ? QStringLiteral("-")
                                             : item->objectName() + "=" + item->text());
            return list;
        };
        QCOMPARE(window_->findChild<QMenu*>("Actions1")->title(), QStringLiteral("&Actions"));
        QCOMPARE(window_->findChild<QMenu*>("Help1")->title(), QStringLiteral("&Help"));
        QCOMPARE(
            captions("Actions1"),
            (QStringList{"Settings1=&Settings", "-", "GetTodaysGoldPrice1=Get Today's Gold Price",
                         "LiraConverter1=Lira Converter", "N4=Grade Converter", "-",
                         "BuyGold1=Buy Gold", "SellGold1=Sell Gold", "MyGold1=&My gold…",
                         "ZakahYears1=&Zakah years…",
                         QStringLiteral("PriceHistory1=&Price history…"), "-", "Exit1=Exit"}));
        QCOMPARE(captions("Help1"),
                 (QStringList{QStringLiteral("AuthorSite1=") + MYRTAVO_AUTHOR_SITE_NAME,
                              QStringLiteral("PriceSite1=") + MYRTAVO_PRICE_SITE_NAME, "-",
                              "AboutUs1=About Us"}));
    }

    // A site's item is shown when the build gives its address, and opens that address; a build
    // without the address has no item for it (and without both, no separator before About Us).
    void webLinksOpenTheConfiguredAddresses() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        // Pairs each Help item with the address the build gives it; an empty address means the
        // build has none.
        const struct {
            const char* item;
            QString address;
        } sites[] = {{"AuthorSite1", QStringLiteral(MYRTAVO_AUTHOR_SITE_URL)},
                     {"PriceSite1", QStringLiteral(MYRTAVO_PRICE_SITE_URL)}};
        // Every http and https address goes to the catcher instead of a browser; both handlers are
        // removed before the comparison so no later test inherits them.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QList<QUrl> expected;
        for (const auto& site : sites) {
            // An item is visible exactly when its address is non-empty, and only visible items are
            // triggered and expected.
            QCOMPARE(action(site.item)->isVisible(), !site.address.isEmpty());
            if (site.address.isEmpty()) continue;
            action(site.item)->trigger();
            expected << QUrl(site.address);
        }
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.opened, expected);
        // N2 is visible only when at least one site item is.
        QCOMPARE(action("N2")->isVisible(), !expected.isEmpty());
        QVERIFY(log_->messages.isEmpty());
    }

    // With the main window at (123, 77), the settings dialog must appear at (203, 107), offset by
    // (80, 30) and owned by the main window. Once it closes, no QDialog child may remain.
    void settingsCommandOpensAFreshDialogBesideTheMainWindow() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->move(123, 77);
        QString title;
        QPoint position, mainPosition;
        QWidget* owner = nullptr;
        myrtavo::test::WhenModalAppears([&](QWidget* modal) {
            title = modal->windowTitle();
            position = modal->pos();
            mainPosition = window_->pos();
            owner = modal->parentWidget();
        });
        action("Settings1")->trigger();
        QCOMPARE(title, QStringLiteral("Application Settings"));
        QCOMPARE(mainPosition, QPoint(123, 77));
        QCOMPARE(position, QPoint(203, 107));
        QCOMPARE(owner, window_.get());
        QCOMPARE(window_->findChildren<QDialog*>().size(), 0);  // destroyed when it closed
    }

    // The Grade Converter button and the N4 menu item must open windows with the same non-empty
    // title.
    void gradeConverterMenuItemOpensTheGradeConverter() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        QString viaMenu, viaButton;
        myrtavo::test::WhenModalAppears([&](QWidget* modal) { viaButton = modal->windowTitle(); });
        window_->findChild<QPushButton*>("Button5")->click();
        myrtavo::test::WhenModalAppears([&](QWidget* modal) { viaMenu = modal->windowTitle(); });
        action("N4")->trigger();
        QVERIFY(!viaButton.isEmpty());
        QCOMPARE(viaMenu, viaButton);
    }

    // Exit is triggered from inside the running loop. The watchdog ends the loop with 7 after five
    // seconds, so a hang or a question box fails the check for 0 instead of blocking; an empty log
    // means no question was asked.
    void exitEndsTheLoopWithoutAQuestion() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        start();
        window_->show();
        QTimer::singleShot(0, action("Exit1"), &QAction::trigger);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        watchdog.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(log_->messages.isEmpty());
    }
};

// Creates the application and runs the private slots in order, with init and cleanup around each
// test.
QTEST_MAIN(TestMainWindow)
#include "tst_main.moc"
