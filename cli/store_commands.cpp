#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>

#include "cli/cli.h"
#include "core/errors.h"
#include "core/formulas/calculation.h"
#include "core/formulas/zakah_year.h"
#include "core/store/atomic_file.h"
#include "core/store/reg_file.h"

#ifdef MYRTAVO_HAVE_LEDGER
#include <ctime>

#include "ledger/database/database.h"
#include "ledger/database/price_files.h"
#include "ledger/price_history.h"
#endif

namespace myrtavo::cli {
namespace {

// Why an export must not replace what `file` names now; "" when it may. The export puts a new
// file in the name's place, so only a missing name or an ordinary file that its owner may write
// is taken: never a device or a pipe (not even for root), never a symbolic link (it
// would be replaced by a file, not written through), never a read-only file (its owner has no
// write permission, whoever runs the export).
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string ExportTargetRefusal(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error) return error.message();
    if (fs::is_symlink(status))
        return "it is a symbolic link; name the file it points to instead. Nothing was written";
    // A folder is left to the write, which says so.
    if (!fs::is_regular_file(status) && !fs::is_directory(status))
        return "it is not an ordinary file (a device or a pipe). Nothing was written";
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return "the file is read-only. Nothing was written";
    return {};
}

#ifdef MYRTAVO_HAVE_LEDGER
// A saved price goes into the price history. The setting is saved by then and stays so: a
// database that fails is reported as every failure is (an error record, exit status 1), its
// message saying that the setting itself was saved.
void RecordSavedPrices(Context& context) {
    try {
        LedgerDatabase database(context.data);
        RecordCurrentPrices(database, context.store, context.settings, std::time(nullptr));
    } catch (const EDatabaseError& failure) {
        EDatabaseError kept(std::string("The setting was saved, but the price history was not "
                                        "written: ") +
                            failure.what());
        kept.SetDetail(failure.Detail());
        throw kept;
    }
}
#endif

}  // namespace

int CmdGet(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "get NAME");
    SettingsStore store(context.store);
    store.OpenKey(kSettingsKey, true);
    context.out << store.ReadString(args[0]) << '\n';
    return 0;
}

// The five stored numbers are checked and kept with "." (NumberSettingText) before anything is
// written, and so is HijriAdjust (HijriAdjustText); every other value is stored as given.
int CmdSet(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "set NAME TEXT");
    std::string text =
        IsNumberSetting(args[0]) ? NumberSettingText(args[0], args[1], context.settings) : args[1];
    // The Hijri shift is kept as a whole number from -2 to 2 (value names ignore case).
    if (EqualsIgnoringCase(args[0], kHijriAdjustName)) text = HijriAdjustText(args[1]);
    SettingsStore store(context.store);
    store.OpenKey(kSettingsKey, true);
    store.WriteString(args[0], text);
#ifdef MYRTAVO_HAVE_LEDGER
    if (IsRecordedPrice(args[0])) RecordSavedPrices(context);
#endif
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
    if (const std::string refusal = ExportTargetRefusal(file); !refusal.empty())
        throw EFCreateError("Cannot create file \"" + args[0] + "\": " + refusal);
    const std::string failure = WriteFileAtomically(file, ExportRegKey(key));
    if (!failure.empty()) throw EFCreateError("Cannot create file \"" + args[0] + "\": " + failure);
    return 0;
}

}  // namespace myrtavo::cli
