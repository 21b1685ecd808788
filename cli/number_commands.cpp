// The number commands: the reader's exact 80-bit result, the general format and the patterns.
#include <ostream>

#include "cli/cli.h"
#include "core/number/extended_bits.h"
#include "core/number/float_math.h"
#include "core/number/number_text.h"

namespace myrtavo::cli {

// Prints StrToFloat's 80-bit result in hex as read, with no rounding to double.
int CmdParse(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "parse TEXT");
    context.out << ExtendedToHex(StrToFloat(args[0], context.settings)) << '\n';
    return 0;
}

int CmdGeneral(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "general TEXT");
    // Store takes the value down to double before formatting, so the output reflects what a double
    // can hold.
    const double value = Store(StrToFloat(args[0], context.settings));
    context.out << FloatToStr(value, context.settings) << '\n';
    return 0;
}

int CmdFormat(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "format PATTERN TEXT");
    // The pattern comes first and the number second. The number is rounded to double before the
    // pattern lays it out.
    const double value = Store(StrToFloat(args[1], context.settings));
    context.out << FormatFloat(args[0], value, context.settings) << '\n';
    return 0;
}

}  // namespace myrtavo::cli
