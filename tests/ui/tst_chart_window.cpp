// The price chart window as "Gold Price Today" opens it with a chart address set: the request on
// the wire, one request per opening, the same box for every failed download and no window, the
// chart at its natural size, placement from the main window whoever opens it.
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "tests/support/chart_support.h"
#include "tests/support/qt_http_test_server.h"
#include "tests/support/window_support.h"
#include "ui/OpenWindow.h"
#include "ui/PriceChartWindow.h"
#include "ui/chart/chart_opening.h"
#include "ui/layout/placement.h"

using myrtavo::MessageKind;
using HttpTestServer = myrtavo::test::QtHttpTestServer;
using myrtavo::test::MessageLog;
using myrtavo::test::ShownChartWindow;
using myrtavo::test::ShownProgressWindow;
using namespace myrtavo::ui;

namespace {

// The same title tst_chart_progress expects of its failure box.
const QString kBoxTitle = QStringLiteral("Internet Connecton Not Found");
// The one text every failed download's box must carry, whatever the cause.
const QString kBoxText =
    QStringLiteral("Internet connection required for some features. Please connect to Internet");
constexpr int kLongWait = 30'000;  // ms: a download of the test server never takes this long

// A chart whose top-left 449 × 273 pixels are red, with a blue pixel in the last visible corner
// and green beyond the visible area.
QByteArray ChartPng(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Green fills everything, then the loops paint red over at most 449 × 273 pixels, clipped to
    // the image. A 100 × 50 image ends all red; a 600 × 400 one keeps green right of x = 448 and
    // below y = 272.
    image.fill(Qt::green);
    for (int y = 0; y < qMin(height, 273); ++y)
        for (int x = 0; x < qMin(width, 449); ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    // The blue corner fits only when the image reaches both 449 wide and 273 high; smaller images
    // get none.
    if (width >= 449 && height >= 273) image.setPixel(448, 272, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Returns the whole 200 response, head included, not the bare PNG. This is why the failure
    // rows cut it or search it for the blank line.
    return HttpTestServer::Ok(bytes);
}

}  // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void requestBytesOncePerOpening();
    void failedDownloadShowsTheBoxAndNoWindow_data();
    void failedDownloadShowsTheBoxAndNoWindow();
    void silentServerFailsAtTheTimeLimit();
    void realInformationBoxOnFailure();
    void chartAtNaturalSize_data();
    void chartAtNaturalSize();
    void backClosesAndDestroys();
    void placedFromTheMainWindow_data();
    void placedFromTheMainWindow();
    void startUpInstanceDownloadsNothing();

  private:
    // Opens the chart and waits until the chart window shows, or until the opening has ended
    // without one (its box recorded or shown).
    PriceChartWindow* openAndWait(QWidget* owner, const MessageLog& log);

    // init creates each fixture anew and cleanup releases it, so each test starts with an empty
    // cache and a fresh server.
    std::unique_ptr<myrtavo::test::TempCache> cache_;
    std::unique_ptr<HttpTestServer> server_;
    std::unique_ptr<QWidget> mainWindow_;
};

void ChartWindowTest::init() {
    cache_ = std::make_unique<myrtavo::test::TempCache>();
    server_ = std::make_unique<HttpTestServer>();
    // Every opening in these tests reaches the test server through this variable.
    qputenv("MYRTAVO_CHART_URL", server_->url().toUtf8());
    mainWindow_ = std::make_unique<QWidget>();
    mainWindow_->resize(300, 200);
    mainWindow_->move(100, 100);
    mainWindow_->show();
    SetPlacementAnchor(mainWindow_.get());
}

void ChartWindowTest::cleanup() {
    for (auto* window : myrtavo::test::TopLevels<PriceChartWindow>()) window->close();
    // Waits instead of checking at once, because a failed or finished opening may close its
    // progress window only after the test function returns.
    QTRY_VERIFY_WITH_TIMEOUT(ShownProgressWindow() == nullptr, kLongWait);
    // Flushes deferred deletes, so a window that closed but is not yet deleted is not counted as
    // left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(myrtavo::test::TopLevels<PriceChartWindow>().isEmpty(),
             "a chart window was left behind");
    QVERIFY2(myrtavo::test::TopLevels<ChartProgressDialog>().isEmpty(),
             "a progress window was left behind");
    SetPlacementAnchor(nullptr);
    mainWindow_.reset();
    qunsetenv("MYRTAVO_CHART_URL");
    server_.reset();
    cache_.reset();
}

// Starts the opening, then waits up to kLongWait for one of its two endings: a chart window, or
// the progress window gone with a box logged. The wait's result is dropped; the caller checks the
// returned window, which is null when no chart window showed.
PriceChartWindow* ChartWindowTest::openAndWait(QWidget* owner, const MessageLog& log) {
    OpenPriceChart(owner);
    (void)QTest::qWaitFor(
        [&] { return ShownChartWindow() || (!ShownProgressWindow() && !log.messages.isEmpty()); },
        kLongWait);
    return ShownChartWindow();
}

void ChartWindowTest::requestBytesOncePerOpening() {
    server_.reset();
    server_ = std::make_unique<HttpTestServer>();
    const QString path = QStringLiteral("/NewCharts/gold/images/gold_1d_g_m_USD.png");
    // The address now ends in the chart's path, which must appear unchanged in the request line.
    qputenv("MYRTAVO_CHART_URL", server_->url(path).toUtf8());
    server_->answer(ChartPng(10, 10));
    // The exact bytes of the one request the program sends. The Host line carries whatever port
    // the new server listens on, read through port().
    const QByteArray expected =
        "GET /NewCharts/gold/images/gold_1d_g_m_USD.png HTTP/1.1\r\n"
        "Host: 127.0.0.1:" +
        QByteArray::number(server_->port()) +
        "\r\n"
        "Accept: text/html, */*\r\n"
        "Accept-Encoding: identity\r\n"
        "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
        "\r\n";
    MessageLog log;
    for (int opening = 1; opening <= 2; ++opening) {
        PriceChartWindow* window = openAndWait(mainWindow_.get(), log);
        QVERIFY(window);
        window->close();
        // QList(n, expected) holds n copies, so after opening n the server must have seen exactly
        // n identical requests: no retry and no extra request.
        QCOMPARE(server_->requests(), QList<QByteArray>(opening, expected));
    }
    QVERIFY(log.messages.isEmpty());
}

void ChartWindowTest::failedDownloadShowsTheBoxAndNoWindow_data() {
    QTest::addColumn<QByteArray>("response");  // empty: nothing listens
    const QByteArray png = ChartPng(20, 20);
    QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    QTest::newRow("HTML page instead of the chart")
        << HttpTestServer::Ok("<html><body>No chart today</body></html>");
    QTest::newRow("301 is not followed") << QByteArray(
        "HTTP/1.1 301 Moved Permanently\r\nLocation: /other.png\r\nContent-Length: 0\r\n\r\n");
    QTest::newRow("302 is not followed")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /other.png\r\nContent-Length: 0\r\n\r\n");
    QTest::newRow("304") << QByteArray("HTTP/1.1 304 Not Modified\r\n\r\n");
    QTest::newRow("chart that does not decode") << HttpTestServer::Ok("\x89PNG broken");
    // Drops the last 20 bytes of the response, so the body ends short of the whole chart.
    QTest::newRow("image cut short, by its length") << png.left(png.size() - 20);
    // No Content-Length and only 40 body bytes, so the body's end is marked only by the server
    // closing the connection.
    QTest::newRow("image cut short, by closing")
        << "HTTP/1.1 200 OK\r\n\r\n" + png.mid(png.indexOf("\r\n\r\n") + 4).left(40);
    // Two bytes plus 32 MiB − 1 bytes makes 33,554,433 bytes, one over 32 MiB, sent with no length
    // header.
    QTest::newRow("body over 32 MiB")
        << "HTTP/1.1 200 OK\r\n\r\n" + ("BM" + QByteArray(32 * 1024 * 1024 - 1, 'x'));
    QTest::newRow("no server") << QByteArray();
}

void ChartWindowTest::failedDownloadShowsTheBoxAndNoWindow() {
    QFETCH(QByteArray, response);
    if (response.isEmpty())
        server_.reset();  // the port closes: the connection is refused
    else
        server_->answer(response);
    MessageLog log;
    QVERIFY(!openAndWait(mainWindow_.get(), log));
    // Every row ends in exactly one Information box with the same title and text.
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages[0].kind, MessageKind::Information);
    QCOMPARE(log.messages[0].title, kBoxTitle);
    QCOMPARE(log.messages[0].text, kBoxText);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(myrtavo::test::TopLevels<PriceChartWindow>().isEmpty());  // never created
    // Checked only when a server runs; the no-server row has none to ask.
    if (server_) QCOMPARE(server_->requests().size(), 1);
}

void ChartWindowTest::silentServerFailsAtTheTimeLimit() {
    // Accepts the connection but never answers, so only the program's own time limit can end the
    // download.
    server_->stayQuiet();
    MessageLog log;
    OpenPriceChart(mainWindow_.get());
    QTRY_COMPARE_WITH_TIMEOUT(log.messages.size(), 1, 60'000);  // the limit is about 20 s
    QCOMPARE(log.messages[0].title, kBoxTitle);
    QVERIFY(!ShownChartWindow());
    QCOMPARE(server_->requests().size(), 1);
}

void ChartWindowTest::realInformationBoxOnFailure() {
    server_->answer("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n");
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false, progressGone = false;
    // The progress window is modal first; the box follows it.
    myrtavo::test::WhenModalOfClassAppears<QMessageBox>([&](QMessageBox* box) {
        seen = true;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Records whether the progress window had already gone when the box appeared, meaning the
        // box follows it and does not sit over it.
        progressGone = !ShownProgressWindow();
    });
    OpenPriceChart(mainWindow_.get());
    QTRY_VERIFY_WITH_TIMEOUT(seen, kLongWait);
    QCOMPARE(title, kBoxTitle);
    QCOMPARE(text, kBoxText);
    QCOMPARE(icon, QMessageBox::Information);
    QVERIFY(progressGone);
    // Waits until no modal widget remains, so the test does not end with the box still open.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!ShownChartWindow());
}

void ChartWindowTest::chartAtNaturalSize_data() {
    QTest::addColumn<QSize>("chart");
    // Points are checked in the shown 449 × 273 image: red and blue where the chart reaches, and
    // white where it does not.
    QTest::addColumn<QList<QPoint>>("red");
    QTest::addColumn<QList<QPoint>>("blue");
    QTest::addColumn<QList<QPoint>>("white");
    // A 600 × 400 chart: (447, 272) and (448, 0) are red, (448, 272) is the blue corner, and
    // everything past 449 × 273 is cut off.
    QTest::newRow("larger chart shows its top-left part")
        << QSize(600, 400) << QList<QPoint>{{0, 0}, {447, 272}, {448, 0}}
        << QList<QPoint>{{448, 272}} << QList<QPoint>{};
    // A 100 × 50 chart: (99, 49) is its last red pixel. (100, 0), (0, 50) and the corner (448,
    // 272) lie outside it and must be white.
    QTest::newRow("smaller chart leaves the rest white")
        << QSize(100, 50) << QList<QPoint>{{0, 0}, {99, 49}} << QList<QPoint>{}
        << QList<QPoint>{{100, 0}, {0, 50}, {100, 50}, {448, 272}};
}

void ChartWindowTest::chartAtNaturalSize() {
    QFETCH(QSize, chart);
    QFETCH(QList<QPoint>, red);
    QFETCH(QList<QPoint>, blue);
    QFETCH(QList<QPoint>, white);
    server_->answer(ChartPng(chart.width(), chart.height()));
    // Under the program's dark style the client area and the chart area stay white.
    qApp->setStyleSheet("QDialog, QLabel { background-color: #2b2d30; color: #e6e6e6; }");
    MessageLog log;
    PriceChartWindow* window = openAndWait(mainWindow_.get(), log);
    QVERIFY(window);
    QVERIFY(window->isModal());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage shown = window->findChild<QLabel*>("Image1")->grab().toImage();
    // (466, 316) lies 4 px left of and 3 px above the bottom-right of the 470 × 319 window, a
    // client-area spot the dark style would otherwise colour.
    const QColor clientCorner = window->grab().toImage().pixelColor(466, 316);
    // Cleared right after the grabs, so neither the checks below nor later tests run under the
    // dark style.
    qApp->setStyleSheet(QString());
    QVERIFY(log.messages.isEmpty());
    QCOMPARE(clientCorner, QColor(255, 255, 255));
    QCOMPARE(window->windowTitle(), QStringLiteral("Gold Price (Now)"));
    QCOMPARE(window->size(), QSize(470, 319));
    QCOMPARE(window->findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Data Imported from " MYRTAVO_PRICE_SITE_NAME));
    // The credit shows only in a build that knows the price service's address.
    QCOMPARE(window->findChild<QLabel*>("Label1")->isVisible(),
             !QStringLiteral(MYRTAVO_PRICE_SITE_URL).isEmpty());
    QCOMPARE(window->findChild<QLabel*>("Label2")->text(),
             QStringLiteral("Alloy :1 (Means Grade 24)"));
    QVERIFY(!window->findChild<QLabel*>("Label3")->isVisible());  // a live chart: no warning
    QCOMPARE(window->findChild<QPushButton*>("Button1")->text(), QStringLiteral("&Back"));
    // Focus is checked only when the window became active within the wait, since focus follows
    // activation.
    if (QTest::qWaitForWindowActive(window))
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    // The chart area is 449 × 273 whatever the chart's own size, in both rows.
    QCOMPARE(shown.size(), QSize(449, 273));
    for (const QPoint& at : red) QCOMPARE(shown.pixelColor(at), QColor(255, 0, 0));
    for (const QPoint& at : blue) QCOMPARE(shown.pixelColor(at), QColor(0, 0, 255));
    for (const QPoint& at : white) QCOMPARE(shown.pixelColor(at), QColor(255, 255, 255));
}

void ChartWindowTest::backClosesAndDestroys() {
    server_->answer(ChartPng(10, 10));
    MessageLog log;
    for (int opening = 0; opening < 2; ++opening) {
        // QPointer turns null when the window is deleted, so the checks below can tell deletion
        // from hiding.
        QPointer<PriceChartWindow> chart = openAndWait(mainWindow_.get(), log);
        QVERIFY(chart);
        QTest::mouseClick(chart->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        // After Back the window is hidden or already gone; its deletion may still wait for the
        // event loop.
        QVERIFY(!chart || !chart->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After deferred deletes are flushed it must be gone for good.
        QVERIFY(chart.isNull());
    }
    QCOMPARE(server_->requests().size(), 2);  // each opening downloads again
}

void ChartWindowTest::placedFromTheMainWindow_data() {
    QTest::addColumn<bool>("fromDialog");
    QTest::newRow("opened by the main window") << false;
    QTest::newRow("opened by another dialog") << true;
}

void ChartWindowTest::placedFromTheMainWindow() {
    QFETCH(bool, fromDialog);
    server_->answer(ChartPng(10, 10));
    // A dialog at (500, 400) that would put the chart elsewhere if placement followed the opener.
    // It is never shown.
    QDialog otherDialog(mainWindow_.get());
    otherDialog.move(500, 400);
    QWidget* owner = fromDialog ? static_cast<QWidget*>(&otherDialog) : mainWindow_.get();
    MessageLog log;
    PriceChartWindow* window = openAndWait(owner, log);
    QVERIFY(window);
    // 40 px right and 30 px down from the main window at (100, 100).
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(140, 130));
    window->close();

    // The main window's current position counts, not where it was before.
    mainWindow_->move(260, 75);
    window = openAndWait(owner, log);
    QVERIFY(window);
    // Counted from the new position: (260 + 40, 75 + 30) = (300, 105).
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(300, 105));
    window->close();
}

void ChartWindowTest::startUpInstanceDownloadsNothing() {
    server_->answer(ChartPng(10, 10));
    MessageLog log;
    // New builds the window without opening it. The unique_ptr owns it and deletes it when the
    // test ends.
    std::unique_ptr<QWidget> loaded(New<PriceChartWindow>(mainWindow_.get()));
    QVERIFY(loaded);
    QVERIFY(!loaded->isVisible());
    // Already placed from the main window at (140, 130), though still hidden.
    QCOMPARE(loaded->frameGeometry().topLeft(), QPoint(140, 130));
    // Created() is false and no request reached the server: building the window downloads nothing.
    QVERIFY(!static_cast<PriceChartWindow*>(loaded.get())->Created());
    QCoreApplication::processEvents();
    QVERIFY(log.messages.isEmpty());
    QCOMPARE(server_->requests().size(), 0);
}

// QTEST_MAIN builds main with the application object these widget tests need.
QTEST_MAIN(ChartWindowTest)
#include "tst_chart_window.moc"
