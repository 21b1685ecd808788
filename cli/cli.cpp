/*
 * Turns the command line into one command call and an exit status. Run reads the leading options
 * into a Context, looks the next argument up in the command table, and hands the command the
 * arguments after its name. Exit status 0 is success. A myrtavo::Exception that escapes a command
 * is printed on standard output and gives status 1. A UsageError from option parsing or the lookup
 * gives status 2, with kUsage on standard error. OneLine, PrintLine and ParseIntArg are the shared
 * helpers the command files use for output and for integer arguments.
 */
#include "cli/cli.h"
#include "core/text/unicode.h"

#include <map>
#include <ostream>

#include "core/errors.h"

namespace myrtavo::cli {
namespace {

// Printed in full for -h or --help, and again after each usage error's message.
const char* const kUsage =
    "usage: myrtavo-calc [--store FILE] [--data FILE] [--decimal SEP] [--thousand SEP|none] "
    "COMMAND [ARG...]\n"
    "       myrtavo-calc --version\n"
    "commands:\n"
    "  panel                     the main window's price panel (writes the defaults on a first "
    "run)\n"
    "  refresh                   the Refresh panel\n"
    "  zakah AMOUNT              the zakah of an amount in msqal\n"
    "  lira AMOUNT               the lira converter\n"
    "  grade AMOUNT INDEX        the grade converter (INDEX 0..3 = 24, 21, 18, 9; -1 = none)\n"
    "  buy AMOUNT CURRENCY UNIT  CURRENCY 0 = USDollar, 1 = Dinar, -1 = none; UNIT "
    "msqal|gram|none\n"
    "  sell AMOUNT GRADE UNIT    GRADE 0..3 or -1; UNIT msqal|gram|none\n"
    "  parse TEXT                the number as 20 hex digits of the 80-bit value\n"
    "  general TEXT              the number in the general format\n"
    "  format PATTERN TEXT       the number laid out by a pattern\n"
    "  get NAME | set NAME TEXT | set-int NAME N\n"
    "  export-reg FILE           the settings as a registry file for Windows (regedit /S FILE)\n"
    "  nisab AMOUNT              whether an amount in msqal reaches the nisab\n"
    "  hawl [TODAY]              when the zakah year that started on HawlStart falls due\n"
    "  set-hawl YYYY-MM-DD       stores the start of the zakah year\n"
    "  holdings add DESCRIPTION WEIGHT UNIT GRADE [--worn]\n"
    "                            stores an item: WEIGHT with \".\", UNIT g|msqal|lira, GRADE\n"
    "                            24|22|21|18|9 (lira: 22); --worn for jewellery worn in use\n"
    "  holdings list             every item\n"
    "  holdings remove ID        removes an item\n"
    "  holdings total            the items' pure gold, value, nisab and zakah\n"
    "  statement close [YYYY-MM-DD]  closes the zakah year: freezes the items, prices and total\n"
    "  statement list | statement show ID\n"
    "  statement paid ID AMOUNT usd|iqd YYYY-MM-DD [NOTE]  records a payment\n"
    "  statement export ID FILE [--language en|ar]\n"
    "                            the statement as CSV (UTF-8 with a byte-order mark), its\n"
    "                            headers and words in English (default) or Arabic\n"
    "  prices list [FROM [TO]]   the price history, of the days FROM to TO (YYYY-MM-DD)\n"
    "  prices add YYYY-MM-DD GOLD DOLLAR ADDITION  records a day's prices (\".\" decimals)\n"
    "  prices remove ID          removes a recorded price\n"
    "  prices import FILE        adds the prices of a CSV file (date,goldprice,dolarprice,\n"
    "                            addition), all or none\n"
    "  prices export FILE        the price history as such a CSV file\n";

// Built once, on the first call, and shared by every later lookup. A command is found only by its
// exact name: there are no abbreviations and no case folding.
const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"panel", CmdPanel},
        {"refresh", CmdRefresh},
        {"zakah", CmdZakah},
        {"lira", CmdLira},
        {"grade", CmdGrade},
        {"buy", CmdBuy},
        {"sell", CmdSell},
        {"parse", CmdParse},
        {"general", CmdGeneral},
        {"format", CmdFormat},
        {"get", CmdGet},
        {"set", CmdSet},
        {"set-int", CmdSetInt},
        {"nisab", CmdNisab},
        {"hawl", CmdHawl},
        {"set-hawl", CmdSetHawl},
        {"export-reg", CmdExportReg},
        {"holdings", CmdHoldings},
        {"statement", CmdStatement},
        {"prices", CmdPrices},
    };
    return commands;
}

// Refuses any value that CharCount does not count as one character. An accepted value is returned
// unchanged, so the separator stays as the user typed it.
std::string SingleCharacter(const std::string& option, const std::string& value) {
    if (CharCount(value) != 1)
        throw UsageError(option + " takes exactly one character, not '" + value + "'");
    return value;
}

}  // namespace

// Counts only, not contents. For "holdings list", args still holds "list" itself, so the count is
// 1.
void ExpectArgs(const std::vector<std::string>& args, std::size_t count, const char* usage) {
    if (args.size() != count) throw UsageError(std::string("usage: myrtavo-calc ") + usage);
}

std::string OneLine(const std::string& text) {
    std::string out;
    // Bytes of 0x80 and above pass through unchanged, so multi-byte UTF-8 text stays intact. Only
    // ASCII control bytes are rewritten.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            static const char* const digits = "0123456789abcdef";
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

void PrintLine(std::ostream& out, const std::string& name, const std::string& text) {
    out << name << '\t' << OneLine(text) << '\n';
}

long long ParseIntArg(const std::string& text, const char* what) {
    // A lone "-" keeps i at 0 and then fails the digit check. "-" is skipped only when digits
    // follow it.
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    // Empty text, or more than 11 digits, is refused. Eleven digits at most (up to 99999999999)
    // keep std::stoll well inside long long, so it cannot throw for overflow.
    if (i == text.size() || text.size() - i > 11)
        throw UsageError(std::string(what) + " must be a whole number, not '" + text + "'");
    for (std::size_t j = i; j < text.size(); ++j)
        if (text[j] < '0' || text[j] > '9')
            throw UsageError(std::string(what) + " must be a whole number, not '" + text + "'");
    // The text is already known to be digits, so stoll reads all of it. For example, "007" gives 7
    // and "-12" gives -12.
    return std::stoll(text);
}

int Run(const std::vector<std::string>& argv, const TFormatSettings& regional, std::ostream& out,
        std::ostream& err) {
    // The settings start as the user's regional ones. The store and data paths start empty, which
    // selects the user's own store and database.
    Context context{regional, {}, {}, out, err};
    try {
        std::size_t i = 0;
        // Options are read only before the command name. The first argument that is not a known
        // option ends the loop and is taken as the command. So --help or --version after the
        // command name reaches the command as an ordinary argument.
        for (; i < argv.size(); ++i) {
            const std::string& arg = argv[i];
            if (arg == "-h" || arg == "--help") {
                out << kUsage;
                return 0;
            }
            if (arg == "--version") {
                out << "myrtavo-calc " MYRTAVO_VERSION "\n";
                return 0;
            }
            if (arg != "--store" && arg != "--data" && arg != "--decimal" && arg != "--thousand")
                break;
            // Each option takes the next argument as its value, even one that starts with "-".
            if (i + 1 >= argv.size()) throw UsageError(arg + " needs a value");
            const std::string& value = argv[++i];
            if (arg == "--store") {
                if (value.empty()) throw UsageError("--store needs a file name");
                context.store = value;
            } else if (arg == "--data") {
                if (value.empty()) throw UsageError("--data needs a file name");
                context.data = value;
            } else if (arg == "--decimal") {
                context.settings.DecimalSeparator = SingleCharacter(arg, value);
            } else {
                // "none" gives an empty thousand separator, which means no grouping.
                context.settings.ThousandSeparator =
                    value == "none" ? std::string() : SingleCharacter(arg, value);
            }
        }
        if (i >= argv.size()) throw UsageError("no command given");
        auto found = Commands().find(argv[i]);
        if (found == Commands().end()) throw UsageError("unknown command '" + argv[i] + "'");
        // The command sees only the arguments after its own name, so args[0] is its first operand
        // or its sub-action.
        const std::vector<std::string> args(argv.begin() + static_cast<long>(i) + 1, argv.end());
        // Only myrtavo::Exception is turned into status 1 here. The error line goes to standard
        // output, so a script reading it sees the failure in the same stream as results.
        try {
            return found->second(context, args);
        } catch (const Exception& failure) {
            PrintLine(out, std::string("error\t") + failure.ClassName(), failure.Message());
            if (!failure.Detail().empty()) err << "myrtavo-calc: " << failure.Detail() << '\n';
            return 1;
        }
    } catch (const UsageError& usage) {
        err << "myrtavo-calc: " << usage.what() << '\n' << kUsage;
        return 2;
    }
}

}  // namespace myrtavo::cli
