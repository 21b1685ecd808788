// The about dialog: its texts, the link to the author's address and the ways it closes. The frame,
// its keys, placement and the modal opening are in tst_dialogs.
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "tests/support/window_support.h"
#include "ui/AboutDialog.h"
#include "ui/OpenWindow.h"

using namespace myrtavo;

namespace {

// Searches the dialog's whole tree of descendants and returns the first QLabel with a matching
// object name, or null when none has it. The tests reach every label only through these names.
QLabel* Label(QWidget* dialog, const char* name) {
    return dialog->findChild<QLabel*>(name);
}

}  // namespace

// Stands in for the browser: records every address the program asks to open.
class Browser : public QObject {
    Q_OBJECT

  public:
    // Each address in the order open received it, duplicates included, so two clicks on the link
    // must leave two equal entries.
    QList<QUrl> opened;

  public slots:
    // QDesktopServices::setUrlHandler calls the handler through this slot by its name and passes
    // the address that would otherwise go to the system.
    void open(const QUrl& url) { opened << url; }
};

class TestAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<QDialog> NewShown() { return test::Shown(ui::New<ui::AboutDialog>(nullptr)); }

  private slots:
    // Runs after every test function. Each dialog is held by a unique_ptr inside its test and is
    // destroyed by now, so any top-level window still listed fails the test.
    void cleanup() { QCOMPARE(test::LeftOverWindows(), QStringList()); }

    void showsNameVersionCreditAndAddress() {
        auto dialog = NewShown();
        QCOMPARE(Label(dialog.get(), "Label1")->text(), QString("Myrtavo"));
        QCOMPARE(Label(dialog.get(), "Label1")->font().pixelSize(), 20);
        QCOMPARE(Label(dialog.get(), "Label2")->text(), QString("V 0.1"));
        QCOMPARE(Label(dialog.get(), "Label3")->text(), QString("Crated by : Orlenvik"));
        QVERIFY(Label(dialog.get(), "Label5")->wordWrap());
        // The label shows the address without its scheme or trailing slash: a URL with host h and
        // path /p/ gives the text h/p.
        const QUrl site(QStringLiteral(MYRTAVO_AUTHOR_SITE_URL));
        QString bare = site.host() + site.path();
        if (bare.endsWith('/')) bare.chop(1);
        QCOMPARE(Label(dialog.get(), "Label6")->text(), bare);
        // A build without the author's address shows no link.
        QCOMPARE(Label(dialog.get(), "Label6")->isVisible(), !site.isEmpty());
        QCOMPARE(Label(dialog.get(), "Label6")->cursor().shape(), Qt::PointingHandCursor);
    }

    void linkOpensTheAuthorsAddressAtEveryClick() {
        if (QStringLiteral(MYRTAVO_AUTHOR_SITE_URL).isEmpty())
            QSKIP("built without the author's address: no link");
        Browser browser;
        // Both schemes go to the Browser object, so a click records the address instead of
        // starting a browser. The handlers are removed before the comparisons run.
        QDesktopServices::setUrlHandler("http", &browser, "open");
        QDesktopServices::setUrlHandler("https", &browser, "open");
        // Messages are recorded instead of shown, so an error raised by a click would land in
        // log.messages and fail the last check.
        test::MessageLog log;
        auto dialog = NewShown();
        QLabel* link = Label(dialog.get(), "Label6");
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
        const QUrl site(QStringLiteral(MYRTAVO_AUTHOR_SITE_URL));
        QCOMPARE(browser.opened, QList<QUrl>({site, site}));
        QVERIFY(dialog->isVisible());
        QVERIFY(log.messages.isEmpty());
    }

    // The link is reached with Tab from OK and opened with Enter, the keypad's Enter or Space.
    void linkOpensFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void linkOpensFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        if (QStringLiteral(MYRTAVO_AUTHOR_SITE_URL).isEmpty())
            QSKIP("built without the author's address: no link");
        Browser browser;
        QDesktopServices::setUrlHandler("http", &browser, "open");
        test::MessageLog log;
        auto dialog = NewShown();
        // Key events reach the focus widget only once the dialog is the active window.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QLabel* link = Label(dialog.get(), "Label6");
        // OK starts with the focus, and a single Tab must move it to the link, so the link has to
        // accept keyboard focus.
        QCOMPARE(dialog->focusWidget(), dialog->findChild<QPushButton*>("Button1"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget(), link);
        QTest::keyClick(link, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(browser.opened, QList<QUrl>({QUrl(QStringLiteral(MYRTAVO_AUTHOR_SITE_URL))}));
        QVERIFY(dialog->isVisible());
        QVERIFY(log.messages.isEmpty());
    }

    void okAndTheCloseBoxClose() {
        auto dialog = NewShown();
        QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());

        dialog->show();
        // close() returns true when the dialog accepts the close event, which is what the
        // title-bar close box sends.
        QVERIFY(dialog->close());
        QVERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
