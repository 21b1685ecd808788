/*
 * Turns downloaded bytes into a QImage. DownloadImage gathers the HTTP body into a
 * ByteArrayBuffer, hands the bytes to the caller when asked, and decodes them either with a named
 * decoder (DecodeImage) or by the format the first bytes announce (DecodeChart, which then calls
 * DecodeImage).
 */
#include "ui/chart_image.h"

#include <QBuffer>
#include <QImageReader>
#include <new>
#include <string>
#include <utility>

#include "core/errors.h"
#include "net/http_get.h"
#include "net/image_format.h"

namespace myrtavo::ui {
namespace {

// The body gathered straight into the QByteArray that the decoder and the cache then share: the
// chart is held once however large it is.
class ByteArrayBuffer final : public net::BodyBuffer {
  public:
    std::size_t Size() const override { return static_cast<std::size_t>(bytes.size()); }
    std::size_t Capacity() const override { return static_cast<std::size_t>(bytes.capacity()); }
    void Reserve(std::size_t capacity) override {
        bytes.reserve(static_cast<qsizetype>(capacity));
        // A reserve that leaves less room than asked is reported as std::bad_alloc rather than
        // passing unnoticed.
        if (bytes.capacity() < static_cast<qsizetype>(capacity)) throw std::bad_alloc();
    }
    void Append(const char* data, std::size_t length) override {
        bytes.append(data, static_cast<qsizetype>(length));
    }

    QByteArray bytes;
};

}  // namespace

QImage DecodeImage(const QByteArray& body, ImageFormat format) {
    // The index is the enumerator's value, so these names must stand in ImageFormat's order.
    static constexpr const char* kNames[] = {"bmp", "gif", "png", "jpeg"};
    QBuffer stream;
    stream.setData(body);
    stream.open(QIODevice::ReadOnly);
    QImageReader decoder(&stream, kNames[static_cast<int>(format)]);
    // With detection off, bytes of another format fail here instead of being decoded by a
    // different reader.
    decoder.setAutoDetectImageFormat(false);  // that decoder alone, whatever the bytes say
    QImage image = decoder.read();
    // The message names the format in capitals, for example "The PNG image could not be read: "
    // followed by the reader's own error text.
    if (image.isNull())
        throw EImageDecodeError(
            QStringLiteral("The %1 image could not be read: %2")
                .arg(QString::fromLatin1(kNames[static_cast<int>(format)]).toUpper(),
                     decoder.errorString())
                .toStdString());
    return image;
}

QImage DecodeChart(const QByteArray& body) {
    const auto format = net::RecogniseImageFormat(std::string_view(body.constData(), body.size()));
    if (!format) throw EInvalidImage("Unrecognized file format!");
    return DecodeImage(body, *format);
}

QImage DownloadImage(const QString& URL, std::optional<ImageFormat> ImageType,
                     const DownloadLimits& limits, net::DownloadControl* control,
                     QByteArray* body) {
    // Used when the caller gave no control, so HttpGet always has one.
    net::DownloadControl own;
    ByteArrayBuffer received;
    net::HttpGet(URL.toStdString(), limits, control ? *control : own, received);
    // Moved out of the buffer; QByteArray's implicit sharing lets body and the decoder share these
    // bytes.
    const QByteArray S = std::move(received.bytes);
    if (body) *body = S;  // shared, not copied
    return ImageType ? DecodeImage(S, *ImageType) : DecodeChart(S);
}

}  // namespace myrtavo::ui
