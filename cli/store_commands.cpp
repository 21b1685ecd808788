#include <cstdint>
#include <limits>
#include <ostream>

#include "cli/cli.h"

namespace myrtavo::cli {

int CmdGet(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "get NAME");
    SettingsStore Regkey(context.store);
    Regkey.OpenKey(kSettingsKey, true);
    context.out << Regkey.ReadString(args[0]) << '\n';
    return 0;
}

int CmdSet(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "set NAME TEXT");
    SettingsStore Regkey(context.store);
    Regkey.OpenKey(kSettingsKey, true);
    Regkey.WriteString(args[0], args[1]);
    return 0;
}

int CmdSetInt(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "set-int NAME N");
    const long long number = ParseIntArg(args[1], "N");
    if (number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max())
        throw UsageError("N must be a signed 32-bit whole number, not '" + args[1] + "'");
    SettingsStore Regkey(context.store);
    Regkey.OpenKey(kSettingsKey, true);
    Regkey.WriteInteger(args[0], static_cast<int32_t>(number));
    return 0;
}

}  // namespace myrtavo::cli
