// The Carbon style: the error window when its style sheet is missing (the system's look then
// stays), and the dark look when it is there.
#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QtTest>

#include "tests/support/window_support.h"
#include "ui/common/message_box.h"
#include "ui/style/carbon_style.h"

using myrtavo::MessageKind;

class TestStyle : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QCOMPARE(myrtavo::test::LeftOverWindows(), QStringList()); }

    // Runs before the style is applied in the last test: the system's look stays.
    void missingStyleShowsTheErrorWindowAndKeepsTheSystemLook() {
        myrtavo::test::MessageLog log;
        const QString styleBefore = QApplication::style()->name();
        QVERIFY(!myrtavo::ApplyCarbonStyle(QStringLiteral(":/styles/none.qss")));
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].kind, MessageKind::StyleError);
        QCOMPARE(log.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(log.messages[0].text, QStringLiteral("Style 'Carbon' not found"));
        QCOMPARE(qApp->styleSheet(), QString());
        QCOMPARE(QApplication::style()->name(), styleBefore);
    }

    void missingStyleErrorWindowHasOneCloseButton() {
        myrtavo::test::SeenBox box;
        myrtavo::test::RecordNextBox(box);
        myrtavo::ApplyCarbonStyle(QStringLiteral("/nonexistent/carbon.qss"));
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"Close"});
    }

    void carbonIsDark() {
        myrtavo::test::MessageLog log;
        QVERIFY(myrtavo::ApplyCarbonStyle());
        QVERIFY(log.messages.isEmpty());
        QVERIFY(!qApp->styleSheet().isEmpty());
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 80);
        QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 180);
    }
};

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
