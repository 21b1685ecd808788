/*
 * Reads the stored nisab and the other stored values, works out how many grams of pure gold a
 * typed amount holds, and compares that with the nisab. CheckNisab does all store reads and the
 * arithmetic into a NisabCheck. NisabLineMessage and NisabLine then only format that result, so
 * they read nothing and cannot fail on the store.
 */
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

// The nisab is read with a fixed "." decimal symbol rather than the caller's regional settings, so
// a stored text reads the same under any locale.
TFormatSettings NisabTextFormat() {
    return TFormatSettings{".", ""};
}

Extended ReadNisabGrams(SettingsStore& store) {
    // When no value is stored, the default text is parsed with the same fixed format, so it passes
    // through the same range check below.
    const Extended N = store.ValueExists(kNisabGramsName)
                           ? ReadNumber(store, kNisabGramsName, NisabTextFormat())
                           : StrToFloat(kDefaultNisabGrams, NisabTextFormat());
    if (!NisabInRange(N))
        throw EConvertError(Message(MessageId::StoredNisabOutOfRange,
                                    {Name(store.ReadString(kNisabGramsName)), Name(kNisabGramsName),
                                     Figure(kNisabLeastGrams), Figure(kNisabMostGrams)}));
    return N;
}

// Read order: the amount, wofmsqal, Grade, then NisabGrams (absent: the default). The first bad
// one is the failure passed on.
NisabCheck CheckNisab(const StoreLocation& location, const std::string& amountText,
                      const TFormatSettings& settings) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    const double a = ReadAmount(amountText, settings);
    const Extended m = GramsPerMsqal(store, settings);
    const int32_t grade = ZakahGrade(store);
    const Extended G = grade;
    const Extended N = ReadNisabGrams(store);
    NisabCheck check;
    check.grade = grade;
    // Example: a = 100 msqal, m = 5 g per msqal, G = 21 gives 100 x 5 x 21 / 24 = 437.5 g; with N
    // = 85, nisabMsqal = 85 x 24 / 21 / 5 ≈ 19.43.
    check.pureGrams = Store(Div(Mul(Mul(a, m), G), 24.0L));
    check.nisabGrams = Store(N);
    check.nisabMsqal = Store(Div(Div(Mul(N, 24.0L), G), m));
    // Both sides are the stored doubles, so an amount exactly at the nisab counts as due.
    check.due = check.pureGrams >= check.nisabGrams;
    return check;
}

Message NisabLineMessage(const NisabCheck& check, const std::string& amountText,
                         const TFormatSettings& settings) {
    // The computed figures get two decimals under the caller's settings; the amount is shown as
    // typed.
    const auto figure = [&](double value) { return Figure(FormatFloat("0.00", value, settings)); };
    return Message(check.due ? MessageId::ZakahDue : MessageId::BelowNisab,
                   {Figure(amountText), Figure(check.grade), figure(check.pureGrams),
                    figure(check.nisabGrams), figure(check.nisabMsqal)});
}

std::string NisabLine(const NisabCheck& check, const std::string& amountText,
                      const TFormatSettings& settings) {
    return NisabLineMessage(check, amountText, settings).English();
}

}  // namespace myrtavo
