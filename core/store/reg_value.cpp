/*
 * Builds the byte forms of REG_SZ and REG_DWORD values and reads a little-endian number back out
 * of raw value bytes.
 */
#include "core/store/reg_value.h"

#include "core/store/reg_text.h"

namespace myrtavo {

RegValue StringValue(const std::string& utf8) {
    RegValue value{kRegSz, {}};
    value.data.reserve(2 * utf8.size() + 2);
    AppendUtf16Le(utf8, value.data);
    value.data.push_back(0);
    value.data.push_back(0);
    return value;
}

RegValue DwordValue(uint32_t number) {
    RegValue value{kRegDword, {}};
    for (int k = 0; k < 4; ++k) value.data.push_back(static_cast<uint8_t>(number >> (8 * k)));
    return value;
}

uint32_t LittleEndianNumber(const std::vector<uint8_t>& data) {
    uint32_t number = 0;
    // Reads from the highest byte used down: {0x34, 0x12} gives 0x1234; empty data gives 0, and
    // bytes past the fourth are ignored.
    for (std::size_t k = data.size() < 4 ? data.size() : 4; k-- > 0;)
        number = number << 8 | data[k];
    return number;
}

}  // namespace myrtavo
