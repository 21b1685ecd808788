#include <cstdint>
#include <limits>
#include <ostream>

#include "cli/cli.h"
#include "core/errors.h"
#include "core/store/atomic_file.h"
#include "core/store/reg_file.h"

namespace myrtavo::cli {

int CmdGet(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "get NAME");
    SettingsStore store(context.store);
    store.OpenKey(kSettingsKey, true);
    context.out << store.ReadString(args[0]) << '\n';
    return 0;
}

int CmdSet(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "set NAME TEXT");
    SettingsStore store(context.store);
    store.OpenKey(kSettingsKey, true);
    store.WriteString(args[0], args[1]);
    return 0;
}

int CmdSetInt(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "set-int NAME N");
    const long long number = ParseIntArg(args[1], "N");
    if (number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max())
        throw UsageError("N must be a signed 32-bit whole number, not '" + args[1] + "'");
    SettingsStore store(context.store);
    store.OpenKey(kSettingsKey, true);
    store.WriteInteger(args[0], static_cast<int32_t>(number));
    return 0;
}

// The whole settings key in the registry editor's own export form, written as the settings file
// is written (never half a file). The key keeps its real place whatever --store names, so that
// `regedit /S FILE` restores the values where the program reads them.
int CmdExportReg(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "export-reg FILE");
    if (args[0].empty()) throw UsageError("export-reg needs a file name");
    SettingsStore store(context.store);
    RegKey key;
    key.path = std::string("HKEY_CURRENT_USER\\") + kSettingsKey;
    if (store.OpenKey(kSettingsKey, false)) key.values = store.ReadValues();
    // The name as UTF-8 (on Windows the wide command line arrives so).
    const std::filesystem::path file(std::u8string(args[0].begin(), args[0].end()));
    const std::string failure = WriteFileAtomically(file, ExportRegKey(key));
    if (!failure.empty()) throw EFCreateError("Cannot create file \"" + args[0] + "\": " + failure);
    return 0;
}

}  // namespace myrtavo::cli
