// DownloadImage: one HTTP GET into memory, the image format recognised from the first bytes of
// the body, decoded into a new image.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace myrtavo::ui {

enum class ImageFormat { Bmp, Gif, Png, Jpeg };

// The format the first bytes of a body announce (only the first five are looked at):
// "BM" → BMP, "GIF" → GIF, bytes 2 to 4 "PNG" → PNG, 0xFF 0xD8 → JPEG, tested in that order,
// byte for byte. None when no test matches, a body shorter than a signature included.
std::optional<ImageFormat> RecogniseImageFormat(std::string_view body);

// How long a download may take and how large its body may grow before it is given up.
struct DownloadLimits {
    std::chrono::milliseconds connect{10'000};  // the connection attempt, name lookup included
    std::chrono::milliseconds total{20'000};    // the whole transfer, connection included
    std::size_t maxBody{32u * 1024u * 1024u};   // bytes
};

// Sends one HTTP/1.1 GET for `url` (http:// only) on a new connection and returns the body of a
// 2xx answer. Redirects are not followed. Fails with EIdHTTPProtocolException for any other
// status, EIdSocketError when the connection cannot be made, breaks off or exceeds a limit.
QByteArray HttpGet(const QString& url, const DownloadLimits& limits = {});

// Decodes `body` with the decoder of `format` alone; EImageDecodeError when it cannot.
QImage DecodeImage(const QByteArray& body, ImageFormat format);

// Fetches `URL` and decodes it: with `ImageType`, by that decoder; without, by the format the
// body's first bytes announce, or EInvalidImage "Unrecognized file format!".
QImage DownloadImage(const QString& URL, std::optional<ImageFormat> ImageType = std::nullopt,
                     const DownloadLimits& limits = {});

}  // namespace myrtavo::ui
