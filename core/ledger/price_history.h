// The gold price over time: every price the user saves, and the days' prices added by hand or
// from a CSV file, kept in the database (LedgerDatabase) so that a past day can be priced.
//
// A row's time is always a UTC time "YYYY-MM-DDTHH:MM:SSZ"; a day given by hand or in a CSV file
// is stored as that day's "YYYY-MM-DDT00:00:00Z". One form for both sorts in time order as text,
// so that one index answers a span and "the latest at or before a day". A row's day is the date
// part of its time (a UTC day).
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar/dates.h"
#include "core/ledger/holdings.h"
#include "core/number/number_text.h"
#include "core/store/settings_store.h"

namespace myrtavo {

class LedgerDatabase;

// One price as recorded.
struct PriceRow {
    int64_t id = 0;              // given by the database; 0 before the row is stored
    std::string time;            // UTC, "YYYY-MM-DDTHH:MM:SSZ"
    double goldprice = 0;        // dollars per gram of pure gold
    double dolarprice = 0;       // dinars per dollar
    double addition = 0;         // the dealer's addition per msqal, in dollars
    std::string goldpriceText;   // the three as entered: digits, optionally "." and digits
    std::string dolarpriceText;  //
    std::string additionText;    //
    // The UTC day of `time`, "YYYY-MM-DD".
    std::string Day() const { return time.substr(0, 10); }
    bool operator==(const PriceRow&) const = default;
};

// A row from its texts. `time` is "YYYY-MM-DD" (that day at 00:00 UTC) or
// "YYYY-MM-DDTHH:MM:SSZ", of a day that exists in the date range (core/calendar/dates.h). The
// three prices are decimal numbers with "." (digits, optionally "." and more digits, no sign, no
// exponent, no grouping), finite and not negative: the same values `myrtavo-calc set` stores for
// these settings (it refuses only what is not a number or is negative). Refuses with
// EInvalidPrice and a message that says which value is wrong.
PriceRow MakePriceRow(const std::string& time, const std::string& goldprice,
                      const std::string& dolarprice, const std::string& addition);

// The CSV form of the price history:
//   date,goldprice,dolarprice,addition
//   2024-01-31,62.5,1310,1.25
// ISO dates, "." decimals, no quoting. Reading takes UTF-8 with or without a byte-order mark,
// LF or CRLF line ends (even mixed), and a last line with or without its line end; an empty
// line is refused. Every line is checked before anything is kept: a bad one is an
// EInvalidPrice "line N: ..." (N counts from 1, the header being line 1) and nothing is read.
std::vector<PriceRow> ParsePriceCsv(const std::string& bytes);

// Writes the rows in the same form, in the order given: no byte-order mark (the form is plain
// ASCII), an LF after every line, each row's day and its three texts as they were entered. So
// the rows of a file read by ParsePriceCsv come back byte for byte, but for its byte-order mark
// and its line ends.
std::string PriceCsv(const std::vector<PriceRow>& rows);

// Reads the file whole and adds every row in one transaction (all or none); returns how many.
// An unreadable file is an EFOpenError naming it, a bad line an EInvalidPrice as above.
std::size_t ImportPriceCsvFile(LedgerDatabase& database, const std::filesystem::path& file);

// Writes every row of the database, in time order, through a temporary file renamed over `file`
// (WriteFileAtomically); a failure is an EFCreateError naming the file, and leaves it as it was.
void ExportPriceCsvFile(LedgerDatabase& database, const std::filesystem::path& file);

// The names of the settings whose saving is recorded: goldprice, dolarprice, addition.
bool IsRecordedPrice(const std::string& settingName);

// Records the stored goldprice, dolarprice and addition as they are now, at `now` (UTC): called
// after the settings are saved. The values are read as every sequence reads them (regional
// separators, see ReadNumber); a stored text that is not of the plain "." form is kept in that
// form of its value. Returns the row as stored, or nullopt (nothing written) when one of the
// three is absent, not a number or negative: there is no whole price to record. Failures of the
// store pass on; failures of the database are EDatabaseError. The settings are never written.
std::optional<PriceRow> RecordCurrentPrices(LedgerDatabase& database, const StoreLocation& location,
                                            const TFormatSettings& settings, std::time_t now);

// The prices a statement of `day` is closed with. For a day before `today` with a row of the
// price history on it or before it: the latest such row's goldprice, dolarprice and addition in
// place of the stored ones, and that row's day. Otherwise (today, a later day, or no row): the
// stored prices as they are, and the day of `goldPriceDate` (the stored GoldPriceDate,
// "YYYY-MM-DDTHH:MM:SSZ"; "" when unknown). The age is the days from that day to `day`.
struct StatementPrices {
    HoldingsPrices prices;
    std::string priceDate;  // "YYYY-MM-DD", "" when unknown
    std::optional<int64_t> priceAgeDays;
};
StatementPrices PricesForStatement(LedgerDatabase& database, const CivilDate& day,
                                   const CivilDate& today, const HoldingsPrices& stored,
                                   const std::string& goldPriceDate);

// The whole number of days from `from` to `to` (negative when `to` is earlier).
int64_t DaysBetween(const CivilDate& from, const CivilDate& to);

}  // namespace myrtavo

// The database side, declared in LedgerDatabase (core/ledger/database.h):
//   int64_t AddPrice(const PriceRow& row);
//   std::vector<int64_t> AddPrices(const std::vector<PriceRow>& rows);  // one transaction
//   bool RemovePrice(int64_t id);
//   std::vector<PriceRow> Prices(std::optional<CivilDate> from = {},
//                                std::optional<CivilDate> to = {});  // whole UTC days, by time
//   std::optional<PriceRow> LatestPriceOn(const CivilDate& day);     // at or before the day
