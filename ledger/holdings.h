// The household's holdings: the items of gold it keeps or wears, and their total against the
// nisab with the zakah due on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/number/number_text.h"
#include "core/store/setting_names.h"
#include "core/store/settings_store.h"

namespace myrtavo {

// How an item's weight is given: grams, msqal of the stored `wofmsqal`, or lira coins of the
// stored `weightoflira`.
enum class WeightUnit { Gram, Msqal, Lira };

// "g", "msqal", "lira".
const char* UnitName(WeightUnit unit);

// The grades an item may have; a lira coin is always grade 22.
inline constexpr int kHoldingGrades[] = {24, 22, 21, 18, 9};
inline constexpr int kLiraGrade = 22;

struct HoldingItem {
    int64_t id = 0;           // given by the database; 0 before the item is stored
    std::string description;  // any UTF-8 text, never empty
    std::string weightText;   // the weight as entered, "." as the decimal point
    double weight = 0;        // the same, a positive finite number
    WeightUnit unit = WeightUnit::Gram;
    int grade = 24;
    bool worn = false;  // jewellery worn in use; otherwise gold kept
    bool operator==(const HoldingItem&) const = default;
};

// An item from its texts as a user gives them. Refuses, with EInvalidHolding and a message that
// says what is wrong: an empty description (or only spaces) or one that is not UTF-8; a weight
// that is not a decimal number with "." (digits, optionally "." and more digits) or is not a
// positive finite number; a unit other than g, msqal or lira; a grade other than 24, 22, 21, 18
// or 9; lira coins of any grade but 22.
HoldingItem MakeHoldingItem(const std::string& description, const std::string& weight,
                            const std::string& unit, const std::string& grade, bool worn);

// A positive finite number written as digits, optionally "." and more digits; nullopt otherwise
// (with `tooLarge` set when the digits are right but the number is beyond the doubles).
std::optional<double> ParsePositiveDecimal(const std::string& text, bool* tooLarge = nullptr);

// Whether the text is well-formed UTF-8.
bool IsUtf8(const std::string& text);

// Whether worn jewellery counts towards the total: the stored `WornJewellery`, "counted" (also
// when absent or empty) or "exempt".
enum class WornJewellery { Counted, Exempt };

// The stored settings a total is computed with.
struct HoldingsPrices {
    double goldPrice = 0;        // dollars per gram of pure gold
    double addition = 0;         // the dealer's addition per msqal, in dollars
    double gramsPerMsqal = 0;    // grams per msqal
    double gramsPerLira = 0;     // grams per lira coin
    double dinarsPerDollar = 0;  // dinars per dollar
    int grade = 0;               // the grade the zakah is given in (msqal)
    double nisabGrams = 0;       // the nisab in grams of pure gold
    WornJewellery wornJewellery = WornJewellery::Counted;
    bool operator==(const HoldingsPrices&) const = default;
};

// Reads, in this order and from one state of the store: goldprice, addition, wofmsqal,
// weightoflira, dolarprice (with the regional separators, as every sequence reads them), Grade,
// NisabGrams (as the nisab check reads it) and WornJewellery. The first bad value is the failure
// passed on; a WornJewellery other than counted or exempt is an EConvertError naming it.
HoldingsPrices ReadHoldingsPrices(const StoreLocation& location, const TFormatSettings& settings);

struct HoldingsTotal {
    double pure = 0;        // P: grams of pure gold of the counted items
    double valueUsd = 0;    // V = P x (goldprice + addition / wofmsqal)
    double valueIqd = 0;    // V x dolarprice
    double nisab = 0;       // the nisab in grams of pure gold
    bool due = false;       // P >= nisab
    double zakahGrams = 0;  // P / 40; this and the three below are zero when not due
    double zakahMsqal = 0;  // P / 40 x 24 / Grade / wofmsqal
    double zakahUsd = 0;    // V / 40
    double zakahIqd = 0;    // V x dolarprice / 40
    bool operator==(const HoldingsTotal&) const = default;
};

// Whether an item counts towards the total under these settings.
bool Counts(const HoldingItem& item, const HoldingsPrices& prices);

// The total of the counted items, in double arithmetic and in the order given above: an item's
// grams = weight x (1, wofmsqal or weightoflira by its unit), its pure grams = grams x grade / 24,
// P their sum in the items' order. A division by zero is an EZeroDivide, a result beyond the
// doubles an EOverflow.
HoldingsTotal TotalOf(const std::vector<HoldingItem>& items, const HoldingsPrices& prices);

}  // namespace myrtavo
