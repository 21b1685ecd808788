// The chart download off the user-interface thread: the progress window and Cancel, the last
// chart kept offline, the start-up chart kept for the first opening, the chart address that is
// missing or unusable, and libcurl loaded only for a download.
#include <dlfcn.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "net/chart_address.h"
#include "net/curl_library.h"
#include "tests/support/chart_support.h"
#include "tests/support/qt_http_test_server.h"
#include "tests/support/window_support.h"
#include "ui/OpenWindow.h"
#include "ui/chart/chart_cache.h"
#include "ui/chart/chart_opening.h"
#include "ui/chart/startup_chart_check.h"
#include "ui/layout/placement.h"

using myrtavo::MessageKind;
using HttpTestServer = myrtavo::test::QtHttpTestServer;
using myrtavo::test::MessageLog;
using myrtavo::test::ShownChartWindow;
using myrtavo::test::ShownProgressWindow;
using namespace myrtavo::ui;
using namespace std::chrono_literals;

namespace {

// The title every failed-download box is expected to carry; tst_chart_window expects the same
// title.
const QString kBoxTitle = QStringLiteral("Internet Connecton Not Found");
// Upper bound for each QTRY wait. The waits return as soon as their condition holds, so a passing
// run never spends the whole time.
constexpr int kLongWait = 30'000;  // ms

// A 60 × 40 all-blue PNG, used both as the served chart and as the kept chart. Later checks read
// its size and its (0, 0) pixel back.
const QByteArray kChart = myrtavo::test::PngBytes(60, 40, QColor(0, 0, 255));

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    // Filters the widget's events from construction on. Qt removes the filter when the counter is
    // destroyed, so the local that holds it may go out of scope before the widget.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets every event, paints included, still reach the widget, so counting
        // never changes what is drawn.
        return false;
    }
};

// Finds the child QLabel with that object name and returns its text. The tests use it to read the
// progress window's labels while the transfer runs.
QString Label(QWidget* window, const char* name) {
    return window->findChild<QLabel*>(name)->text();
}

}  // namespace

class ChartProgressTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void progressWindowWhileTheChartArrives();
    void cancelEndsTheTransferAndShowsNothing_data();
    void cancelEndsTheTransferAndShowsNothing();
    void successKeepsTheChartOffline();
    void failureShowsTheKeptChartWithItsLine();
    void failureWithNothingKeptOpensNothing();
    void damagedCacheIsIgnoredAndReplaced_data();
    void damagedCacheIsIgnoredAndReplaced();
    void startUpChartServesTheFirstOpening();
    void staleStartUpChartIsNotUsed();
    void openingWhileTheStartUpCheckRunsStopsItQuietly();
    void noChartAddressConfigured();
    void unusableStoredAddress();
    void missingLibcurlIsADownloadFailure();

  private:
    // init rebuilds each fixture and cleanup releases it, so every test function starts with an
    // empty config, an empty cache and a fresh server.
    std::unique_ptr<myrtavo::test::TempConfig> config_;
    std::unique_ptr<myrtavo::test::TempCache> cache_;
    std::unique_ptr<HttpTestServer> server_;
    std::unique_ptr<QWidget> mainWindow_;
    // Thread count taken in init. Cleanup and the cancel test wait until the process is back to
    // it, so a download thread left running fails the test.
    int threads_ = 0;
};

void ChartProgressTest::initTestCase() {
    // Nothing loads libcurl before the first download: the program does not link it.
    QVERIFY(!myrtavo::net::CurlLoaded());
    // With RTLD_NOLOAD, dlopen loads nothing and returns null unless the library is already in the
    // process. This checks the process itself, not only the program's own flag.
    QVERIFY(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) == nullptr);
}

void ChartProgressTest::init() {
    config_ = std::make_unique<myrtavo::test::TempConfig>();
    cache_ = std::make_unique<myrtavo::test::TempCache>();
    server_ = std::make_unique<HttpTestServer>();
    // Points every opening and start-up check at the test server. noChartAddressConfigured and
    // unusableStoredAddress unset it to reach the stored address instead.
    qputenv("MYRTAVO_CHART_URL", server_->url().toUtf8());
    mainWindow_ = std::make_unique<QWidget>();
    mainWindow_->resize(300, 200);
    mainWindow_->move(100, 100);
    mainWindow_->show();
    SetPlacementAnchor(mainWindow_.get());
    // Taken after the main window is shown, so anything started by showing it is part of the
    // baseline.
    threads_ = myrtavo::test::ThreadCount();
}

void ChartProgressTest::cleanup() {
    // Closes what a failing test left open, then flushes deferred deletes so the leak checks below
    // count only windows that really stayed alive.
    for (auto* window : myrtavo::test::TopLevels<PriceChartWindow>()) window->close();
    if (ChartProgressDialog* progress = ShownProgressWindow()) progress->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(myrtavo::test::TopLevels<PriceChartWindow>().isEmpty(), "a chart window leaked");
    QVERIFY2(myrtavo::test::TopLevels<ChartProgressDialog>().isEmpty(), "a progress window leaked");
    // Waits instead of comparing at once, because a cancelled or finished transfer's thread may
    // still be ending when the test function returns.
    QTRY_COMPARE_WITH_TIMEOUT(myrtavo::test::ThreadCount(), threads_, kLongWait);
    // The anchor is cleared before the main window it names is destroyed, and the variable is
    // unset before the server whose address it holds goes away.
    SetPlacementAnchor(nullptr);
    mainWindow_.reset();
    qunsetenv("MYRTAVO_CHART_URL");
    server_.reset();
    cache_.reset();
    config_.reset();
}

void ChartProgressTest::progressWindowWhileTheChartArrives() {
    const QByteArray response = HttpTestServer::Ok(kChart);
    // Index of the blank line ending the HTTP head, plus its 4 bytes, which gives the length of
    // the head. For a 100-byte head, head + 10 sends 110 bytes.
    const qsizetype head = response.indexOf("\r\n\r\n") + 4;
    server_->answerHeld(response, head + 10);  // the head and 10 bytes of the chart, then a wait
    // Counts the main window's paints, so the test can tell the user-interface thread still serves
    // events while the download waits.
    PaintCounter painted(mainWindow_.get());
    MessageLog log;
    OpenPriceChart(mainWindow_.get());

    ChartProgressDialog* progress = ShownProgressWindow();
    QVERIFY(progress);  // at once, before anything arrived
    QVERIFY(progress->isModal());
    QCOMPARE(Label(progress, "Label1"), QStringLiteral("Downloading the gold price chart…"));
    QCOMPARE(progress->findChild<QPushButton*>("Button1")->text(), QStringLiteral("Cancel"));
    QTRY_COMPARE_WITH_TIMEOUT(Label(progress, "Label2"), QStringLiteral("10 bytes received"),
                              kLongWait);
    // The main window sits at (100, 100). The progress window's frame is expected 40 px right and
    // 30 px down from it, as the chart window is in tst_chart_window.
    QCOMPARE(progress->frameGeometry().topLeft(), QPoint(140, 130));

    // The program repaints while the transfer waits.
    const int before = painted.paints;
    // update() only schedules a paint, so the count rises only if the event loop runs while the
    // held transfer is still open; the next check confirms it is.
    mainWindow_->update();
    QTRY_VERIFY_WITH_TIMEOUT(painted.paints > before, kLongWait);
    QVERIFY(server_->holding());

    // Sends the rest of the chart. The progress window should then close and the chart window
    // open, with no message and a single request.
    server_->finishHeld();
    QTRY_VERIFY_WITH_TIMEOUT(ShownChartWindow(), kLongWait);
    QVERIFY(!ShownProgressWindow());
    QVERIFY(log.messages.isEmpty());
    QCOMPARE(server_->requests().size(), 1);
}

void ChartProgressTest::cancelEndsTheTransferAndShowsNothing_data() {
    QTest::addColumn<QString>("how");
    // Each row ends the progress window a different way: its Cancel button, close(), or the Escape
    // key. All must end the transfer alike.
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "Escape";
}

void ChartProgressTest::cancelEndsTheTransferAndShowsNothing() {
    QFETCH(QString, how);
    // A kept chart must not show either.
    QVERIFY(KeepChart(kChart, QDateTime::currentDateTimeUtc()));
    // Socket count before the opening, so the check after cancelling can require every socket of
    // the transfer to be gone.
    const int sockets = myrtavo::test::SocketCount();
    const QByteArray response = HttpTestServer::Ok(kChart);
    // Sends the head and 5 chart bytes, then holds, so the cancel lands mid-body, after "5 bytes
    // received" shows.
    server_->answerHeld(response, response.indexOf("\r\n\r\n") + 4 + 5);
    MessageLog log;
    OpenPriceChart(mainWindow_.get());
    ChartProgressDialog* progress = ShownProgressWindow();
    QVERIFY(progress);
    QTRY_COMPARE_WITH_TIMEOUT(Label(progress, "Label2"), QStringLiteral("5 bytes received"),
                              kLongWait);
    QVERIFY(server_->holding());

    if (how == "Cancel")
        QTest::mouseClick(progress->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    else if (how == "close")
        progress->close();
    else
        QTest::keyClick(progress, Qt::Key_Escape);
    QVERIFY(!ShownProgressWindow());  // gone at once

    // The transfer ends: the server sees the connection closed; no thread, no socket is left.
    QTRY_COMPARE_WITH_TIMEOUT(server_->closedByClient(), 1, kLongWait);
    QTRY_COMPARE_WITH_TIMEOUT(myrtavo::test::ThreadCount(), threads_, kLongWait);
    QTRY_COMPARE_WITH_TIMEOUT(myrtavo::test::SocketCount(), sockets, kLongWait);
    // Runs queued events and deferred deletes, so a chart window or box that a late finish would
    // post has the chance to appear before the checks below.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(log.messages.isEmpty());
    QVERIFY(!ShownChartWindow());
    QCOMPARE(server_->requests().size(), 1);
}

void ChartProgressTest::successKeepsTheChartOffline() {
    // The cache starts empty, so a chart found afterwards can only come from this download.
    QVERIFY(!LoadSavedChart());
    server_->answer(HttpTestServer::Ok(kChart));
    // One second of slack before the opening. The stored arrival time must fall between this and
    // the time of the check.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    OpenPriceChart(mainWindow_.get());
    QTRY_VERIFY_WITH_TIMEOUT(ShownChartWindow(), kLongWait);
    const auto saved = LoadSavedChart();
    QVERIFY(saved);
    QCOMPARE(saved->chart.size(), QSize(60, 40));
    QCOMPARE(saved->chart.pixelColor(0, 0), QColor(0, 0, 255));
    QVERIFY(saved->arrived >= before && saved->arrived <= QDateTime::currentDateTimeUtc());
    // The file holds the chart's bytes exactly as they arrived, after its two lines.
    QFile file(ChartCacheFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().endsWith(kChart));
    // The file must lie under the myrtavo folder of the temporary cache directory set up by init.
    QVERIFY(QFileInfo(ChartCacheFile()).absolutePath().startsWith(cache_->path() + "/myrtavo"));
}

void ChartProgressTest::failureShowsTheKeptChartWithItsLine() {
    // Built in local time, so the window's line is expected to show the same hour and minutes as
    // given here.
    const QDateTime arrived(QDate(2026, 12, 17), QTime(14, 5));  // local time
    QVERIFY(KeepChart(kChart, arrived));
    // A 404 makes the download fail, so the opening falls back to the kept chart.
    server_->answer("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    MessageLog log;
    OpenPriceChart(mainWindow_.get());
    QTRY_VERIFY_WITH_TIMEOUT(ShownChartWindow(), kLongWait);
    QCOMPARE(log.messages.size(), 1);  // the box came first
    QCOMPARE(log.messages[0].title, kBoxTitle);
    PriceChartWindow* window = ShownChartWindow();
    QLabel* line = window->findChild<QLabel*>("Label3");
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("Saved chart of 17 Dec 2026 14:05 — not live"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Gold Price (Saved)"));  // not "(Now)"
    QCOMPARE(window->size(), QSize(470, 335));  // one line taller than a live chart's
    // The warning line must lie inside the window and overlap none of the other controls, checked
    // one object name at a time.
    QVERIFY(window->rect().contains(line->geometry()));
    for (const char* other : {"Image1", "Label1", "Label2", "Button1"})
        QVERIFY2(!line->geometry().intersects(window->findChild<QWidget*>(other)->geometry()),
                 other);
    // A blue (0, 0) pixel shows it is the kept chart itself on display.
    const QImage shown = window->findChild<QLabel*>("Image1")->grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(0, 0, 255));

    // In red (its contrast with the window: tst_chart_cache).
    line->ensurePolished();
    const QColor colour = line->palette().color(QPalette::WindowText);
    // Red's hue lies near 0 and wraps at 360, so both ends of the circle pass. An achromatic
    // colour reports hue -1, which also passes, so the saturation check above 128 of 255 is what
    // rules out greys.
    QVERIFY2(colour.hslHue() <= 10 || colour.hslHue() >= 350, qPrintable(colour.name()));
    QVERIFY(colour.hslSaturation() > 128);
}

void ChartProgressTest::failureWithNothingKeptOpensNothing() {
    // With nothing kept, a failed download should end in exactly one box and no chart window.
    server_->answer("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    MessageLog log;
    OpenPriceChart(mainWindow_.get());
    QTRY_COMPARE_WITH_TIMEOUT(log.messages.size(), 1, kLongWait);
    // The box can be logged before the progress window has closed, so this waits as well.
    QTRY_VERIFY(!ShownProgressWindow());
    // Gives a late chart window the chance to appear before its absence is checked.
    QCoreApplication::processEvents();
    QVERIFY(!ShownChartWindow());
}

void ChartProgressTest::damagedCacheIsIgnoredAndReplaced_data() {
    QTest::addColumn<QByteArray>("content");
    // The two header lines of a well-formed cache file. The rows below break the header, the time
    // or the chart bytes that follow it.
    const QByteArray lines = "MYRTAVO-CHART 1\n2026-12-17T11:05:00Z\n";
    QTest::newRow("empty file") << QByteArray();
    // Bytes with no header line at all.
    QTest::newRow("not ours") << QByteArray("\x89PNG\r\n\x1a\n garbage");
    QTest::newRow("no time") << "MYRTAVO-CHART 1\n" + kChart;
    QTest::newRow("a time that is not one") << "MYRTAVO-CHART 1\nyesterday\n" + kChart;
    // Header intact, but only the first half of the chart bytes, so the image is truncated.
    QTest::newRow("chart cut short") << lines + kChart.left(kChart.size() / 2);
    QTest::newRow("not an image") << lines + QByteArray("<html></html>");
}

void ChartProgressTest::damagedCacheIsIgnoredAndReplaced() {
    QFETCH(QByteArray, content);
    // Creates the cache folder first, since QFile::open does not create missing directories.
    QDir().mkpath(QFileInfo(ChartCacheFile()).absolutePath());
    {
        QFile file(ChartCacheFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The braces close the file before LoadSavedChart reads it, so the written bytes are on
        // disk.
        file.write(content);
    }
    QVERIFY(!LoadSavedChart());
    // A failing download then shows that the damaged file is not used as a fallback.
    server_->answer("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n");
    MessageLog log;
    OpenPriceChart(mainWindow_.get());
    QTRY_COMPARE_WITH_TIMEOUT(log.messages.size(), 1, kLongWait);
    QTRY_VERIFY(!ShownProgressWindow());
    QCoreApplication::processEvents();
    QVERIFY(!ShownChartWindow());

    // The next chart that arrives replaces it.
    server_->answer(HttpTestServer::Ok(kChart));
    OpenPriceChart(mainWindow_.get());
    QTRY_VERIFY_WITH_TIMEOUT(ShownChartWindow(), kLongWait);
    // After a good download the file loads again, so the damaged content was overwritten.
    QVERIFY(LoadSavedChart());
}

void ChartProgressTest::startUpChartServesTheFirstOpening() {
    server_->answer(HttpTestServer::Ok(kChart));
    MessageLog log;
    // Constructing the check starts its download at once. It lives until the end of the test, past
    // both openings.
    StartupChartCheck check;
    QTRY_VERIFY_WITH_TIMEOUT(!check.Running(), kLongWait);
    QCOMPARE(server_->requests().size(), 1);
    QVERIFY(LoadSavedChart());  // kept offline too

    OpenPriceChart(mainWindow_.get());
    QVERIFY(ShownChartWindow());  // at once, with no request
    QCOMPARE(server_->requests().size(), 1);
    ShownChartWindow()->close();

    OpenPriceChart(mainWindow_.get());  // the next opening downloads
    QVERIFY(ShownProgressWindow());
    QTRY_VERIFY_WITH_TIMEOUT(ShownChartWindow(), kLongWait);
    // The start-up chart serves one opening only; the second opening makes the second request.
    QCOMPARE(server_->requests().size(), 2);
    QVERIFY(log.messages.isEmpty());
}

void ChartProgressTest::staleStartUpChartIsNotUsed() {
    server_->answer(HttpTestServer::Ok(kChart));
    // With both durations zero, the chart the check fetched is not used. The opening downloads for
    // itself, making a second request.
    StartupChartCheck check(0ms, 0ms);
    QTRY_VERIFY_WITH_TIMEOUT(!check.Running(), kLongWait);
    OpenPriceChart(mainWindow_.get());
    QVERIFY(ShownProgressWindow());
    QTRY_VERIFY_WITH_TIMEOUT(ShownChartWindow(), kLongWait);
    QCOMPARE(server_->requests().size(), 2);
}

void ChartProgressTest::openingWhileTheStartUpCheckRunsStopsItQuietly() {
    // Holds the start-up request before sending any byte, so the check is still running when the
    // chart is opened.
    server_->answerHeld(HttpTestServer::Ok(kChart), 0);
    MessageLog log;
    StartupChartCheck check;
    QVERIFY(check.Running());
    QTRY_VERIFY_WITH_TIMEOUT(server_->holding(), kLongWait);
    // Answers later requests at once; only the held start-up request stays unanswered.
    server_->answer(HttpTestServer::Ok(kChart));
    OpenPriceChart(mainWindow_.get());
    // The check has stopped by the time OpenPriceChart returns, not later.
    QVERIFY(!check.Running());
    QTRY_VERIFY_WITH_TIMEOUT(ShownChartWindow(), kLongWait);
    // The server sees the held start-up connection closed by the program, and the stop logs no
    // box.
    QTRY_COMPARE_WITH_TIMEOUT(server_->closedByClient(), 1, kLongWait);
    QCOMPARE(server_->requests().size(), 2);
    QVERIFY(log.messages.isEmpty());
}

void ChartProgressTest::noChartAddressConfigured() {
    // A built-in address would always supply an address, so the no-address case cannot be reached
    // in such a build.
    if (!myrtavo::net::BuiltInChartAddress().empty())
        QSKIP("this build has a chart host of its own");
    qunsetenv("MYRTAVO_CHART_URL");
    // The default store text with no ChartUrl entry added, leaving neither the variable nor a
    // stored address.
    config_->writeStore(myrtavo::test::DefaultStoreText());
    MessageLog log;
    {
        StartupChartCheck check;  // no check, no box
        QVERIFY(!check.Running());
        // No thread was started: the count is still the one taken in init.
        QCOMPARE(myrtavo::test::ThreadCount(), threads_);
    }
    // Lets any box the check might post appear before the log is checked.
    QCoreApplication::processEvents();
    QVERIFY(log.messages.isEmpty());

    OpenPriceChart(mainWindow_.get());
    QVERIFY(!ShownProgressWindow());
    // Without an address the box is logged synchronously, with no progress window and no request.
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages[0].kind, MessageKind::Information);
    QCOMPARE(log.messages[0].title, QStringLiteral("No Chart Address"));
    QCOMPARE(log.messages[0].text,
             QStringLiteral("No chart address is set, so the gold price chart cannot be "
                            "downloaded.\n\nTo set one, choose Actions → Settings, type the "
                            "chart's http:// address in \"Chart address\" and press Save "
                            "Settings."));
    QCOMPARE(server_->requests().size(), 0);

    // An empty stored address is no address either, whatever the build has.
    config_->writeStore(myrtavo::test::DefaultStoreText() + "\"ChartUrl\"=\"\"\n");
    OpenPriceChart(mainWindow_.get());
    QCOMPARE(log.messages.size(), 2);
    QCOMPARE(log.messages[1].title, QStringLiteral("No Chart Address"));
}

void ChartProgressTest::unusableStoredAddress() {
    qunsetenv("MYRTAVO_CHART_URL");
    MessageLog log;
    // An https address is refused before any request, and the start-up check does not run for it.
    config_->writeStore(myrtavo::test::DefaultStoreText() +
                        "\"ChartUrl\"=\"https://127.0.0.1/chart.png\"\n");
    {
        StartupChartCheck check;
        QVERIFY(!check.Running());
    }
    OpenPriceChart(mainWindow_.get());
    // A value stored as a number instead of a string is refused with its own text.
    config_->writeStore(myrtavo::test::DefaultStoreText() + "\"ChartUrl\"=dword:00000001\n");
    OpenPriceChart(mainWindow_.get());
    QVERIFY(!ShownProgressWindow());
    // One box per opening, with no progress window and no request.
    QCOMPARE(log.messages.size(), 2);
    QCOMPARE(log.messages[0].title, QStringLiteral("Chart Address Not Usable"));
    QVERIFY2(log.messages[0].text.startsWith("The chart address must begin with http://"),
             qPrintable(log.messages[0].text));
    QCOMPARE(log.messages[1].title, QStringLiteral("Chart Address Not Usable"));
    QVERIFY2(log.messages[1].text.contains("Invalid data type for 'ChartUrl'"),
             qPrintable(log.messages[1].text));
    QCOMPARE(server_->requests().size(), 0);
}

void ChartProgressTest::missingLibcurlIsADownloadFailure() {
    server_->answer(HttpTestServer::Ok(kChart));
    // A file name that cannot be loaded. The opening must treat it like any other failed download.
    myrtavo::net::UseCurlLibraryFile("libmyrtavo-no-such-curl.so.4");
    MessageLog log;
    OpenPriceChart(mainWindow_.get());
    QTRY_COMPARE_WITH_TIMEOUT(log.messages.size(), 1, kLongWait);
    // Restored before the checks, because a failing QCOMPARE returns from the test and would leave
    // the wrong file set for later tests.
    myrtavo::net::UseCurlLibraryFile({});
    QCOMPARE(log.messages[0].title, kBoxTitle);
    QTRY_VERIFY(!ShownProgressWindow());
    // No request reaches the server: the failure comes before any connection.
    QCOMPARE(server_->requests().size(), 0);

    OpenPriceChart(mainWindow_.get());  // the system's libcurl again
    QTRY_VERIFY_WITH_TIMEOUT(ShownChartWindow(), kLongWait);
    // The retry loaded libcurl for real, which initTestCase showed was absent at the start.
    QVERIFY(myrtavo::net::CurlLoaded());
}

// QTEST_MAIN builds main with the application object these widget tests need.
QTEST_MAIN(ChartProgressTest)
#include "tst_chart_progress.moc"
