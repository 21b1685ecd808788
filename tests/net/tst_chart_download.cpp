// The chart download: the request on the wire, the answers it accepts and refuses, format
// recognition and decoding.
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QtTest>
#include <chrono>
#include <optional>

#include "core/errors.h"
#include "net/image_format.h"
#include "tests/support/http_test_server.h"
#include "ui/chart_image.h"

using myrtavo::test::HttpTestServer;
using namespace myrtavo::ui;
using namespace std::chrono_literals;

namespace {

// Writes into an in-memory buffer. qFatal stops the whole test run if Qt has no writer for the
// format, so a missing image plugin shows up at once and not as an empty body in some later row.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) qFatal("cannot encode %s", format);
    return bytes;
}

// Format_RGB32 is always opaque, so colours read back after a round trip compare equal to fully
// opaque QColor values such as Qt::red.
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

// Encoded once during static initialisation. It is the 3 × 2 red PNG that several tests use as the
// good body, checked by its size and by the colour at (2, 1).
const QByteArray kPngBody = Encoded(Filled(3, 2, Qt::red), "PNG");

// What a failed download let through.
struct Failure {
    QString className;
    QString message;
    // Stays -1 when the caught exception is not the protocol one, which is why the tables use -1
    // for "no code".
    int code = -1;
};

// Runs the call and turns a library exception into a Failure, or returns nullopt when the call
// finishes normally. The protocol exception is caught first so that its status code is kept. Any
// other exception type propagates to the test framework and fails the test there.
template <typename Call>
std::optional<Failure> FailureOf(Call call) {
    try {
        call();
    } catch (const myrtavo::EIdHTTPProtocolException& failure) {
        return Failure{failure.ClassName(), QString::fromStdString(failure.Message()),
                       failure.ErrorCode()};
    } catch (const myrtavo::Exception& failure) {
        return Failure{failure.ClassName(), QString::fromStdString(failure.Message())};
    }
    return std::nullopt;
}

}  // namespace

// Each private slot is a Qt Test case, and a slot named X_data supplies the rows that X then runs
// once per row.
class ChartDownloadTest : public QObject {
    Q_OBJECT

  private slots:
    void recognition_data();
    void recognition();
    void requestBytes();
    void hostWithoutPortOnPort80();
    void decodesEachFormat_data();
    void decodesEachFormat();
    void bodyFramings_data();
    void bodyFramings();
    void refusedAnswers_data();
    void refusedAnswers();
    void imageTypeChoosesTheDecoder();
    void onlyHttpAddresses();
    void refusedConnection();
    void silentServerGivesUpAtTheLimit();
    void bodyCap_data();
    void bodyCap();
};

// Fixes where signatures are looked for. "BM", "GIF" and FF D8 must start the body, and the match
// is case-sensitive. "PNG" must sit at offset 1 after any byte: "xPNG" gives Png, "....xPNG"
// (offset 5) gives nothing, and "\x89PN" is one byte short.
void ChartDownloadTest::recognition_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("format");  // -1: none
    // Stands for an empty optional, matching the conversion in recognition.
    const int none = -1;
    // Built with an explicit length of 4 because the head holds a zero byte, where the char*
    // constructor would stop.
    QTest::newRow("BM is BMP") << QByteArray("BM\x00\x01", 4) << int(ImageFormat::Bmp);
    QTest::newRow("BM alone is BMP") << QByteArray("BM") << int(ImageFormat::Bmp);
    QTest::newRow("GIF is GIF") << QByteArray("GIF89a") << int(ImageFormat::Gif);
    QTest::newRow("lower-case gif is nothing") << QByteArray("gif89a") << none;
    QTest::newRow("standard PNG signature") << QByteArray("\x89PNG\r\n") << int(ImageFormat::Png);
    QTest::newRow("PNG after any first byte") << QByteArray("xPNG") << int(ImageFormat::Png);
    QTest::newRow("PNG at the start is nothing") << QByteArray("PNG..") << none;
    QTest::newRow("PNG cut short is nothing") << QByteArray("\x89PN") << none;
    QTest::newRow("FF D8 is JPEG") << QByteArray("\xFF\xD8") << int(ImageFormat::Jpeg);
    QTest::newRow("FF D8 with junk is JPEG")
        << QByteArray("\xFF\xD8junk") << int(ImageFormat::Jpeg);
    QTest::newRow("FF alone is nothing") << QByteArray("\xFF") << none;
    QTest::newRow("FF D9 is nothing") << QByteArray("\xFF\xD9") << none;
    QTest::newRow("one byte B is nothing") << QByteArray("B") << none;
    QTest::newRow("empty is nothing") << QByteArray() << none;
    QTest::newRow("HTML is nothing") << QByteArray("<!DOCTYPE html>") << none;
    QTest::newRow("signature past byte 5 is nothing") << QByteArray("....xPNG") << none;
}

void ChartDownloadTest::recognition() {
    QFETCH(QByteArray, head);
    QFETCH(int, format);
    const auto found =
        myrtavo::net::RecogniseImageFormat(std::string_view(head.constData(), head.size()));
    // Maps the optional to -1 or the enum's integer so it compares with the int column directly.
    QCOMPARE(found ? int(*found) : -1, format);
}

// The whole request is compared byte for byte, so any added, reordered or reworded header, or a
// changed header value, fails this test. The Host line carries the port because the URL names one.
void ChartDownloadTest::requestBytes() {
    HttpTestServer server;
    server.answer(HttpTestServer::Ok(kPngBody));
    DownloadImage(server.url("/NewCharts/gold/images/gold_1d_g_m_USD.png"));
    const QByteArray expected =
        "GET /NewCharts/gold/images/gold_1d_g_m_USD.png HTTP/1.1\r\n"
        "Host: 127.0.0.1:" +
        QByteArray::number(server.port()) +
        "\r\n"
        "Accept: text/html, */*\r\n"
        "Accept-Encoding: identity\r\n"
        "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
        "\r\n";
    QCOMPARE(server.requests(), QList<QByteArray>{expected});
}

void ChartDownloadTest::hostWithoutPortOnPort80() {
    // Listening on port 80 often needs privileges, so the test skips where the server cannot bind
    // it.
    HttpTestServer server(80);
    if (!server.ok()) QSKIP("port 80 is not available here");
    server.answer(HttpTestServer::Ok(kPngBody));
    DownloadImage(QStringLiteral("http://127.0.0.1/chart.png"));
    QCOMPARE(server.requests().size(), 1);
    // With the default port the Host header must carry no ":80" suffix. The request text is
    // printed on failure.
    QVERIFY2(server.requests()[0].contains("\r\nHost: 127.0.0.1\r\n"), server.requests()[0]);
}

// PNG, BMP and JPEG bodies come from Qt's own writers. GIF uses the hand-built kRedGif, so its
// expected size and colour differ from the others.
void ChartDownloadTest::decodesEachFormat_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    const QImage blue = Filled(40, 30, QColor(0, 0, 255));
    QTest::newRow("PNG") << Encoded(blue, "PNG") << QSize(40, 30) << QColor(0, 0, 255);
    QTest::newRow("BMP") << Encoded(blue, "BMP") << QSize(40, 30) << QColor(0, 0, 255);
    QTest::newRow("JPEG") << Encoded(blue, "JPEG") << QSize(40, 30) << QColor(0, 0, 255);
    QTest::newRow("GIF") << kRedGif << QSize(1, 1) << QColor(255, 0, 0);
}

void ChartDownloadTest::decodesEachFormat() {
    QFETCH(QByteArray, body);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    HttpTestServer server;
    server.answer(HttpTestServer::Ok(body));
    const QImage image = DownloadImage(server.url());
    QCOMPARE(image.size(), size);
    const QColor pixel = image.pixelColor(0, 0);
    // JPEG is lossy: allow a little drift in each channel.
    QVERIFY2(qAbs(pixel.red() - colour.red()) <= 8 && qAbs(pixel.green() - colour.green()) <= 8 &&
                 qAbs(pixel.blue() - colour.blue()) <= 8,
             qPrintable(pixel.name()));
}

void ChartDownloadTest::bodyFramings_data() {
    QTest::addColumn<QByteArray>("response");
    // Split after byte 10. Chunk sizes are written in hexadecimal, so the first chunk header is
    // "a".
    const QByteArray half1 = kPngBody.left(10), half2 = kPngBody.mid(10);
    QTest::newRow("by length") << HttpTestServer::Ok(kPngBody);
    QTest::newRow("chunked") << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                                    QByteArray::number(half1.size(), 16) + "\r\n" + half1 + "\r\n" +
                                    QByteArray::number(half2.size(), 16) + "\r\n" + half2 +
                                    "\r\n0\r\n\r\n";
    QTest::newRow("by closing") << "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kPngBody;
    QTest::newRow("after 100 Continue")
        << "HTTP/1.1 100 Continue\r\n\r\n" + HttpTestServer::Ok(kPngBody);
    QTest::newRow("HTTP/1.0 answer") << "HTTP/1.0 200 OK\r\n\r\n" + kPngBody;
    QTest::newRow("203 is a success too")
        << "HTTP/1.1 203 Non-Authoritative Information\r\nContent-Length: " +
               QByteArray::number(kPngBody.size()) + "\r\n\r\n" + kPngBody;
}

void ChartDownloadTest::bodyFramings() {
    QFETCH(QByteArray, response);
    HttpTestServer server;
    server.answer(response);
    const QImage image = DownloadImage(server.url());
    QCOMPARE(image.size(), QSize(3, 2));
    // The bottom-right pixel is the last one in the image, so a correct colour there shows the
    // body arrived whole.
    QCOMPARE(image.pixelColor(2, 1), QColor(Qt::red));
    // One request only: the download does not retry or reconnect.
    QCOMPARE(server.requests().size(), 1);
}

// Three kinds of refusal. A body matching no signature gives EInvalidImage with the fixed message.
// A body whose signature matches but fails to decode gives EImageDecodeError. A status outside
// success gives EIdHTTPProtocolException, with the status line as message and the status as code.
void ChartDownloadTest::refusedAnswers_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");  // empty: the decoder's own text, not checked
    QTest::addColumn<int>("code");         // -1: no code
    const QString invalid = QStringLiteral("EInvalidImage");
    const QString unrecognised = QStringLiteral("Unrecognized file format!");
    const QString protocol = QStringLiteral("EIdHTTPProtocolException");
    const QString decoder = QStringLiteral("EImageDecodeError");

    QTest::newRow("HTML page with 200")
        << HttpTestServer::Ok("<!DOCTYPE html><html><body>Moved</body></html>") << invalid
        << unrecognised << -1;
    QTest::newRow("lower-case gif")
        << HttpTestServer::Ok("gif89a.....") << invalid << unrecognised << -1;
    // Empty and one-byte bodies are too short for any signature, so they fail recognition rather
    // than decoding.
    QTest::newRow("empty body") << HttpTestServer::Ok("") << invalid << unrecognised << -1;
    QTest::newRow("one-byte body") << HttpTestServer::Ok("B") << invalid << unrecognised << -1;
    QTest::newRow("BM with junk fails in the BMP decoder")
        << HttpTestServer::Ok("BM" + QByteArray(60, 'x')) << decoder << QString() << -1;
    QTest::newRow("PNG signature with junk fails in the PNG decoder")
        << HttpTestServer::Ok("\x89PNG" + QByteArray(60, 'x')) << decoder << QString() << -1;
    QTest::newRow("JPEG signature with junk fails in the JPEG decoder")
        << HttpTestServer::Ok("\xFF\xD8" + QByteArray(60, 'x')) << decoder << QString() << -1;
    QTest::newRow("GIF signature with junk fails in the GIF decoder")
        << HttpTestServer::Ok("GIF" + QByteArray(60, 'x')) << decoder << QString() << -1;
    // The Location header is ignored: the redirect itself is the failure, carrying 301.
    QTest::newRow("301 is not followed")
        << QByteArray(
               "HTTP/1.1 301 Moved Permanently\r\nLocation: /other.png\r\n"
               "Content-Length: 0\r\n\r\n")
        << protocol << "HTTP/1.1 301 Moved Permanently" << 301;
    QTest::newRow("302 is not followed")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /other.png\r\nContent-Length: 0\r\n\r\n")
        << protocol << "HTTP/1.1 302 Found" << 302;
    QTest::newRow("304 fails") << QByteArray("HTTP/1.1 304 Not Modified\r\n\r\n") << protocol
                               << "HTTP/1.1 304 Not Modified" << 304;
    // A valid PNG body does not rescue an error status: the status decides the outcome.
    QTest::newRow("404 with a body, even an image")
        << "HTTP/1.1 404 Not Found\r\nContent-Length: " + QByteArray::number(kPngBody.size()) +
               "\r\n\r\n" + kPngBody
        << protocol << "HTTP/1.1 404 Not Found" << 404;
    // The interim 100 is skipped, and the final 500 is the status reported.
    QTest::newRow("500 after 100 Continue")
        << QByteArray(
               "HTTP/1.1 100 Continue\r\n\r\n"
               "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n")
        << protocol << "HTTP/1.1 500 Internal Server Error" << 500;
}

void ChartDownloadTest::refusedAnswers() {
    QFETCH(QByteArray, response);
    QFETCH(QString, className);
    QFETCH(QString, message);
    QFETCH(int, code);
    HttpTestServer server;
    server.answer(response);
    const auto failure = FailureOf([&] { DownloadImage(server.url()); });
    QVERIFY(failure);
    QCOMPARE(failure->className, className);
    // An empty message means the decoder's own text is not compared. The code is always compared,
    // so rows outside the protocol kind must expect -1.
    if (!message.isEmpty()) QCOMPARE(failure->message, message);
    QCOMPARE(failure->code, code);
    QCOMPARE(server.requests().size(), 1);  // no second request, a redirect included
}

void ChartDownloadTest::imageTypeChoosesTheDecoder() {
    HttpTestServer server;
    server.answer(HttpTestServer::Ok(kPngBody));
    // Naming a format picks the decoder outright. The same PNG body decodes as Png but fails in
    // the BMP decoder instead of being recognised.
    QCOMPARE(DownloadImage(server.url(), ImageFormat::Png).size(), QSize(3, 2));
    const auto failure = FailureOf([&] { DownloadImage(server.url(), ImageFormat::Bmp); });
    QVERIFY(failure);
    QCOMPARE(failure->className, QStringLiteral("EImageDecodeError"));

    // Given a decoder, the body is not examined: an unrecognisable body reaches it.
    server.answer(HttpTestServer::Ok("gif89a....."));
    const auto decoderFailure = FailureOf([&] { DownloadImage(server.url(), ImageFormat::Gif); });
    QVERIFY(decoderFailure);
    QCOMPARE(decoderFailure->className, QStringLiteral("EImageDecodeError"));
}

void ChartDownloadTest::onlyHttpAddresses() {
    HttpTestServer server;
    server.answer(HttpTestServer::Ok(kPngBody));
    // https and ftp addresses fail with EIdSocketError before anything is sent, even though a
    // server is listening at that very port.
    for (const QString& scheme : {QStringLiteral("https"), QStringLiteral("ftp")}) {
        const QString address =
            QStringLiteral("%1://127.0.0.1:%2/chart.png").arg(scheme).arg(server.port());
        const auto failure = FailureOf([&] { DownloadImage(address); });
        QVERIFY2(failure, qPrintable(address));
        QCOMPARE(failure->className, QStringLiteral("EIdSocketError"));
    }
    // Zero requests shows no connection was used for either scheme.
    QCOMPARE(server.requests().size(), 0);
}

void ChartDownloadTest::refusedConnection() {
    QString address;
    {
        HttpTestServer closed;  // a port that was free a moment ago and no longer listens
        address = closed.url();
    }
    // The server was destroyed when its scope ended, so nothing listens at the address and the
    // connection is refused.
    const auto failure = FailureOf([&] { DownloadImage(address); });
    QVERIFY(failure);
    QCOMPARE(failure->className, QStringLiteral("EIdSocketError"));
}

void ChartDownloadTest::silentServerGivesUpAtTheLimit() {
    HttpTestServer server;
    // The server takes the request but never answers.
    server.stayQuiet();
    QElapsedTimer clock;
    clock.start();
    const auto failure = FailureOf([&] {
        // The two short limits are passed as the DownloadLimits argument, with no fixed format.
        DownloadImage(server.url(), std::nullopt, {200ms, 300ms});
    });
    QVERIFY(failure);
    QCOMPARE(failure->className, QStringLiteral("EIdSocketError"));
    // The bound of 5 s is far above the 200 and 300 ms limits, so only a download that fails to
    // give up would exceed it. The elapsed time is printed on failure.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    // One request shows the request was sent before the silence began.
    QCOMPARE(server.requests().size(), 1);
}

void ChartDownloadTest::bodyCap_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<qulonglong>("cap");
    QTest::addColumn<QString>("className");
    // A body exactly at the cap passes it and reaches the BMP decoder, which refuses the junk.
    const QByteArray small = "BM" + QByteArray(998, 'x');
    const QString tooLarge = QStringLiteral("EIdSocketError");
    const QString decoder = QStringLiteral("EImageDecodeError");
    QTest::newRow("length over the cap") << HttpTestServer::Ok(small + "x") << 1000ull << tooLarge;
    QTest::newRow("length at the cap") << HttpTestServer::Ok(small) << 1000ull << decoder;
    QTest::newRow("closing over the cap")
        << "HTTP/1.1 200 OK\r\n\r\n" + small + "x" << 1000ull << tooLarge;
    QTest::newRow("closing at the cap") << "HTTP/1.1 200 OK\r\n\r\n" + small << 1000ull << decoder;
    // The chunk size 3e9 is 1001 in hexadecimal, the length of small plus "x", so the cap is
    // enforced on chunked bodies too.
    QTest::newRow("chunked over the cap")
        << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3e9\r\n" + small + "x\r\n0\r\n\r\n"
        << 1000ull << tooLarge;
    // Read from a default-constructed DownloadLimits, so these rows follow the real default. They
    // expect it to be exactly 32 MiB: 33 554 432 bytes pass to the decoder and 33 554 433 are
    // refused.
    const qulonglong standard = DownloadLimits{}.maxBody;
    // "BM" plus 32 MiB minus 1 bytes of filler makes 32 MiB plus one byte in total.
    QTest::newRow("32 MiB and one byte by closing, standard cap")
        << "HTTP/1.1 200 OK\r\n\r\n" + ("BM" + QByteArray(32 * 1024 * 1024 - 1, 'x')) << standard
        << tooLarge;
    QTest::newRow("32 MiB by closing, standard cap")
        << "HTTP/1.1 200 OK\r\n\r\n" + ("BM" + QByteArray(32 * 1024 * 1024 - 2, 'x')) << standard
        << decoder;
}

// Every row must fail. The class name alone tells whether the cap stopped the body or the body got
// through to the BMP decoder.
void ChartDownloadTest::bodyCap() {
    QFETCH(QByteArray, response);
    QFETCH(qulonglong, cap);
    QFETCH(QString, className);
    HttpTestServer server;
    server.answer(response);
    // Starts from the defaults so that only maxBody differs between rows.
    DownloadLimits limits;
    limits.maxBody = cap;
    const auto failure = FailureOf([&] { DownloadImage(server.url(), std::nullopt, limits); });
    QVERIFY(failure);
    QCOMPARE(failure->className, className);
}

// Creates the application object and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ChartDownloadTest)
#include "tst_chart_download.moc"
