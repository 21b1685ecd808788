/*
 * Commands for the zakah year and the nisab. "nisab" prints the figures that CheckNisab computes
 * for an amount. "hawl" reads the stored start of the zakah year and reports when it falls due,
 * counted from today or from a given day. "set-hawl" checks a start date and stores it. Today
 * gives the local calendar date that both hawl commands use when no day is typed.
 */
#include <ctime>
#include <ostream>

#include "cli/cli.h"
#include "core/calendar/dates.h"
#include "core/formulas/nisab.h"
#include "core/formulas/zakah_year.h"

namespace myrtavo::cli {

CivilDate Today() {
    const std::time_t now = std::time(nullptr);
    // The thread-safe localtime forms differ in argument order: localtime_s takes the tm first,
    // localtime_r takes it last.
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, so 2024-03-05 arrives as 124, 2, 5.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

namespace {

CivilDate DateArg(const std::string& text, const char* what) {
    const std::optional<CivilDate> date = ParseIsoDate(text);
    if (!date)
        throw UsageError(std::string(what) + " must be a date YYYY-MM-DD that exists, not '" +
                         text + "'");
    // A date can exist and still be refused: "1899-12-31" parses but lies outside
    // 1900-01-01..2999-12-31.
    if (!InDateRange(*date))
        throw UsageError(std::string(what) + " '" + text + "' cannot be used: " + DateRangeRule());
    return *date;
}

}  // namespace

int CmdNisab(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "nisab AMOUNT");
    const NisabCheck check = CheckNisab(context.store, args[0], context.settings);
    // Each figure gets two decimals, written with the user's decimal and grouping symbols.
    const auto figure = [&](double value) { return FormatFloat("0.00", value, context.settings); };
    PrintLine(context.out, "pure", figure(check.pureGrams));
    PrintLine(context.out, "nisab", figure(check.nisabGrams));
    PrintLine(context.out, "nisab-msqal", figure(check.nisabMsqal));
    PrintLine(context.out, "due", check.due ? "yes" : "no");
    return 0;
}

int CmdHawl(Context& context, const std::vector<std::string>& args) {
    if (args.size() > 1) throw UsageError("usage: myrtavo-calc hawl [TODAY]");
    const CivilDate today = args.empty() ? Today() : DateArg(args[0], "TODAY");
    const std::optional<CivilDate> start = ReadHawlStart(context.store);
    // A missing start is reported as a message line with exit status 1, not thrown as an error.
    if (!start) {
        PrintLine(context.out, "message", "No start of the zakah year is stored");
        return 1;
    }
    // The stored HijriAdjust shifts the Hijri dates used to find the due day.
    const ZakahYear year = ZakahYearDue(*start, today, ReadHijriAdjust(context.store));
    PrintLine(context.out, "start", IsoDate(year.start));
    PrintLine(context.out, "start-hijri", HijriNumbers(year.startHijri));
    PrintLine(context.out, "due", IsoDate(year.due));
    PrintLine(context.out, "due-hijri", HijriNumbers(year.dueHijri));
    PrintLine(context.out, "days", std::to_string(year.daysLeft));
    return 0;
}

int CmdSetHawl(Context& context, const std::vector<std::string>& args) {
    ExpectArgs(args, 1, "set-hawl YYYY-MM-DD");
    const CivilDate start = DateArg(args[0], "the start date");
    const CivilDate today = Today();
    // The defaulted comparison orders by year, then month, then day.
    if (today < start)
        throw UsageError("the start date '" + args[0] + "' is after today, " + IsoDate(today) +
                         ": a zakah year cannot start in the future");
    SettingsStore store(context.store);
    store.OpenKey(kSettingsKey, true);
    store.WriteString(kHawlStartName, IsoDate(start));
    return 0;
}

}  // namespace myrtavo::cli
