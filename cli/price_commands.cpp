/*
 * Runs the "prices" subcommands against the price history kept in the ledger database at
 * `context.data`. CmdPrices refuses an unknown action with the usage text in every build. A build
 * without the ledger answers each known action with an EDatabaseError. In a ledger build, each
 * handler first checks its arguments and only then opens a LedgerDatabase for that one action.
 */
#include <ostream>

#include "cli/cli.h"
#include "core/errors.h"

#ifdef MYRTAVO_HAVE_LEDGER
#include "ledger/database/database.h"
#include "ledger/database/price_files.h"
#include "ledger/price_history.h"
#endif

namespace myrtavo::cli {
namespace {

const char* const kPricesUsage =
    "prices list [FROM [TO]] | prices add YYYY-MM-DD GOLD DOLLAR ADDITION | prices remove ID | "
    "prices import FILE | prices export FILE";

#ifdef MYRTAVO_HAVE_LEDGER
// The argument's bytes are taken as UTF-8 through a u8string, so a name with non-ASCII letters
// keeps its meaning on every platform.
std::filesystem::path FileArg(const std::string& text) {
    if (text.empty()) throw UsageError("the file name is empty");
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

CivilDate DayArg(const std::string& text) {
    const std::optional<CivilDate> day = ParseIsoDate(text);
    // A day is accepted only if it parses to a date that exists and prints back as exactly the
    // same text.
    if (!day || IsoDate(*day) != text)
        throw UsageError("the day must be a date YYYY-MM-DD that exists, not '" + text + "'");
    return *day;
}

int PricesList(Context& context, const std::vector<std::string>& args) {
    // args[0] is "list" itself, so at most two dates follow: "list 2024-01-01" sets only `from`
    // and leaves `to` open.
    if (args.size() > 3) throw UsageError("usage: myrtavo-calc prices list [FROM [TO]]");
    std::optional<CivilDate> from;
    std::optional<CivilDate> to;
    if (args.size() >= 2) from = DayArg(args[1]);
    if (args.size() == 3) to = DayArg(args[2]);
    LedgerDatabase database(context.data);
    for (const PriceRow& row : database.Prices(from, to))
        context.out << "price\t" << row.time << '\t' << row.goldPriceText << '\t'
                    << row.dinarsPerDollarText << '\t' << row.additionText << '\n';
    return 0;
}

int PricesAdd(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 5, "prices add YYYY-MM-DD GOLD DOLLAR ADDITION");
    // The result is dropped: the call is there only to refuse a malformed day with the date
    // message before MakePriceRow sees it.
    DayArg(args[1]);
    // Checked before the database is opened: a refused row leaves no trace.
    const PriceRow row = MakePriceRow(args[1], args[2], args[3], args[4]);
    LedgerDatabase database(context.data);
    // The id printed is the one the database gave the new row.
    PrintLine(context.out, "id", std::to_string(database.AddPrice(row)));
    return 0;
}

int PricesRemove(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "prices remove ID");
    const long long id = ParseIntArg(args[1], "ID");
    LedgerDatabase database(context.data);
    // RemovePrice returns false when no row has that id; the failure names the ID as it was typed.
    if (!database.RemovePrice(id))
        throw EInvalidPrice(Message(MessageId::NoSuchPrice, {Figure(args[1])}));
    return 0;
}

int PricesImport(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "prices import FILE");
    const std::filesystem::path file = FileArg(args[1]);
    LedgerDatabase database(context.data);
    // Prints the number that ImportPriceCsvFile returns.
    PrintLine(context.out, "imported", std::to_string(ImportPriceCsvFile(database, file)));
    return 0;
}

int PricesExport(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "prices export FILE");
    const std::filesystem::path file = FileArg(args[1]);
    LedgerDatabase database(context.data);
    ExportPriceCsvFile(database, file);
    return 0;
}
#endif

}  // namespace

int CmdPrices(Context& context, const std::vector<std::string>& args) {
    // No arguments give an empty action, which fails every comparison and ends in the usage error.
    const std::string action = args.empty() ? std::string() : args[0];
    if (action != "list" && action != "add" && action != "remove" && action != "import" &&
        action != "export")
        throw UsageError(std::string("usage: myrtavo-calc ") + kPricesUsage);
#ifdef MYRTAVO_HAVE_LEDGER
    if (action == "list") return PricesList(context, args);
    if (action == "add") return PricesAdd(context, args);
    if (action == "remove") return PricesRemove(context, args);
    if (action == "import") return PricesImport(context, args);
    return PricesExport(context, args);
#else
    (void)context;
    throw EDatabaseError(
        "This myrtavo-calc was built without SQLite, so it keeps no price history; build it "
        "where SQLite is found");
#endif
}

}  // namespace myrtavo::cli
