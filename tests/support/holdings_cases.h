// The cases of data/holdings_cases.tsv, written by holdings_model.py: settings and items with the
// total the model works out for them, as exact doubles and as `holdings total` prints it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace myrtavo::test {

struct HoldingsCaseItem {
    std::string weight;  // as typed
    std::string unit;    // g, msqal or lira
    std::string grade;
    bool worn = false;
};

struct HoldingsCase {
    int line = 0;  // in the file, for the failure messages
    std::string name;
    // The stored texts of goldprice, addition, wofmsqal, weightoflira, dolarprice; the Grade
    // as a number; NisabGrams and WornJewellery ("" for either: not stored).
    std::string goldPrice, addition, gramsPerMsqal, gramsPerLira, dinarsPerDollar, grade, nisab,
        wornJewellery;
    // The fields of HoldingsPrices and of HoldingsTotal separated by spaces, numbers as the
    // shortest text of their double, due as yes or no; the total may be "error CLASS".
    std::vector<std::string> prices, total;
    std::string out;  // what `holdings total` prints
    std::vector<HoldingsCaseItem> items;
    bool fails() const { return !total.empty() && total[0] == "error"; }
};

// Every case of the file; a test failure for a line that is not a case.
std::vector<HoldingsCase> ReadHoldingsCases(const std::filesystem::path& file);

}  // namespace myrtavo::test
