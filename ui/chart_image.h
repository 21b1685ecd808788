// The chart as an image: downloaded with net::HttpGet and decoded by Qt's image readers.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "net/http_get.h"
#include "net/image_format.h"

namespace myrtavo::ui {

using net::DownloadLimits;
using net::ImageFormat;

// Decodes `body` with the decoder of `format` alone; EImageDecodeError when it cannot.
QImage DecodeImage(const QByteArray& body, ImageFormat format);

// Decodes `body` by the format its first bytes announce, or EInvalidImage "Unrecognized file
// format!".
QImage DecodeChart(const QByteArray& body);

// Fetches `URL` and decodes it: with `ImageType`, by that decoder; without, by the format the
// body's first bytes announce, or EInvalidImage "Unrecognized file format!". With `control`,
// another thread can follow and cancel the transfer; `body`, when given, receives the bytes.
QImage DownloadImage(const QString& URL, std::optional<ImageFormat> ImageType = std::nullopt,
                     const DownloadLimits& limits = {}, net::DownloadControl* control = nullptr,
                     QByteArray* body = nullptr);

}  // namespace myrtavo::ui
