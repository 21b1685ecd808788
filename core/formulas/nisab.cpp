#include "core/formulas/nisab.h"

#include "core/errors.h"
#include "core/number/float_math.h"

namespace myrtavo {

bool NisabInRange(Extended grams) {
    return grams >= kNisabLeastGrams && grams <= kNisabMostGrams;
}

std::string NisabRangeRule() {
    return "the nisab must be from " + std::to_string(kNisabLeastGrams) + " to " +
           std::to_string(kNisabMostGrams) + " grams of pure gold";
}

TFormatSettings NisabTextFormat() {
    return TFormatSettings{".", ""};
}

Extended ReadNisabGrams(SettingsStore& store) {
    const Extended N = store.ValueExists(kNisabGramsName)
                           ? ReadNumber(store, kNisabGramsName, NisabTextFormat())
                           : StrToFloat(kDefaultNisabGrams, NisabTextFormat());
    if (!NisabInRange(N))
        throw EConvertError("'" + store.ReadString(kNisabGramsName) + "' stored as " +
                            kNisabGramsName + " cannot be used: " + NisabRangeRule());
    return N;
}

// Read order: the amount, wofmsqal, Grade, then NisabGrams (absent: the default). The first bad
// one is the failure passed on.
NisabCheck CheckNisab(const StoreLocation& location, const std::string& amountText,
                      const TFormatSettings& settings) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    const double a = ReadAmount(amountText, settings);
    const Extended m = ReadNumber(store, "wofmsqal", settings);
    const int32_t grade = store.ReadInteger("Grade");
    const Extended G = grade;
    const Extended N = ReadNisabGrams(store);
    NisabCheck check;
    check.grade = grade;
    check.pureGrams = Store(Div(Mul(Mul(a, m), G), 24.0L));
    check.nisabGrams = Store(N);
    check.nisabMsqal = Store(Div(Div(Mul(N, 24.0L), G), m));
    check.due = check.pureGrams >= check.nisabGrams;
    return check;
}

std::string NisabLine(const NisabCheck& check, const std::string& amountText,
                      const TFormatSettings& settings) {
    const auto figure = [&](double value) { return FormatFloat("0.00", value, settings); };
    const std::string grade = "grade " + std::to_string(check.grade);
    const std::string nisab = figure(check.nisabGrams) + " g";
    const std::string nisabMsqal = figure(check.nisabMsqal) + " msqal of " + grade;
    if (check.due)
        return "Zakah is due: " + amountText + " msqal of " + grade + " hold " +
               figure(check.pureGrams) + " g of pure gold; the nisab is " + nisab + " (" +
               nisabMsqal + ").";
    return "Below the nisab: no zakah is due on " + amountText + " msqal of " + grade + " (" +
           figure(check.pureGrams) + " g of pure gold; the nisab is " + nisab + ", " + nisabMsqal +
           ").";
}

}  // namespace myrtavo
