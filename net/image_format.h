// The image formats the chart may come in, recognised from the first bytes of a body.
#pragma once

#include <optional>
#include <string_view>

namespace myrtavo::net {

enum class ImageFormat { Bmp, Gif, Png, Jpeg };

// The format the first bytes of a body announce (only the first five are looked at):
// "BM" → BMP, "GIF" → GIF, bytes 2 to 4 "PNG" → PNG, 0xFF 0xD8 → JPEG, tested in that order,
// byte for byte. None when no test matches, a body shorter than a signature included.
std::optional<ImageFormat> RecogniseImageFormat(std::string_view body);

}  // namespace myrtavo::net
