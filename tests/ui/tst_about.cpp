// The about dialog: its texts, the link to the author's address, the keys and buttons that close
// it (Escape does not), placement, and a real modal opening that leaves nothing behind.
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "tests/support/window_support.h"
#include "ui/AboutDialog.h"
#include "ui/common/open_window.h"
#include "ui/common/placement.h"

using namespace myrtavo;

namespace {

QLabel* Label(QWidget* dialog, const char* name) {
    return dialog->findChild<QLabel*>(name);
}

}  // namespace

// Stands in for the browser: records every address the program asks to open.
class Browser : public QObject {
    Q_OBJECT

  public:
    QList<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened << url; }
};

class TestAbout : public QObject {
    Q_OBJECT

    std::unique_ptr<QDialog> NewShown() { return test::Shown(ui::New<ui::AboutDialog>(nullptr)); }

  private slots:
    void cleanup() {
        ui::SetPlacementAnchor(nullptr);
        QCOMPARE(test::LiveWidgets("myrtavo::ui::AboutDialog"), 0);
    }

    void showsNameVersionCreditAndAddress() {
        auto dialog = NewShown();
        QCOMPARE(dialog->windowTitle(), QString("About Me"));
        QCOMPARE(dialog->minimumSize(), QSize(404, 224));
        QCOMPARE(dialog->maximumSize(), QSize(404, 224));
        QCOMPARE(Label(dialog.get(), "Label1")->text(), QString("Myrtavo"));
        QCOMPARE(Label(dialog.get(), "Label1")->font().pixelSize(), 20);
        QCOMPARE(Label(dialog.get(), "Label2")->text(), QString("V 0.1"));
        QCOMPARE(Label(dialog.get(), "Label3")->text(), QString("Crated by : Orlenvik"));
        QVERIFY(Label(dialog.get(), "Label5")->wordWrap());
        const QUrl site(QStringLiteral(MYRTAVO_AUTHOR_SITE_URL));
        QString bare = site.host() + site.path();
        if (bare.endsWith('/')) bare.chop(1);
        QCOMPARE(Label(dialog.get(), "Label6")->text(), bare);
        QCOMPARE(Label(dialog.get(), "Label6")->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(dialog->focusWidget()->objectName(), QString("Button1"));
    }

    void linkOpensTheAuthorsAddressAtEveryClick() {
        Browser browser;
        QDesktopServices::setUrlHandler("http", &browser, "open");
        QDesktopServices::setUrlHandler("https", &browser, "open");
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

    void escapeKeepsItOpenWhileEnterOkAndTheCloseBoxClose() {
        auto dialog = NewShown();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());

        dialog->show();
        QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());

        dialog->show();
        QVERIFY(dialog->close());
        QVERIFY(!dialog->isVisible());
    }

    void placesItselfFromTheMainWindowWhenCreated() {
        QWidget mainWindow;
        mainWindow.move(100, 100);
        ui::SetPlacementAnchor(&mainWindow);
        std::unique_ptr<QWidget> first(ui::New<ui::AboutDialog>(nullptr));
        QCOMPARE(first->pos(), QPoint(170, 130));
        mainWindow.move(250, 0);
        std::unique_ptr<QWidget> second(ui::New<ui::AboutDialog>(nullptr));
        QCOMPARE(second->pos(), QPoint(320, 30));
    }

    void modalOpeningIgnoresEscapeClosesOnEnterAndLeavesNothing() {
        QWidget mainWindow;
        mainWindow.move(100, 100);
        ui::SetPlacementAnchor(&mainWindow);
        bool openAfterEscape = false, openAfterEnter = true;
        QWidget* owner = nullptr;
        test::WhenModalAppears([&](QWidget* dialog) {
            owner = dialog->parentWidget();
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
            openAfterEscape = QApplication::activeModalWidget() == dialog && dialog->isVisible();
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Enter);
            openAfterEnter = dialog->isVisible();
        });
        ui::Open<ui::AboutDialog>(&mainWindow);
        QCOMPARE(owner, &mainWindow);
        QVERIFY(openAfterEscape);
        QVERIFY(!openAfterEnter);
        QCOMPARE(test::LiveWidgets("myrtavo::ui::AboutDialog"), 0);
    }
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
