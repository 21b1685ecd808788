// The chart as an image: the body fetched by the download, recognised and decoded by Qt's image
// readers; the download's own failures and limits pass through unchanged.
#include <QBuffer>
#include <QImage>
#include <QtTest>
#include <optional>

#include "net/curl_library.h"
#include "tests/support/failure.h"
#include "tests/support/http_test_server.h"
#include "tests/support/peak_memory.h"
#include "ui/chart_image.h"

using myrtavo::test::FailureOf;
using myrtavo::test::HttpTestServer;
using namespace myrtavo::ui;

namespace {

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) qFatal("cannot encode %s", format);
    return bytes;
}

QImage Filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Qt writes no GIF: a 1 × 1 GIF89a whose only pixel is colour 0 of a red/blue palette.
const QByteArray kRedGif = QByteArray::fromHex(
    "47494638396101000100800000"  // "GIF89a", 1 × 1, a global table of two colours
    "ff00000000ff"                // red, blue
    "2c00000000010001000000"      // the image: 0,0, 1 × 1
    "02024401003b");              // LZW data, end

const QByteArray kPngBody = Encoded(Filled(3, 2, Qt::red), "PNG");

// A server's answer for a body given as Qt bytes.
QByteArray Ok(const QByteArray& body) {
    return QByteArray::fromStdString(HttpTestServer::Ok(body.toStdString()));
}

// A server that plays `response` to every request.
std::unique_ptr<HttpTestServer> Answering(const QByteArray& response) {
    auto server = std::make_unique<HttpTestServer>();
    server->answer(response.toStdString());
    return server;
}

QString Url(const HttpTestServer& server) {
    return QString::fromStdString(server.url());
}

// The class name of what the call let escape, or "no failure".
template <typename Call>
QString FailureClass(Call call) {
    const auto failure = FailureOf(call);
    return failure ? QString::fromStdString(failure->className) : QStringLiteral("no failure");
}

}  // namespace

class ChartImageTest : public QObject {
    Q_OBJECT

  private slots:
    void decodesEachFormat_data();
    void decodesEachFormat();
    void refusedBodies_data();
    void refusedBodies();
    void imageTypeChoosesTheDecoder();
    void limitsReachTheDownload_data();
    void limitsReachTheDownload();
    void bodyAtTheCapIsHeldOnce();
};

void ChartImageTest::decodesEachFormat_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    const QImage blue = Filled(40, 30, QColor(0, 0, 255));
    QTest::newRow("PNG") << Encoded(blue, "PNG") << QSize(40, 30) << QColor(0, 0, 255);
    QTest::newRow("BMP") << Encoded(blue, "BMP") << QSize(40, 30) << QColor(0, 0, 255);
    QTest::newRow("JPEG") << Encoded(blue, "JPEG") << QSize(40, 30) << QColor(0, 0, 255);
    QTest::newRow("GIF") << kRedGif << QSize(1, 1) << QColor(255, 0, 0);
}

void ChartImageTest::decodesEachFormat() {
    QFETCH(QByteArray, body);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    const auto server = Answering(Ok(body));
    const QImage image = DownloadImage(Url(*server));
    QCOMPARE(image.size(), size);
    const QColor pixel = image.pixelColor(0, 0);
    // JPEG is lossy: allow a little drift in each channel.
    QVERIFY2(qAbs(pixel.red() - colour.red()) <= 8 && qAbs(pixel.green() - colour.green()) <= 8 &&
                 qAbs(pixel.blue() - colour.blue()) <= 8,
             qPrintable(pixel.name()));
    QCOMPARE(server->requests().size(), std::size_t{1});
}

void ChartImageTest::refusedBodies_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");  // empty: the decoder's own text, not checked
    QTest::addColumn<int>("code");         // -1: no code
    const QString invalid = QStringLiteral("EInvalidImage");
    const QString unrecognised = QStringLiteral("Unrecognized file format!");
    const QString decoder = QStringLiteral("EImageDecodeError");

    QTest::newRow("HTML page with 200")
        << Ok("<!DOCTYPE html><html><body>Moved</body></html>") << invalid << unrecognised << -1;
    QTest::newRow("lower-case gif") << Ok("gif89a.....") << invalid << unrecognised << -1;
    QTest::newRow("empty body") << Ok("") << invalid << unrecognised << -1;
    QTest::newRow("one-byte body") << Ok("B") << invalid << unrecognised << -1;
    QTest::newRow("BM with junk fails in the BMP decoder")
        << Ok("BM" + QByteArray(60, 'x')) << decoder << QString() << -1;
    QTest::newRow("PNG signature with junk fails in the PNG decoder")
        << Ok("\x89PNG" + QByteArray(60, 'x')) << decoder << QString() << -1;
    QTest::newRow("JPEG signature with junk fails in the JPEG decoder")
        << Ok("\xFF\xD8" + QByteArray(60, 'x')) << decoder << QString() << -1;
    QTest::newRow("GIF signature with junk fails in the GIF decoder")
        << Ok("GIF" + QByteArray(60, 'x')) << decoder << QString() << -1;
    QTest::newRow("404 with an image passes the download's failure on")
        << "HTTP/1.1 404 Not Found\r\nContent-Length: " + QByteArray::number(kPngBody.size()) +
               "\r\n\r\n" + kPngBody
        << QStringLiteral("EIdHTTPProtocolException") << "HTTP/1.1 404 Not Found" << 404;
}

void ChartImageTest::refusedBodies() {
    QFETCH(QByteArray, response);
    QFETCH(QString, className);
    QFETCH(QString, message);
    QFETCH(int, code);
    const auto server = Answering(response);
    const auto failure = FailureOf([&] { DownloadImage(Url(*server)); });
    QVERIFY(failure);
    QCOMPARE(QString::fromStdString(failure->className), className);
    if (!message.isEmpty()) QCOMPARE(QString::fromStdString(failure->message), message);
    QCOMPARE(failure->code, code);
    QCOMPARE(server->requests().size(), std::size_t{1});
}

void ChartImageTest::imageTypeChoosesTheDecoder() {
    const auto server = Answering(Ok(kPngBody));
    QCOMPARE(DownloadImage(Url(*server), ImageFormat::Png).size(), QSize(3, 2));
    QCOMPARE(FailureClass([&] { DownloadImage(Url(*server), ImageFormat::Bmp); }),
             QStringLiteral("EImageDecodeError"));

    // Given a decoder, the body is not examined: an unrecognisable body reaches it.
    server->answer(HttpTestServer::Ok("gif89a....."));
    QCOMPARE(FailureClass([&] { DownloadImage(Url(*server), ImageFormat::Gif); }),
             QStringLiteral("EImageDecodeError"));

    // DecodeImage alone: that decoder, whatever the bytes say.
    QCOMPARE(DecodeImage(kPngBody, ImageFormat::Png).pixelColor(2, 1), QColor(Qt::red));
    QCOMPARE(FailureClass([&] { DecodeImage(kPngBody, ImageFormat::Jpeg); }),
             QStringLiteral("EImageDecodeError"));
}

void ChartImageTest::limitsReachTheDownload_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("className");
    // A body exactly at the cap passes it and reaches the BMP decoder, which refuses the junk.
    const QByteArray small = "BM" + QByteArray(998, 'x');
    QTest::newRow("length over the cap") << Ok(small + "x") << QStringLiteral("EIdSocketError");
    QTest::newRow("length at the cap") << Ok(small) << QStringLiteral("EImageDecodeError");
}

void ChartImageTest::limitsReachTheDownload() {
    QFETCH(QByteArray, response);
    QFETCH(QString, className);
    const auto server = Answering(response);
    DownloadLimits limits;
    limits.maxBody = 1000;
    QCOMPARE(FailureClass([&] { DownloadImage(Url(*server), std::nullopt, limits); }), className);
}

// A body of exactly the cap reaches the bytes the window and the cache share without a second
// buffer along the way: the download's process grows by about one body, not two.
void ChartImageTest::bodyAtTheCapIsHeldOnce() {
    const std::size_t cap = DownloadLimits{}.maxBody;
    const auto server = Answering(Ok(QByteArray(static_cast<qsizetype>(cap), 'x')));
    (void)myrtavo::net::LoadCurl();  // its pages are resident before the measure starts
    const long riseKiB = myrtavo::test::PeakResidentRiseKiB([&] {
        QByteArray body;
        try {
            (void)DownloadImage(Url(*server), std::nullopt, {}, nullptr, &body);
        } catch (...) {
        }
        if (body.size() != static_cast<qsizetype>(cap)) ::_exit(2);  // reports nothing
    });
    QVERIFY2(riseKiB >= 0, "the body did not arrive whole");
    const long capKiB = static_cast<long>(cap / 1024);
    qInfo("peak rise for a body of %ld KiB: %ld KiB", capKiB, riseKiB);
    QVERIFY2(riseKiB < capKiB * 3 / 2, qPrintable(QString::number(riseKiB)));
}

QTEST_MAIN(ChartImageTest)
#include "tst_chart_image.moc"
