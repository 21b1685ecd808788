/*
 * Tells an image format from fixed signatures in a body's first five bytes, tried BMP, GIF, PNG,
 * JPEG in turn.
 */
#include "net/image_format.h"

namespace myrtavo::net {

std::optional<ImageFormat> RecogniseImageFormat(std::string_view body) {
    const std::string_view head = body.substr(0, 5);
    if (head.starts_with("BM")) return ImageFormat::Bmp;
    if (head.starts_with("GIF")) return ImageFormat::Gif;
    // The PNG tag starts at the second byte, so at least four bytes are needed.
    if (head.size() >= 4 && head.substr(1, 3) == "PNG") return ImageFormat::Png;
    if (head.starts_with("\xFF\xD8")) return ImageFormat::Jpeg;
    return std::nullopt;
}

}  // namespace myrtavo::net
