/*
 * Command-line front ends to the calculation sequences. Each command checks its argument count,
 * turns index and unit texts into core values, and runs one core sequence with Printer. Printer
 * writes each output as a name and a text on one line. Finish turns the optional information box
 * that a sequence returns into a "box" line and the exit status.
 */
#include <climits>
#include <optional>
#include <ostream>

#include "cli/cli.h"
#include "core/formulas/conversion_formulas.h"
#include "core/formulas/price_formulas.h"
#include "core/formulas/trade_formulas.h"

namespace myrtavo::cli {
namespace {

Output Printer(Context& context) {
    // The lambda holds a reference to `context.out`, so the Output must not be called after the
    // Context is gone.
    return [&out = context.out](const std::string& name, const std::string& text) {
        PrintLine(out, name, text);
    };
}

int Finish(Context& context, const std::optional<InfoBox>& box) {
    if (!box) return 0;
    context.out << "box\t" << box->title.English() << '\t' << box->text.English() << '\n';
    // A box stands for a failure that the sequence showed instead of throwing, so the exit status
    // is 1 even though output was printed.
    return 1;
}

int IndexArg(const std::string& text, const char* what) {
    const long long value = ParseIntArg(text, what);
    // ParseIntArg yields a long long; it is narrowed to int only after this check, so "3000000000"
    // is refused rather than wrapped.
    if (value < INT_MIN || value > INT_MAX)
        throw UsageError(std::string(what) + " is out of range: '" + text + "'");
    return static_cast<int>(value);
}

Unit UnitArg(const std::string& text) {
    // Unit names are matched exactly and in lower case: "Gram" is refused.
    if (text == "msqal") return Unit::Msqal;
    if (text == "gram") return Unit::Gram;
    if (text == "none") return Unit::None;
    throw UsageError("UNIT must be msqal, gram or none, not '" + text + "'");
}

}  // namespace

int CmdPanel(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 0, "panel");
    // StartPanel reports through `installed`; false gives exit status 1. Each message it sends is
    // printed in its English text.
    const bool installed = StartPanel(
        context.store, context.settings, Printer(context), [] {},
        [&context](const Message& message) {
            PrintLine(context.out, "message", message.English());
        });
    return installed ? 0 : 1;
}

int CmdRefresh(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 0, "refresh");
    PricePanel(context.store, context.settings, Printer(context));
    return 0;
}

int CmdZakah(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "zakah AMOUNT");
    Zakah(context.store, args[0], context.settings, Printer(context));
    return 0;
}

int CmdLira(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "lira AMOUNT");
    ConvertLira(context.store, args[0], context.settings, Printer(context));
    return 0;
}

int CmdGrade(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 2, "grade AMOUNT INDEX");
    // An index outside 0..3 is not refused here: GradeAt maps it to Grade::None.
    const int index = IndexArg(args[1], "INDEX");
    return Finish(context,
                  ConvertGrade(args[0], GradeAt(index), context.settings, Printer(context)));
}

int CmdBuy(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 3, "buy AMOUNT CURRENCY UNIT");
    // CurrencyAt maps 0 to the dollar, 1 to the dinar and any other number to Currency::None.
    const int currency = IndexArg(args[1], "CURRENCY");
    const Unit unit = UnitArg(args[2]);
    return Finish(context, BuyGold(context.store, args[0], CurrencyAt(currency), unit,
                                   context.settings, Printer(context)));
}

int CmdSell(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 3, "sell AMOUNT GRADE UNIT");
    const int grade = IndexArg(args[1], "GRADE");
    const Unit unit = UnitArg(args[2]);
    return Finish(context, SellGold(context.store, args[0], GradeAt(grade), unit, context.settings,
                                    Printer(context)));
}

}  // namespace myrtavo::cli
