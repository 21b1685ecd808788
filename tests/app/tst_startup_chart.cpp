// The start and the chart: the main window shows without waiting for the network, the chart check
// runs behind it and reports a failure afterwards; without a chart address there is no check.
#include <QApplication>
#include <QtTest>

#include "app/startup.h"
#include "net/chart_address.h"
#include "tests/support/chart_support.h"
#include "tests/support/qt_http_test_server.h"
#include "tests/support/window_support.h"

using HttpTestServer = myrtavo::test::QtHttpTestServer;

class StartupChartTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<myrtavo::test::TempConfig> config_;
    std::unique_ptr<myrtavo::test::TempCache> cache_;
    std::unique_ptr<myrtavo::test::MessageLog> log_;
    int threads_ = 0;

  private slots:
    // Threads that Qt starts once, with the first windows, stay for the run.
    void initTestCase() {
        myrtavo::test::TempConfig config;
        myrtavo::test::MessageLog log;
        qunsetenv("MYRTAVO_CHART_URL");
        myrtavo::ShowProgramWindows();
        QTest::qWait(50);
    }

    void init() {
        config_ = std::make_unique<myrtavo::test::TempConfig>();
        config_->writeStore(myrtavo::test::DefaultStoreText());
        cache_ = std::make_unique<myrtavo::test::TempCache>();
        log_ = std::make_unique<myrtavo::test::MessageLog>();
        threads_ = myrtavo::test::ThreadCount();
    }

    void cleanup() {
        qunsetenv("MYRTAVO_CHART_URL");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window leaked");
        QTRY_COMPARE_WITH_TIMEOUT(myrtavo::test::ThreadCount(), threads_, 30'000);
        log_.reset();
        cache_.reset();
        config_.reset();
    }

    void silentServerDoesNotDelayTheStart() {
        HttpTestServer server;
        server.answerHeld(HttpTestServer::Ok("unused"), 0);  // reads the request, answers nothing
        qputenv("MYRTAVO_CHART_URL", server.url().toUtf8());
        {
            const auto windows = myrtavo::ShowProgramWindows();
            QVERIFY(windows->mainWindow->isVisible());  // shown before any answer came
            QVERIFY(log_->messages.isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(server.holding(), 30'000);  // the check asks behind it
            QVERIFY(windows->chartCheck->Running());
            QVERIFY(log_->messages.isEmpty());

            server.hangUp();  // the download fails: the box comes now, over the main window
            QTRY_COMPARE_WITH_TIMEOUT(log_->messages.size(), 1, 30'000);
            QCOMPARE(log_->messages[0].title, QStringLiteral("Internet Connecton Not Found"));
            QVERIFY(windows->mainWindow->isVisible());
            QCOMPARE(server.requests().size(), 1);
        }
    }

    void quittingWhileTheCheckWaitsEndsIt() {
        HttpTestServer server;
        server.answerHeld(HttpTestServer::Ok("unused"), 0);
        qputenv("MYRTAVO_CHART_URL", server.url().toUtf8());
        {
            const auto windows = myrtavo::ShowProgramWindows();
            QTRY_VERIFY_WITH_TIMEOUT(server.holding(), 30'000);
        }  // the program ends here
        QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient(), 1, 30'000);
        QVERIFY(log_->messages.isEmpty());
    }

    void noChartAddressNoCheckNoBox() {
        if (!myrtavo::net::BuiltInChartAddress().empty())
            QSKIP("this build has a chart host of its own");
        const auto windows = myrtavo::ShowProgramWindows();
        QVERIFY(windows->mainWindow->isVisible());
        QVERIFY(!windows->chartCheck->Running());
        QCOMPARE(myrtavo::test::ThreadCount(), threads_);
        QTest::qWait(100);
        QVERIFY(log_->messages.isEmpty());
    }
};

QTEST_MAIN(StartupChartTest)
#include "tst_startup_chart.moc"
