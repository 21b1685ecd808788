#include "ui/chart_image.h"

#include <QBuffer>
#include <QImageReader>
#include <string>

#include "core/errors.h"
#include "net/http_get.h"
#include "net/image_format.h"

namespace myrtavo::ui {

QImage DecodeImage(const QByteArray& body, ImageFormat format) {
    static constexpr const char* kNames[] = {"bmp", "gif", "png", "jpeg"};
    QBuffer stream;
    stream.setData(body);
    stream.open(QIODevice::ReadOnly);
    QImageReader decoder(&stream, kNames[static_cast<int>(format)]);
    decoder.setAutoDetectImageFormat(false);  // that decoder alone, whatever the bytes say
    QImage image = decoder.read();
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
    net::DownloadControl own;
    const QByteArray S = QByteArray::fromStdString(
        net::HttpGet(URL.toStdString(), limits, control ? *control : own));
    if (body) *body = S;
    return ImageType ? DecodeImage(S, *ImageType) : DecodeChart(S);
}

}  // namespace myrtavo::ui
