/*
 * Converts an extended value to and from its 20-digit hex text by copying raw bytes: the first
 * eight bytes hold the significand and bytes 8 and 9 the sign and exponent, while any padding past
 * byte 9 is ignored when writing.
 */
#include "core/number/extended_bits.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace myrtavo {

std::string ExtendedToHex(Extended value) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    uint64_t significand;
    std::memcpy(&significand, bytes, sizeof significand);
    char text[24];
    // The 16-bit sign-and-exponent field comes first, so the text reads most significant first.
    std::snprintf(text, sizeof text, "%04X%016llX", bytes[8] | (bytes[9] << 8),
                  static_cast<unsigned long long>(significand));
    return text;
}

Extended ExtendedFromHex(const std::string& hex) {
    const auto signAndExponent = static_cast<uint16_t>(std::stoul(hex.substr(0, 4), nullptr, 16));
    const uint64_t significand = std::stoull(hex.substr(4), nullptr, 16);
    // Zeroed so the padding bytes past the tenth hold zero rather than undefined values.
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    bytes[8] = static_cast<unsigned char>(signAndExponent & 0xFF);
    bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace myrtavo
