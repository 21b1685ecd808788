// The nisab: whether an amount of gold reaches the least on which zakah is due.
#pragma once

#include <string>

#include "core/formulas/calculation.h"
#include "core/messages.h"

namespace myrtavo {

// The stored nisab (kNisabGramsName) when absent.
inline constexpr const char* kDefaultNisabGrams = "85";

// The nisab that can be used: a finite number of grams of pure gold from 1 g to 100 kg. Anything
// else (zero, a negative, a text read beyond the range of a double) would make every amount due,
// or none, or fail every check; it is refused when typed and when read from the store.
inline constexpr int kNisabLeastGrams = 1;
inline constexpr int kNisabMostGrams = 100000;
bool NisabInRange(Extended grams);  // false for NaN
// "the nisab must be from 1 to 100000 grams of pure gold"
std::string NisabRangeRule();

// The separators the stored nisab is written and read with.
TFormatSettings NisabTextFormat();

// The stored nisab (absent: kDefaultNisabGrams), from a store whose key is open; a stored text
// that is not a number, or a nisab out of range, fails with EConvertError.
Extended ReadNisabGrams(SettingsStore& store);

struct NisabCheck {
    double pureGrams = 0;   // P = a x m x G / 24
    double nisabGrams = 0;  // N
    double nisabMsqal = 0;  // N x 24 / G / m: the nisab in msqal of the zakah grade
    int grade = 0;          // G
    bool due = false;       // P >= N
};

// Checks `amountText` (msqal of the stored zakah grade) against the stored nisab, reading
// wofmsqal, Grade and NisabGrams; the failures of the number rules pass on. A stored nisab out of
// range fails with EConvertError: "'1e400' stored as NisabGrams cannot be used: the nisab must
// be from 1 to 100000 grams of pure gold".
NisabCheck CheckNisab(const StoreLocation& location, const std::string& amountText,
                      const TFormatSettings& settings);

// The main window's line for a check: "Zakah is due: 100 msqal of grade 21 hold 437.50 g of pure
// gold; the nisab is 85.00 g (19.43 msqal of grade 21)." or "Below the nisab: ...".
std::string NisabLine(const NisabCheck& check, const std::string& amountText,
                      const TFormatSettings& settings);
// The same line by identity, for the windows to translate.
Message NisabLineMessage(const NisabCheck& check, const std::string& amountText,
                         const TFormatSettings& settings);

}  // namespace myrtavo
