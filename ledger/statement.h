// The yearly statement: a frozen record of the holdings on the day a zakah year is closed, with
// what was paid on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calendar/dates.h"
#include "ledger/holdings.h"
#include "ledger/price_history.h"

namespace myrtavo {

// One item as it was on the day, and whether it counted towards the total.
struct StatementItem {
    HoldingItem item;
    bool counted = true;
    bool operator==(const StatementItem&) const = default;
};

// A payment made on a statement.
struct Payment {
    int64_t id = 0;
    std::string amountText;  // as entered, "." as the decimal point
    double amount = 0;
    std::string currency;  // "usd" or "iqd"
    std::string paidOn;    // YYYY-MM-DD
    std::string note;
    bool operator==(const Payment&) const = default;
};

struct Statement {
    int64_t id = 0;
    std::string day;            // YYYY-MM-DD
    std::string dayHijri;       // YYYY-M-D of the tabular Hijri calendar
    std::string closedAt;       // when it was closed, UTC (YYYY-MM-DDTHH:MM:SSZ)
    HoldingsPrices prices;      // the settings the total was worked out with
    std::string goldPriceDate;  // the stored GoldPriceDate then ("" when none)
    // The UTC day of the gold price the total was worked out with, "YYYY-MM-DD": a row of the
    // price history for a past day, the stored GoldPriceDate's day otherwise ("" when unknown,
    // and for statements closed before it was kept). Its age is the days from it to `day`
    // (negative when the price is of a later day).
    std::string priceDate;
    std::optional<int64_t> priceAgeDays;
    std::vector<StatementItem> items;
    HoldingsTotal total;
    std::vector<Payment> payments;
    bool operator==(const Statement&) const = default;
};

// What closing a zakah year takes from the settings, read before the database is touched.
struct ClosingSettings {
    HoldingsPrices prices;      // ReadHoldingsPrices
    std::string goldPriceDate;  // the stored GoldPriceDate as a UTC time, "" when unknown
    std::string closedAt;       // `now` as a UTC time
    CivilDate today;            // the local day of `now`
    int hijriAdjust = 0;        // ReadHijriAdjust
};

// Reads the prices, the gold price's date and the Hijri adjustment from the store; `now` is the
// moment of closing, in seconds since 1970 (UTC). Failures of the store pass on as
// ReadHoldingsPrices gives them.
ClosingSettings ReadClosingSettings(const StoreLocation& location, const TFormatSettings& settings,
                                    int64_t now);

// The prices a statement of `day` is closed with, `latestOnDay` being the latest row of the
// price history on the day or before it (LatestPriceOn). For a day before `today` with such a
// row: the latest such row's goldprice, dolarprice and addition in
// place of the stored ones, and that row's day. Otherwise (today, a later day, or no row): the
// stored prices as they are, and the day of `goldPriceDate` (the stored GoldPriceDate,
// "YYYY-MM-DDTHH:MM:SSZ"; "" when unknown). The age is the days from that day to `day`.
struct StatementPrices {
    HoldingsPrices prices;
    std::string priceDate;  // "YYYY-MM-DD", "" when unknown
    std::optional<int64_t> priceAgeDays;
};
StatementPrices PricesForStatement(const std::optional<PriceRow>& latestOnDay, const CivilDate& day,
                                   const CivilDate& today, const HoldingsPrices& stored,
                                   const std::string& goldPriceDate);

// A payment from its texts. Refuses with EInvalidStatement: an amount that is not a positive
// decimal number with ".", a currency other than usd or iqd, a date that is not YYYY-MM-DD of a
// day that exists, a note that is not UTF-8.
Payment MakePayment(const std::string& amount, const std::string& currency, const std::string& date,
                    const std::string& note);

// The language of a statement's CSV file: its headers and its words (units, kinds, yes and no,
// currencies). Its figures, dates and times are the same in both, Western digits with "." before
// any decimals and no grouping, so that a spreadsheet reads them as numbers in any language.
enum class CsvLanguage { English, Arabic };

// The statement as a CSV file for spreadsheets: UTF-8 with a byte-order mark, CRLF line ends,
// fields quoted when they hold a comma, a quote or a line end, and a text that a spreadsheet
// would take for a formula (starting with =, +, -, @) led by an apostrophe.
std::string StatementCsv(const Statement& statement, CsvLanguage language = CsvLanguage::English);

}  // namespace myrtavo
