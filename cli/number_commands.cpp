// The number commands: the reader's exact 80-bit result, the general format and the patterns.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "cli/cli.h"
#include "core/number/float_math.h"
#include "core/number/number_text.h"

namespace myrtavo::cli {

int CmdParse(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "parse TEXT");
    const Extended value = StrToFloat(args[0], context.settings);
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    uint64_t significand = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    const unsigned signAndExponent = bytes[8] | (bytes[9] << 8);
    char text[24];
    std::snprintf(text, sizeof text, "%04X%016llX", signAndExponent,
                  static_cast<unsigned long long>(significand));
    context.out << text << '\n';
    return 0;
}

int CmdGeneral(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "general TEXT");
    const double value = Store(StrToFloat(args[0], context.settings));
    context.out << FloatToStr(value, context.settings) << '\n';
    return 0;
}

int CmdFormat(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "format PATTERN TEXT");
    const double value = Store(StrToFloat(args[1], context.settings));
    context.out << FormatFloat(args[0], value, context.settings) << '\n';
    return 0;
}

}  // namespace myrtavo::cli
