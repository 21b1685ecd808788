// myrtavo-calc: the core's sequences from the command line.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calendar/dates.h"
#include "core/number/number_text.h"
#include "core/store/settings_store.h"

namespace myrtavo::cli {

// Wrong usage: reported on standard error, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Context {
    TFormatSettings settings;
    StoreLocation store;         // empty: the user's own store
    std::filesystem::path data;  // the holdings database; empty: the user's own
    std::ostream& out;
    std::ostream& err;
};

// A command gets the arguments after its name and returns the exit status. A failure the
// sequence passes on may escape as a myrtavo::Exception: run() prints it as
// "error<TAB>CLASS<TAB>MESSAGE" (the message on one line), its detail on standard error, and
// exits 1.
using Command = int (*)(Context& context, const std::vector<std::string>& args);

// Throws UsageError unless args has exactly `count` elements.
void ExpectArgs(const std::vector<std::string>& args, std::size_t count, const char* usage);

// The text with its control characters escaped (\n, \r, \t, \xNN), so that it stays on one
// line of its own.
std::string OneLine(const std::string& text);

// Prints "NAME<TAB>TEXT" lines, the text on one line; the Output handed to the sequences.
void PrintLine(std::ostream& out, const std::string& name, const std::string& text);

// Parses a whole decimal integer argument (ASCII digits, optional '-'); UsageError otherwise.
long long ParseIntArg(const std::string& text, const char* what);

// The current date of the user's time zone.
CivilDate Today();

// The commands, one group per file.
int CmdParse(Context&, const std::vector<std::string>&);      // number_commands.cpp
int CmdGeneral(Context&, const std::vector<std::string>&);    // number_commands.cpp
int CmdFormat(Context&, const std::vector<std::string>&);     // number_commands.cpp
int CmdGet(Context&, const std::vector<std::string>&);        // store_commands.cpp
int CmdSet(Context&, const std::vector<std::string>&);        // store_commands.cpp
int CmdSetInt(Context&, const std::vector<std::string>&);     // store_commands.cpp
int CmdExportReg(Context&, const std::vector<std::string>&);  // store_commands.cpp
int CmdPanel(Context&, const std::vector<std::string>&);      // sequence_commands.cpp
int CmdRefresh(Context&, const std::vector<std::string>&);    // sequence_commands.cpp
int CmdZakah(Context&, const std::vector<std::string>&);      // sequence_commands.cpp
int CmdLira(Context&, const std::vector<std::string>&);       // sequence_commands.cpp
int CmdGrade(Context&, const std::vector<std::string>&);      // sequence_commands.cpp
int CmdBuy(Context&, const std::vector<std::string>&);        // sequence_commands.cpp
int CmdSell(Context&, const std::vector<std::string>&);       // sequence_commands.cpp
int CmdNisab(Context&, const std::vector<std::string>&);      // zakah_commands.cpp
int CmdHawl(Context&, const std::vector<std::string>&);       // zakah_commands.cpp
int CmdSetHawl(Context&, const std::vector<std::string>&);    // zakah_commands.cpp
int CmdHoldings(Context&, const std::vector<std::string>&);   // ledger_commands.cpp
int CmdStatement(Context&, const std::vector<std::string>&);  // ledger_commands.cpp
int CmdPrices(Context&, const std::vector<std::string>&);     // price_commands.cpp

// The whole program: options, command, output and exit status. `regional` is what the user's
// regional settings give; --decimal and --thousand replace one separator each.
int Run(const std::vector<std::string>& argv, const TFormatSettings& regional, std::ostream& out,
        std::ostream& err);

}  // namespace myrtavo::cli
