#include <ostream>

#include "cli/cli.h"
#include "core/errors.h"

#ifdef MYRTAVO_HAVE_LEDGER
#include "core/ledger/database.h"
#include "core/ledger/holdings.h"
#endif

namespace myrtavo::cli {
namespace {

const char* const kHoldingsUsage =
    "holdings add DESCRIPTION WEIGHT UNIT GRADE [--worn] | holdings list | holdings remove ID | "
    "holdings total";

#ifdef MYRTAVO_HAVE_LEDGER
// The figures of the holdings: "." before two decimals, no grouping, whatever the regional
// settings, so that scripts read them alike everywhere.
const TFormatSettings kFigures{".", ""};

std::string Figure(double value) {
    return FormatFloat("0.00", value, kFigures);
}

std::string Whole(double value) {
    return FormatFloat("0", value, kFigures);
}

int HoldingsAdd(Context& context, const std::vector<std::string>& args) {
    const bool worn = args.size() == 6 && args[5] == "--worn";
    if (args.size() != 5 && !worn)
        throw UsageError("usage: myrtavo-calc holdings add DESCRIPTION WEIGHT UNIT GRADE [--worn]");
    // Checked before the database is opened: a refused item leaves no trace.
    const HoldingItem item = MakeHoldingItem(args[1], args[2], args[3], args[4], worn);
    LedgerDatabase database(context.data);
    PrintLine(context.out, "id", std::to_string(database.AddItem(item)));
    return 0;
}

int HoldingsList(Context& context) {
    LedgerDatabase database(context.data);
    for (const HoldingItem& item : database.Items())
        context.out << "item\t" << item.id << '\t' << OneLine(item.description) << '\t'
                    << OneLine(item.weightText) << '\t' << UnitName(item.unit) << '\t' << item.grade
                    << '\t' << (item.worn ? "worn" : "kept") << '\n';
    return 0;
}

int HoldingsRemove(Context& context, const std::string& idText) {
    const long long id = ParseIntArg(idText, "ID");
    LedgerDatabase database(context.data);
    if (!database.RemoveItem(id)) throw EInvalidHolding("There is no item " + idText);
    return 0;
}

int HoldingsTotalCommand(Context& context) {
    std::vector<HoldingItem> items;
    {
        LedgerDatabase database(context.data);
        items = database.Items();
    }
    const HoldingsTotal total = TotalOf(items, ReadHoldingsPrices(context.store, context.settings));
    PrintLine(context.out, "pure", Figure(total.pure));
    PrintLine(context.out, "value-usd", Figure(total.valueUsd));
    PrintLine(context.out, "value-iqd", Whole(total.valueIqd));
    PrintLine(context.out, "nisab", Figure(total.nisab));
    PrintLine(context.out, "due", total.due ? "yes" : "no");
    PrintLine(context.out, "zakah-g", Figure(total.zakahGrams));
    PrintLine(context.out, "zakah-msqal", Figure(total.zakahMsqal));
    PrintLine(context.out, "zakah-usd", Figure(total.zakahUsd));
    PrintLine(context.out, "zakah-iqd", Whole(total.zakahIqd));
    return 0;
}
#endif

}  // namespace

int CmdHoldings(Context& context, const std::vector<std::string>& args) {
    if (args.empty()) throw UsageError(std::string("usage: myrtavo-calc ") + kHoldingsUsage);
    const std::string& action = args[0];
    if (action != "add" && action != "list" && action != "remove" && action != "total")
        throw UsageError(std::string("usage: myrtavo-calc ") + kHoldingsUsage);
#ifdef MYRTAVO_HAVE_LEDGER
    if (action == "add") return HoldingsAdd(context, args);
    if (action == "list") {
        ExpectArgs(args, 1, "holdings list");
        return HoldingsList(context);
    }
    if (action == "remove") {
        ExpectArgs(args, 2, "holdings remove ID");
        return HoldingsRemove(context, args[1]);
    }
    ExpectArgs(args, 1, "holdings total");
    return HoldingsTotalCommand(context);
#else
    (void)context;
    throw EDatabaseError(
        "This myrtavo-calc was built without SQLite, so it keeps no holdings; build it where "
        "SQLite is found");
#endif
}

}  // namespace myrtavo::cli
