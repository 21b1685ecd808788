/*
 * Runs the holdings and statement commands against the ledger database. CmdHoldings and
 * CmdStatement check the sub-action name first, then pass it to one helper per action. Each helper
 * parses and checks its operands before it opens a LedgerDatabase on context.data. The database is
 * opened anew for each call and closed when it goes out of scope. Results are tab-separated lines:
 * texts pass through OneLine, and figures use kFigures whatever the regional settings are. When
 * the program is built without MYRTAVO_HAVE_LEDGER, a valid action still fails with EDatabaseError
 * (status 1), and an invalid one is still a usage error (status 2).
 */
#include <ostream>

#include "cli/cli.h"
#include "core/errors.h"

#ifdef MYRTAVO_HAVE_LEDGER
#include <ctime>

#include "core/store/atomic_file.h"
#include "ledger/database/closing.h"
#include "ledger/database/database.h"
#include "ledger/holdings.h"
#include "ledger/price_history.h"
#include "ledger/statement.h"
#endif

namespace myrtavo::cli {
namespace {

// Shown after every statement usage error that is not specific to one action.
const char* const kStatementUsage =
    "statement close [YYYY-MM-DD] | statement list | statement show ID | statement paid ID "
    "AMOUNT usd|iqd YYYY-MM-DD [NOTE] | statement export ID FILE [--language en|ar]";

const char* const kHoldingsUsage =
    "holdings add DESCRIPTION WEIGHT UNIT GRADE [--worn] | holdings list | holdings remove ID | "
    "holdings total";

#ifdef MYRTAVO_HAVE_LEDGER
// The figures of the holdings: "." before two decimals, no grouping, whatever the regional
// settings, so that scripts read them alike everywhere.
const TFormatSettings kFigures{".", ""};

// A fixed two decimals. For example, 1234.5 gives "1234.50".
std::string Figure(double value) {
    return FormatFloat("0.00", value, kFigures);
}

// No decimals. Used for the Iraqi dinar amounts.
std::string Whole(double value) {
    return FormatFloat("0", value, kFigures);
}

int HoldingsAdd(Context& context, const std::vector<std::string>& args) {
    // args[0] is "add", so 5 means four operands. The worn flag counts only as the sixth argument;
    // "--worn" anywhere else is taken as an ordinary operand.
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
    // The ID is parsed before the database is opened, so a malformed ID leaves the file untouched.
    // A well-formed ID that matches nothing becomes EInvalidHolding (exit 1).
    const long long id = ParseIntArg(idText, "ID");
    LedgerDatabase database(context.data);
    if (!database.RemoveItem(id)) throw EInvalidHolding("There is no item " + idText);
    return 0;
}

// The nine lines always come in this order: IQD amounts as whole numbers, every other amount with
// two decimals, and "due" as yes or no.
void PrintTotal(Context& context, const HoldingsTotal& total) {
    PrintLine(context.out, "pure", Figure(total.pure));
    PrintLine(context.out, "value-usd", Figure(total.valueUsd));
    PrintLine(context.out, "value-iqd", Whole(total.valueIqd));
    PrintLine(context.out, "nisab", Figure(total.nisab));
    PrintLine(context.out, "due", total.due ? "yes" : "no");
    PrintLine(context.out, "zakah-g", Figure(total.zakahGrams));
    PrintLine(context.out, "zakah-msqal", Figure(total.zakahMsqal));
    PrintLine(context.out, "zakah-usd", Figure(total.zakahUsd));
    PrintLine(context.out, "zakah-iqd", Whole(total.zakahIqd));
}

int HoldingsTotalCommand(Context& context) {
    std::vector<HoldingItem> items;
    {
        LedgerDatabase database(context.data);
        items = database.Items();
    }
    PrintTotal(context, TotalOf(items, ReadHoldingsPrices(context.store, context.settings)));
    return 0;
}

int64_t StatementId(const std::string& text) {
    return ParseIntArg(text, "ID");
}

Statement FoundStatement(LedgerDatabase& database, const std::string& idText) {
    // A missing statement becomes EInvalidStatement, carrying the ID text exactly as the user gave
    // it.
    std::optional<Statement> statement = database.FindStatement(StatementId(idText));
    if (!statement) throw EInvalidStatement("There is no statement " + idText);
    return std::move(*statement);
}

int StatementClose(Context& context, const std::vector<std::string>& args) {
    if (args.size() > 2) throw UsageError("usage: myrtavo-calc statement close [YYYY-MM-DD]");
    // Without a date operand the statement is closed as of today's date in the user's time zone.
    CivilDate day = Today();
    if (args.size() == 2) {
        const std::optional<CivilDate> given = ParseIsoDate(args[1]);
        if (!given)
            throw UsageError("the day must be a date YYYY-MM-DD that exists, not '" + args[1] +
                             "'");
        day = *given;
    }
    // The closing settings are read with the current time before the database is opened.
    // CloseStatement then gets the day, the settings and the open database together.
    const ClosingSettings closing =
        ReadClosingSettings(context.store, context.settings, std::time(nullptr));
    LedgerDatabase database(context.data);
    const Statement statement = CloseStatement(database, day, closing);
    PrintLine(context.out, "id", std::to_string(statement.id));
    PrintLine(context.out, "date", statement.day);
    PrintLine(context.out, "date-hijri", statement.dayHijri);
    PrintTotal(context, statement.total);
    return 0;
}

int StatementList(Context& context) {
    LedgerDatabase database(context.data);
    for (const Statement& s : database.Statements())
        context.out << "statement\t" << s.id << '\t' << s.day << '\t' << s.dayHijri << '\t'
                    << Figure(s.total.pure) << '\t' << (s.total.due ? "yes" : "no") << '\t'
                    << Figure(s.total.zakahUsd) << '\t' << Whole(s.total.zakahIqd) << '\n';
    return 0;
}

int StatementShow(Context& context, const std::string& idText) {
    LedgerDatabase database(context.data);
    const Statement s = FoundStatement(database, idText);
    // Unlike Figure, the prices use the general format with "." and no grouping. They print at
    // their stored precision rather than being rounded to two decimals.
    const auto number = [](double value) { return FloatToStr(value, kFigures); };
    PrintLine(context.out, "id", std::to_string(s.id));
    PrintLine(context.out, "date", s.day);
    PrintLine(context.out, "date-hijri", s.dayHijri);
    PrintLine(context.out, "closed-at", s.closedAt);
    PrintLine(context.out, "goldprice", number(s.prices.goldPrice));
    PrintLine(context.out, "gold-price-date", s.goldPriceDate);
    PrintLine(context.out, "addition", number(s.prices.addition));
    PrintLine(context.out, "wofmsqal", number(s.prices.gramsPerMsqal));
    PrintLine(context.out, "weightoflira", number(s.prices.gramsPerLira));
    PrintLine(context.out, "dolarprice", number(s.prices.dinarsPerDollar));
    PrintLine(context.out, "grade", std::to_string(s.prices.grade));
    PrintLine(context.out, "worn-jewellery",
              s.prices.wornJewellery == WornJewellery::Exempt ? "exempt" : "counted");
    PrintLine(context.out, "price-date", s.priceDate);
    // The line is printed with an empty value when no price age is recorded, so the set of lines
    // stays the same either way.
    PrintLine(context.out, "price-age-days",
              s.priceAgeDays ? std::to_string(*s.priceAgeDays) : std::string());
    // Each frozen item carries a final column saying whether it was counted in the total.
    for (const StatementItem& entry : s.items) {
        const HoldingItem& item = entry.item;
        context.out << "item\t" << item.id << '\t' << OneLine(item.description) << '\t'
                    << OneLine(item.weightText) << '\t' << UnitName(item.unit) << '\t' << item.grade
                    << '\t' << (item.worn ? "worn" : "kept") << '\t'
                    << (entry.counted ? "counted" : "not-counted") << '\n';
    }
    PrintTotal(context, s.total);
    for (const Payment& payment : s.payments)
        context.out << "paid\t" << payment.id << '\t' << payment.amountText << '\t'
                    << payment.currency << '\t' << payment.paidOn << '\t' << OneLine(payment.note)
                    << '\n';
    return 0;
}

int StatementPaid(Context& context, const std::vector<std::string>& args) {
    // args[0] is "paid", so 5 arguments mean no note and 6 mean one note.
    if (args.size() != 5 && args.size() != 6)
        throw UsageError("usage: myrtavo-calc statement paid ID AMOUNT usd|iqd YYYY-MM-DD [NOTE]");
    // The ID and the payment are both checked before the database is opened. MakePayment receives
    // the amount, currency and date texts as given.
    const int64_t id = StatementId(args[1]);
    const Payment payment =
        MakePayment(args[2], args[3], args[4], args.size() == 6 ? args[5] : std::string());
    LedgerDatabase database(context.data);
    PrintLine(context.out, "id", std::to_string(database.AddPayment(id, payment)));
    return 0;
}

// "statement export ID FILE", with "--language en|ar" anywhere after "export" (English when
// not given).
int StatementExport(Context& context, const std::vector<std::string>& args) {
    const char* const usage = "statement export ID FILE [--language en|ar]";
    std::vector<std::string> operands;
    std::optional<CsvLanguage> language;
    // Starts after "export". For example, "export --language ar 3 out.csv" yields the operands {3,
    // out.csv} and Arabic.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] != "--language") {
            operands.push_back(args[i]);
            continue;
        }
        if (language) throw UsageError("--language is given twice");
        if (++i == args.size()) throw UsageError("--language needs a value: en or ar");
        if (args[i] != "en" && args[i] != "ar")
            throw UsageError("--language takes en or ar, not '" + args[i] + "'");
        language = args[i] == "ar" ? CsvLanguage::Arabic : CsvLanguage::English;
    }
    if (operands.size() != 2) throw UsageError(std::string("usage: myrtavo-calc ") + usage);
    const std::string& idText = operands[0];
    const std::string& fileName = operands[1];
    std::string csv;
    {
        LedgerDatabase database(context.data);
        // The CSV is built while the database is open. The scope then closes the database before
        // the file is written.
        csv =
            StatementCsv(FoundStatement(database, idText), language.value_or(CsvLanguage::English));
    }
    // The name is taken as UTF-8 through u8string, so a non-ASCII file name is not read in a local
    // code page.
    const std::filesystem::path file(std::u8string(fileName.begin(), fileName.end()));
    // WriteFileAtomically reports a failure as a non-empty text. An empty text means the file was
    // written.
    const std::string failure = WriteFileAtomically(file, csv);
    if (!failure.empty())
        throw EFCreateError("Cannot create file \"" + fileName + "\": " + failure);
    return 0;
}
#endif

}  // namespace

int CmdHoldings(Context& context, const std::vector<std::string>& args) {
    if (args.empty()) throw UsageError(std::string("usage: myrtavo-calc ") + kHoldingsUsage);
    const std::string& action = args[0];
    // The action is checked before the build-dependent part, so a wrong action is a usage error
    // (status 2) in both builds.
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

int CmdStatement(Context& context, const std::vector<std::string>& args) {
    // No arguments gives an empty action, which fails the check below and becomes a usage error.
    const std::string action = args.empty() ? std::string() : args[0];
    if (action != "close" && action != "list" && action != "show" && action != "paid" &&
        action != "export")
        throw UsageError(std::string("usage: myrtavo-calc ") + kStatementUsage);
#ifdef MYRTAVO_HAVE_LEDGER
    if (action == "close") return StatementClose(context, args);
    if (action == "list") {
        ExpectArgs(args, 1, "statement list");
        return StatementList(context);
    }
    if (action == "show") {
        ExpectArgs(args, 2, "statement show ID");
        return StatementShow(context, args[1]);
    }
    if (action == "paid") return StatementPaid(context, args);
    // Every other action has already been ruled out by the check above, so only "export" reaches
    // this line.
    return StatementExport(context, args);
#else
    (void)context;
    throw EDatabaseError(
        "This myrtavo-calc was built without SQLite, so it keeps no statements; build it where "
        "SQLite is found");
#endif
}

}  // namespace myrtavo::cli
