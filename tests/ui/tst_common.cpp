// What the windows share from ui/text, ui/layout and ui/messages: the full stop of the error
// report, the handler guard that sends every failure to it, the message forms as real boxes, and
// the number format that follows a change of the regional settings.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/errors.h"
#include "core/number/number_text.h"
#include "platform/regional_settings.h"
#include "tests/support/window_support.h"
#include "ui/layout/follow_language.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/text/current_format.h"

using myrtavo::MessageKind;
using myrtavo::ui::Language;
// Registering Language as a metatype lets failureBoxTitles_data use it as a column type with
// addColumn and failureBoxTitles read it back with QFETCH.
Q_DECLARE_METATYPE(myrtavo::ui::Language)

class TestCommon : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every test function, once per row for data-driven ones, so a test that leaves any
    // window open fails here instead of disturbing the next one.
    void cleanup() { QCOMPARE(myrtavo::test::LeftOverWindows(), QStringList()); }

    // The rows pin where the full stop is added: after a letter, ASCII or not, after a digit and
    // after a slash. It is not added after a quote, '.', '!', ',', '-', ')' or a space, and an
    // empty report does not become a lone '.'.
    void fullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter gets a full stop") << "Floating point overflow"
                                                   << "Floating point overflow.";
        QTest::newRow("a digit gets a full stop") << "Error 404"
                                                  << "Error 404.";
        QTest::newRow("a slash (just after '.') gets one") << "a/"
                                                           << "a/.";
        QTest::newRow("a letter beyond ASCII gets one") << "déjà vu é"
                                                        << "déjà vu é.";
        QTest::newRow("an apostrophe keeps its end") << "Failed to set data for 'Grade'"
                                                     << "Failed to set data for 'Grade'";
        QTest::newRow("a full stop keeps its end") << "Done."
                                                   << "Done.";
        QTest::newRow("'!' keeps its end") << "Stop!"
                                           << "Stop!";
        QTest::newRow("',' keeps its end") << "a,"
                                           << "a,";
        QTest::newRow("'-' keeps its end") << "a-"
                                           << "a-";
        QTest::newRow("')' keeps its end") << "(a)"
                                           << "(a)";
        QTest::newRow("a space keeps its end") << "a "
                                               << "a ";
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void fullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(myrtavo::ErrorReportText(message), shown);
    }

    // Three failures are thrown inside Guarded: two of the program's error classes and one
    // standard exception. Each must be caught and turned into exactly one error report.
    void guardedSendsEveryFailureToTheErrorReport() {
        myrtavo::test::MessageLog log;
        myrtavo::Guarded([] { throw myrtavo::EOverflow("Floating point overflow"); });
        myrtavo::Guarded([] { throw std::runtime_error("plain failure"); });
        myrtavo::Guarded([] { throw myrtavo::ERegistryException(""); });
        // Exactly three entries, one report per failure, with none lost and none doubled.
        QCOMPARE(log.messages.size(), 3);
        for (const auto& message : log.messages) {
            QCOMPARE(message.kind, MessageKind::Error);
            QCOMPARE(message.title, QStringLiteral("Myrtavo"));
        }
        // The texts pass through the full-stop rule: 'overflow' and 'failure' end in letters, so
        // each gains a full stop.
        QCOMPARE(log.messages[0].text, QStringLiteral("Floating point overflow."));
        QCOMPARE(log.messages[1].text, QStringLiteral("plain failure."));
        // An empty message stays empty, as the last row of fullStopRule also requires.
        QCOMPARE(log.messages[2].text, QString());
    }

    // Each row is one kind of box; the plain column switches on the checks that apply only to a
    // plain message.
    void realBoxes_data() {
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<bool>("plain");  // no owner, centred, one button for Enter and Escape
        QTest::newRow("error report: the stop icon and a full stop")
            << MessageKind::Error << "'abc' is not a valid floating point value"
            << "'abc' is not a valid floating point value." << QMessageBox::Critical << false;
        QTest::newRow("plain message: no icon, the text unchanged, centred on the screen")
            << MessageKind::Plain << "Failed to set data for 'weightoflira'"
            << "Failed to set data for 'weightoflira'" << QMessageBox::NoIcon << true;
    }
    void realBoxes() {
        QFETCH(MessageKind, kind);
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(bool, plain);
        myrtavo::test::SeenBox box;
        // The recorder is armed before the box is shown, so the box raised by the call below is
        // the one captured.
        myrtavo::test::RecordNextBox(box);
        if (kind == MessageKind::Error)
            myrtavo::ShowErrorReport(message);
        else
            myrtavo::ShowMessage(message);
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Myrtavo"));
        QCOMPARE(box.text, text);
        QCOMPARE(box.icon, icon);
        // Both kinds carry a single button; for a plain message that button must also answer
        // Escape.
        QCOMPARE(box.buttons.size(), 1);
        if (plain) {
            QVERIFY(box.defaultIsEscape);
            QVERIFY(!box.hasOwner);
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            // Only the horizontal centre is compared, with one pixel of slack, because centring an
            // odd or even width on the screen can round either way.
            QVERIFY(qAbs(box.centre.x() - screen.center().x()) <= 1);
        }
    }

    // The error report and a plain message of a failure: titled with the program's name in
    // English, as they always were; in Arabic with what happened, where the Latin name alone
    // would say nothing of it.
    void failureBoxTitles_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("error report") << Language::English << MessageKind::Error << "Myrtavo";
        QTest::newRow("plain message") << Language::English << MessageKind::Plain << "Myrtavo";
        QTest::newRow("Arabic error report") << Language::Arabic << MessageKind::Error << "خطأ";
        QTest::newRow("Arabic plain message") << Language::Arabic << MessageKind::Plain << "خطأ";
    }
    void failureBoxTitles() {
        QFETCH(Language, language);
        QFETCH(MessageKind, kind);
        QFETCH(QString, title);
        // The language is set before the box appears, since the expected title depends on it.
        myrtavo::ui::ApplyLanguage(language, myrtavo::ui::Digits::Arabic);
        myrtavo::test::SeenBox box;
        myrtavo::test::RecordNextBox(box);
        if (kind == MessageKind::Error)
            myrtavo::ShowErrorReport("Floating point overflow");
        else
            myrtavo::ShowMessage("Failed to set data for 'weightoflira'");
        // English is restored before the checks, because a failing QVERIFY or QCOMPARE returns at
        // once and would leave Arabic in force for later tests.
        myrtavo::ui::ApplyLanguage(Language::English, myrtavo::ui::Digits::Arabic);
        QVERIFY(box.seen);
        QCOMPARE(box.title, title);
        // Only the title depends on the language here; the text just has to be non-empty.
        QVERIFY(!box.text.isEmpty());
    }

    void localeChangeReadsTheRegionalSettingsAgain() {
        myrtavo::ui::LocaleWatcher watcher;
        qApp->installEventFilter(&watcher);
        // '#' and '@' put the current format in a known state first, so a match with the regional
        // settings afterwards comes from the re-read and not from what was set before.
        myrtavo::ui::SetCurrentFormat(myrtavo::MakeFormatSettings("#", "@"));
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers the event at once through the application's event filters, so the
        // watcher has handled it before the next line removes it.
        QCoreApplication::sendEvent(qApp, &change);
        qApp->removeEventFilter(&watcher);
        // The expected separators are read straight from the regional settings after the event and
        // compared field by field.
        const myrtavo::TFormatSettings expected = myrtavo::ReadRegionalSettings();
        QCOMPARE(myrtavo::ui::CurrentFormat().DecimalSeparator, expected.DecimalSeparator);
        QCOMPARE(myrtavo::ui::CurrentFormat().ThousandSeparator, expected.ThousandSeparator);
    }
};

// QTEST_MAIN supplies main and, with QApplication included, a widgets application, which the real
// boxes and the screen geometry need.
QTEST_MAIN(TestCommon)
#include "tst_common.moc"
