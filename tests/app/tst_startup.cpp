// Start-up: the application icon, and the dialogs created in order, each failure reported
// without stopping the rest.
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#ifdef MYRTAVO_HAVE_LEDGER
#endif

#include <QPushButton>
#include "app/startup.h"

#include "core/errors.h"
#include "core/number/number_text.h"
#include "tests/support/calc_runner.h"
#include "tests/support/window_support.h"
#include "ui/layout/placement.h"
#include "ui/messages/message_box.h"
#include "ui/text/current_format.h"

using myrtavo::MessageKind;

// Qt Test cases for the program's start; each private slot is a test, and init and cleanup run
// around every one of them.
class TestStartup : public QObject {
    Q_OBJECT

  private:
    // Made anew by init and dropped by cleanup, so each test sees only the messages shown while it
    // ran.
    std::unique_ptr<myrtavo::test::MessageLog> log_;

  private slots:
    void init() { log_ = std::make_unique<myrtavo::test::MessageLog>(); }

    // A test that leaves any window that LeftOverWindows names fails here, so a leak is blamed on
    // the test that caused it rather than on a later one.
    void cleanup() {
        log_.reset();
        QCOMPARE(myrtavo::test::LeftOverWindows(), QStringList());
    }

    // Each of the five square sizes must be among the icon's sizes; a missing one is named in the
    // failure message.
    void applicationIconHasEverySize() {
        const QList<QSize> sizes = myrtavo::ApplicationIcon().availableSizes();
        for (int size : {16, 24, 32, 48, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

    // Dialogs() lists the entries in creation order, and the names must match this list exactly,
    // so adding, removing or moving a dialog changes this test.
    void dialogsAreCreatedInOrder() {
        QStringList names;
        for (const auto& window : myrtavo::ui::Dialogs()) names << window.name;
        QCOMPARE(names, (QStringList{"TForm1", "TForm4", "TForm5", "TForm6", "TForm7", "TForm8",
                                     "TForm9"}));
    }

    // Three entries with the middle one throwing: the calls list shows that every factory ran, in
    // order, and only the two widgets that were made come back.
    void aFailingCreationIsReportedAndTheNextWindowsAreStillCreated() {
        QStringList calls;
        const auto make = [&calls](const char* name) {
            // Records the name, with "+owner" when an owner is passed; the expected calls carry no
            // suffix, so CreateStartupWindows passes a null owner here.
            return [&calls, name](QWidget* owner) -> QWidget* {
                calls << QString::fromLatin1(name) + (owner ? "+owner" : "");
                auto* widget = new QWidget;
                widget->setObjectName(name);
                return widget;
            };
        };
        const std::vector<myrtavo::ui::DialogEntry> windows{
            {"A", "a", make("A")},
            {"B", "b",
             [&calls](QWidget*) -> QWidget* {
                 calls << "B";
                 // The exception's text reaches the log as one Error message, which comes back
                 // with a full stop added.
                 throw myrtavo::EZeroDivide("Floating point division by zero");
             }},
            {"C", "c", make("C")},
        };
        auto created = myrtavo::CreateStartupWindows(windows);
        QCOMPARE(calls, (QStringList{"A", "B", "C"}));
        QCOMPARE(created.size(), std::size_t(2));
        QCOMPARE(created[0]->objectName(), QStringLiteral("A"));
        QCOMPARE(created[1]->objectName(), QStringLiteral("C"));
        // Creating the windows does not show them.
        QVERIFY(!created[0]->isVisible() && !created[1]->isVisible());
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Error);
        QCOMPARE(log_->messages[0].text, QStringLiteral("Floating point division by zero."));
    }

#ifdef MYRTAVO_HAVE_LEDGER
    // The start does not open the holdings database; the first window over the holdings does.
    void theDatabaseWaitsForTheFirstWindowOverTheHoldings() {
        // A fresh config with the default store and a fresh data folder, so whether the database
        // file exists can be checked.
        myrtavo::test::TempConfig config;
        config.writeStore(myrtavo::test::DefaultStoreText());
        const myrtavo::test::TempData data;
        qputenv("MYRTAVO_CHART_URL", "http://127.0.0.1:9/chart.png");  // a closed port
        {
            const auto windows = myrtavo::ShowProgramWindows();
            // The dialogs are made after the main window's first drawing, so the test waits for
            // all of them before checking that the database is still absent.
            QTRY_COMPARE(windows->dialogs.size(), myrtavo::ui::Dialogs().size());
            QVERIFY(!QFile::exists(data.databaseFile()));
            QString opened;
            // The hook is set before the trigger, since the modal window opens while the action
            // runs.
            myrtavo::test::WhenModalAppears(
                [&](QWidget* window) { opened = window->objectName(); });
            windows->mainWindow->findChild<QAction*>("MyGold1")->trigger();
            QCOMPARE(opened, QStringLiteral("MyGoldWindow"));
            // The database file exists only once a window over the holdings has been opened.
            QVERIFY(QFile::exists(data.databaseFile()));
        }
        qunsetenv("MYRTAVO_CHART_URL");
        // Clears the anchor set during the start, so the next test does not place windows against
        // this test's destroyed main window.
        myrtavo::ui::SetPlacementAnchor(nullptr);
        QVERIFY(log_->messages.isEmpty());
    }
#endif

    // A damaged store is reported once at the start, though the main window and the settings
    // dialog both read it; a later use of the store reports it again.
    void aDamagedStoreIsReportedOncePerStart() {
        myrtavo::test::TempConfig config;
        qputenv("MYRTAVO_CHART_URL", "http://127.0.0.1:9/chart.png");  // a closed port
        config.writeStore("this is not a registry file\n");
        // Fixed "." and "," separators, so the text of the messages does not depend on the
        // machine's locale.
        myrtavo::ui::SetCurrentFormat(myrtavo::MakeFormatSettings(".", ","));
        {
            const auto windows = myrtavo::ShowProgramWindows();
            QVERIFY(windows->mainWindow->isVisible());
            // The dialogs' start-up instances follow right after the main window's first drawing.
            QVERIFY(windows->dialogs.empty());
            // Right after the show the dialogs list is empty; it fills once the event loop has
            // drawn the main window.
            QTRY_COMPARE(windows->dialogs.size(), myrtavo::ui::Dialogs().size());
            // The messages that name the store (the chart window, which cannot download here,
            // tells of that apart).
            const auto aboutTheStore = [&] {
                QList<myrtavo::ShownMessage> found;
                for (const auto& message : log_->messages)
                    if (message.text.contains(config.storeFile())) found << message;
                return found;
            };
            // One message about the store at the start, though both the main window and the
            // settings dialog read the damaged file.
            QCOMPARE(aboutTheStore().size(), 1);
            QCOMPARE(aboutTheStore()[0].kind, MessageKind::Plain);
            // Each Refresh reads the store again and reports it anew: 1 + 2 = 3 messages, the two
            // later ones with the same text.
            for (int i = 0; i < 2; ++i)
                windows->mainWindow->findChild<QPushButton*>("Button3")->click();  // Refresh
            QCOMPARE(aboutTheStore().size(), 3);
            QCOMPARE(aboutTheStore()[2].text, aboutTheStore()[1].text);
        }
        qunsetenv("MYRTAVO_CHART_URL");
        myrtavo::ui::SetPlacementAnchor(nullptr);
        // Neither the start nor the refreshes rewrote the damaged file.
        QCOMPARE(config.readStore(), QByteArray("this is not a registry file\n"));
    }

    // The program itself, started for the first time under an Arabic locale: the first-run
    // notice is in Arabic, the defaults are written, and no language is stored (the program
    // follows the system).
    void aFirstStartUnderAnArabicLocaleSpeaksArabic() {
        // The real program runs as a child: the locale comes from LANG alone, with LC_ALL,
        // LC_MESSAGES and LANGUAGE emptied; the offscreen platform needs no display, and
        // MYRTAVO_QUIT_AFTER_SHOW ends the program after its windows show.
        myrtavo::test::TempConfig config;
        // TempConfig's folder comes through XDG_CONFIG_HOME; the child is given the same value, so
        // it writes the store that config.readStore reads afterwards.
        const QByteArray home = qgetenv("XDG_CONFIG_HOME");
        myrtavo::test::ProgramSetup arabic;
        arabic.environment = {"LANG=ar_IQ.UTF-8",
                              "LC_ALL=",
                              "LC_MESSAGES=",
                              "LANGUAGE=",
                              "QT_QPA_PLATFORM=offscreen",
                              "MYRTAVO_QUIT_AFTER_SHOW=1",
                              "MYRTAVO_CHART_URL=",
                              "XDG_CONFIG_HOME=" + home.toStdString()};
        const myrtavo::test::CalcResult result =
            myrtavo::test::RunProgram(MYRTAVO_PROGRAM, {}, arabic);
        QCOMPARE(result.status, 0);
        // The first-run notice is looked for in the child's standard error.
        const QString shown = QString::fromStdString(result.err);
        QVERIFY2(shown.contains(QStringLiteral("البيانات الافتراضية غير مثبتة: قبل أن نبدأ يجب "
                                               "تثبيت البيانات الافتراضية.")),
                 qPrintable(shown));
        const QByteArray stored = config.readStore();
        // The defaults were written (goldprice among them), but no Language key, so a later start
        // follows the system language again.
        QVERIFY(stored.contains("\"goldprice\""));
        QVERIFY(!stored.contains("\"Language\""));
    }

    // One settings file used by the program under three locales in turn, each starting first
    // once: whatever one wrote, the others read, and no start shows a failure.
    void oneSettingsFileServesEveryLocale() {
        // Each locale in turn makes the first start on a fresh store, which installs the defaults;
        // then all three locales start on that same store.
        const char* const locales[] = {"ar_IQ.UTF-8", "de_DE.UTF-8", "C.UTF-8"};
        for (const char* first : locales) {
            myrtavo::test::TempConfig config;
            const QByteArray home = qgetenv("XDG_CONFIG_HOME");
            const auto start = [&](const char* locale) {
                myrtavo::test::ProgramSetup setup;
                setup.environment = {std::string("LANG=") + locale,
                                     std::string("LC_ALL=") + locale,
                                     "LC_MESSAGES=",
                                     "LANGUAGE=",
                                     "QT_QPA_PLATFORM=offscreen",
                                     "MYRTAVO_QUIT_AFTER_SHOW=1",
                                     "MYRTAVO_CHART_URL=",
                                     "XDG_CONFIG_HOME=" + home.toStdString()};
                return myrtavo::test::RunProgram(MYRTAVO_PROGRAM, {}, setup);
            };
            const myrtavo::test::CalcResult installed = start(first);
            QCOMPARE(installed.status, 0);
            const QByteArray stored = config.readStore();
            // The installed defaults use "." whatever the first locale: under de_DE, whose decimal
            // sign is a comma, the stored text is still 7.216.
            QVERIFY2(stored.contains("\"weightoflira\"=\"7.216\"") &&
                         stored.contains("\"addition\"=\"0.35\""),
                     stored.constData());
            for (const char* then : locales) {
                const myrtavo::test::CalcResult result = start(then);
                QCOMPARE(result.status, 0);
                // Nothing but the toolkit's own notes (a missing runtime folder).
                QStringList shown = QString::fromStdString(result.err).split('\n');
                // Drops empty lines and the toolkit's QStandardPaths notes; any other line on
                // standard error fails the start.
                shown.removeIf([](const QString& line) {
                    return line.isEmpty() || line.startsWith(QStringLiteral("QStandardPaths:"));
                });
                // The failure message names which locale installed the store and which one then
                // failed to read it.
                QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("first %1, then %2: %3")
                                                         .arg(first, then, shown.join('\n'))));
            }
            // No later start changed the store that the first one wrote.
            QCOMPARE(config.readStore(), stored);
        }
    }
};

// Builds the application object and runs every slot of TestStartup as a test.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
