// The price chart window: the chart shown at natural size, the missing-connection box instead of
// a window, placement from the main window whoever opens it.
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "tests/support/http_test_server.h"
#include "tests/support/window_support.h"
#include "ui/PriceChartWindow.h"
#include "ui/common/open_window.h"
#include "ui/common/placement.h"

using myrtavo::MessageKind;
using myrtavo::test::ClosedPort;
using myrtavo::test::HttpTestServer;
using myrtavo::test::MessageLog;
using myrtavo::test::WhenModalAppears;
using namespace myrtavo::ui;

namespace {

const QString kBoxTitle = QStringLiteral("Internet Connecton Not Found");
const QString kBoxText =
    QStringLiteral("Internet connection required for some features. Please connect to Internet");

// A chart whose top-left 449 × 273 pixels are red, with a blue pixel in the last visible corner
// and green beyond the visible area.
std::string ChartPngAnswer(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    for (int y = 0; y < qMin(height, 273); ++y)
        for (int x = 0; x < qMin(width, 449); ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    if (width >= 449 && height >= 273) image.setPixel(448, 272, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return HttpTestServer::Ok(bytes.toStdString());
}

QList<PriceChartWindow*> ChartWindows() {
    QList<PriceChartWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<PriceChartWindow*>(widget)) found.append(form);
    return found;
}

}  // namespace

class ChartWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void failedDownloadShowsTheBoxAndNoWindow_data();
    void failedDownloadShowsTheBoxAndNoWindow();
    void realInformationBoxOnFailure();
    void chartAtNaturalSize_data();
    void chartAtNaturalSize();
    void backClosesAndDestroys();
    void placedFromTheMainWindow_data();
    void placedFromTheMainWindow();
    void startUpInstanceStaysHidden();

  private:
    std::unique_ptr<HttpTestServer> server_;
    std::unique_ptr<ClosedPort> closedPort_;
    std::unique_ptr<QWidget> mainWindow_;
};

void ChartWindowTest::init() {
    server_ = std::make_unique<HttpTestServer>();
    qputenv("MYRTAVO_CHART_URL", QByteArray::fromStdString(server_->url()));
    mainWindow_ = std::make_unique<QWidget>();
    mainWindow_->resize(300, 200);
    mainWindow_->move(100, 100);
    mainWindow_->show();
    SetPlacementAnchor(mainWindow_.get());
}

void ChartWindowTest::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(ChartWindows().isEmpty(), "a chart window was left behind");
    QCOMPARE(QApplication::overrideCursor(), nullptr);  // the busy cursor is gone
    SetPlacementAnchor(nullptr);
    mainWindow_.reset();
    qunsetenv("MYRTAVO_CHART_URL");
    server_.reset();
    closedPort_.reset();
}

void ChartWindowTest::failedDownloadShowsTheBoxAndNoWindow_data() {
    QTest::addColumn<QByteArray>("response");  // empty: nothing listens
    QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    QTest::newRow("HTML page instead of the chart") << QByteArray::fromStdString(
        HttpTestServer::Ok("<html><body>No chart today</body></html>"));
    QTest::newRow("chart that does not decode")
        << QByteArray::fromStdString(HttpTestServer::Ok("\x89PNG broken"));
    QTest::newRow("no server") << QByteArray();
}

void ChartWindowTest::failedDownloadShowsTheBoxAndNoWindow() {
    QFETCH(QByteArray, response);
    if (response.isEmpty()) {
        // A port held closed for the whole test: the connection is refused.
        server_.reset();
        closedPort_ = std::make_unique<ClosedPort>();
        qputenv("MYRTAVO_CHART_URL", QByteArray::fromStdString(closedPort_->url()));
    } else {
        server_->answer(response.toStdString());
    }
    MessageLog log;
    Open<PriceChartWindow>(mainWindow_.get());
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages[0].kind, MessageKind::Information);
    QCOMPARE(log.messages[0].title, kBoxTitle);
    QCOMPARE(log.messages[0].text, kBoxText);
    QVERIFY(ChartWindows().isEmpty());  // destroyed at once, never shown
    if (server_) QCOMPARE(server_->requests().size(), std::size_t{1});
}

void ChartWindowTest::realInformationBoxOnFailure() {
    server_->answer("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n");
    QString title, text, className;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool chartVisible = true;
    WhenModalAppears([&](QWidget* modal) {
        className = modal->metaObject()->className();
        title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            text = box->text();
            icon = box->icon();
        }
        const QList<PriceChartWindow*> windows = ChartWindows();
        chartVisible = !windows.isEmpty() && windows[0]->isVisible();
    });
    Open<PriceChartWindow>(mainWindow_.get());
    QCOMPARE(className, QStringLiteral("QMessageBox"));
    QCOMPARE(title, kBoxTitle);
    QCOMPARE(text, kBoxText);
    QCOMPARE(icon, QMessageBox::Information);
    QVERIFY(!chartVisible);
}

void ChartWindowTest::chartAtNaturalSize_data() {
    QTest::addColumn<QSize>("chart");
    QTest::addColumn<QList<QPoint>>("red");
    QTest::addColumn<QList<QPoint>>("blue");
    QTest::addColumn<QList<QPoint>>("white");
    QTest::newRow("larger chart shows its top-left part")
        << QSize(600, 400) << QList<QPoint>{{0, 0}, {447, 272}, {448, 0}}
        << QList<QPoint>{{448, 272}} << QList<QPoint>{};
    QTest::newRow("smaller chart leaves the rest white")
        << QSize(100, 50) << QList<QPoint>{{0, 0}, {99, 49}} << QList<QPoint>{}
        << QList<QPoint>{{100, 0}, {0, 50}, {100, 50}, {448, 272}};
}

void ChartWindowTest::chartAtNaturalSize() {
    QFETCH(QSize, chart);
    QFETCH(QList<QPoint>, red);
    QFETCH(QList<QPoint>, blue);
    QFETCH(QList<QPoint>, white);
    server_->answer(ChartPngAnswer(chart.width(), chart.height()));
    QImage shown;
    QString title, label1, label2, button, focus;
    QSize client;
    QColor clientCorner;
    WhenModalAppears([&](QWidget* modal) {
        title = modal->windowTitle();
        client = modal->size();
        shown = modal->findChild<QLabel*>("Image1")->grab().toImage();
        clientCorner = modal->grab().toImage().pixelColor(466, 316);
        label1 = modal->findChild<QLabel*>("Label1")->text();
        label2 = modal->findChild<QLabel*>("Label2")->text();
        button = modal->findChild<QPushButton*>("Button1")->text();
        if (QTest::qWaitForWindowActive(modal) && QApplication::focusWidget())
            focus = QApplication::focusWidget()->objectName();
    });
    // Under the program's dark style the client area and the chart area stay white.
    qApp->setStyleSheet("QDialog, QLabel { background-color: #2b2d30; color: #e6e6e6; }");
    MessageLog log;
    Open<PriceChartWindow>(mainWindow_.get());
    qApp->setStyleSheet(QString());
    QVERIFY(log.messages.isEmpty());
    QCOMPARE(clientCorner, QColor(255, 255, 255));
    QCOMPARE(title, QStringLiteral("Gold Price (Now)"));
    QCOMPARE(client, QSize(470, 319));
    QCOMPARE(label1, QStringLiteral("Data Imported from " MYRTAVO_PRICE_SITE_NAME));
    QCOMPARE(label2, QStringLiteral("Alloy :1 (Means Grade 24)"));
    QCOMPARE(button, QStringLiteral("&Back"));
    QCOMPARE(focus, QStringLiteral("Button1"));
    QCOMPARE(shown.size(), QSize(449, 273));
    for (const QPoint& at : red) QCOMPARE(shown.pixelColor(at), QColor(255, 0, 0));
    for (const QPoint& at : blue) QCOMPARE(shown.pixelColor(at), QColor(0, 0, 255));
    for (const QPoint& at : white) QCOMPARE(shown.pixelColor(at), QColor(255, 255, 255));
}

void ChartWindowTest::backClosesAndDestroys() {
    server_->answer(ChartPngAnswer(10, 10));
    for (int opening = 0; opening < 2; ++opening) {
        QPointer<QWidget> chart;
        bool closedByBack = false;
        WhenModalAppears([&](QWidget* modal) {
            chart = modal;
            QTest::mouseClick(modal->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            closedByBack = !modal->isVisible();
        });
        Open<PriceChartWindow>(mainWindow_.get());
        QVERIFY(closedByBack);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(chart.isNull());
    }
    QCOMPARE(server_->requests().size(), std::size_t{2});  // each opening downloads again
}

void ChartWindowTest::placedFromTheMainWindow_data() {
    QTest::addColumn<bool>("fromDialog");
    QTest::newRow("opened by the main window") << false;
    QTest::newRow("opened by another dialog") << true;
}

void ChartWindowTest::placedFromTheMainWindow() {
    QFETCH(bool, fromDialog);
    server_->answer(ChartPngAnswer(10, 10));
    QDialog otherDialog(mainWindow_.get());
    otherDialog.move(500, 400);
    QPoint placed;
    WhenModalAppears([&](QWidget* modal) { placed = modal->frameGeometry().topLeft(); });
    Open<PriceChartWindow>(fromDialog ? static_cast<QWidget*>(&otherDialog) : mainWindow_.get());
    QCOMPARE(placed, QPoint(140, 130));

    // The main window's current position counts, not where it was before.
    mainWindow_->move(260, 75);
    WhenModalAppears([&](QWidget* modal) { placed = modal->frameGeometry().topLeft(); });
    Open<PriceChartWindow>(fromDialog ? static_cast<QWidget*>(&otherDialog) : mainWindow_.get());
    QCOMPARE(placed, QPoint(300, 105));
}

void ChartWindowTest::startUpInstanceStaysHidden() {
    server_->answer(ChartPngAnswer(10, 10));
    MessageLog log;
    std::unique_ptr<QWidget> loaded(New<PriceChartWindow>(mainWindow_.get()));
    QVERIFY(loaded);
    QVERIFY(!loaded->isVisible());
    QVERIFY(log.messages.isEmpty());
    QCOMPARE(loaded->frameGeometry().topLeft(), QPoint(140, 130));

    server_->answer("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    std::unique_ptr<QWidget> failed(New<PriceChartWindow>(mainWindow_.get()));
    QVERIFY(!failed->isVisible());
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages[0].title, kBoxTitle);
}

QTEST_MAIN(ChartWindowTest)
#include "tst_chart_window.moc"
