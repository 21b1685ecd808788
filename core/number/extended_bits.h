// The 80-bit layout of an extended value as 20 upper-case hex digits, most significant first:
// 4 for the sign and exponent, 16 for the significand (1.5 -> "3FFFC000000000000000").
#pragma once

#include <string>

#include "core/number/number_text.h"

namespace myrtavo {

std::string ExtendedToHex(Extended value);
// The value of 20 hex digits written as ExtendedToHex writes them.
Extended ExtendedFromHex(const std::string& hex);

}  // namespace myrtavo
