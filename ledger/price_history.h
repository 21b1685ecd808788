// The gold price over time: every price the user saves, and the days' prices added by hand or
// from a CSV file, kept in the database (ledger/database: the price table, price_files.h) so that a
// past day can be priced.
//
// A row's time is always a UTC time "YYYY-MM-DDTHH:MM:SSZ"; a day given by hand or in a CSV file
// is stored as that day's "YYYY-MM-DDT00:00:00Z". One form for both sorts in time order as text,
// so that one index answers a span and "the latest at or before a day". A row's day is the date
// part of its time (a UTC day).
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar/dates.h"
#include "core/number/number_text.h"
#include "core/store/settings_store.h"

namespace myrtavo {

// One price as recorded.
struct PriceRow {
    int64_t id = 0;                   // given by the database; 0 before the row is stored
    std::string time;                 // UTC, "YYYY-MM-DDTHH:MM:SSZ"
    double goldPrice = 0;             // dollars per gram of pure gold
    double dinarsPerDollar = 0;       // dinars per dollar
    double addition = 0;              // the dealer's addition per msqal, in dollars
    std::string goldPriceText;        // the three as entered: digits, optionally "." and digits
    std::string dinarsPerDollarText;  //
    std::string additionText;         //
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

// The names of the settings whose saving is recorded: goldprice, dolarprice, addition.
bool IsRecordedPrice(const std::string& settingName);

// The stored goldprice, dolarprice and addition as they are now, as a row of time `now` (UTC).
// The values are read as every sequence reads them (regional separators, see ReadNumber); a
// stored text that is not of the plain "." form is kept in that form of its value. nullopt when
// one of the three is absent, not a number or negative: there is no whole price to record.
// Failures of the store pass on. The settings are never written.
std::optional<PriceRow> CurrentPriceRow(const StoreLocation& location,
                                        const TFormatSettings& settings, std::time_t now);

// The whole number of days from `from` to `to` (negative when `to` is earlier).
int64_t DaysBetween(const CivilDate& from, const CivilDate& to);

}  // namespace myrtavo
