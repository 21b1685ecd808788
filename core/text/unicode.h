// Unicode text helpers shared by the number text, the settings store and the command line.
#pragma once

#include <cstddef>
#include <string_view>

namespace myrtavo {

// The number of characters (code points) of a UTF-8 text: every byte that does not continue a
// sequence starts a character.
inline std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

}  // namespace myrtavo
