#include "core/formulas/conversion_formulas.h"

#include <exception>

#include "core/number/float_math.h"

namespace myrtavo {
namespace {

// Grade rule: one twenty-fourth of the amount for each grade of difference.
Extended GradeDown(Extended amount, int steps) {  // to a lower grade: more metal
    return Add(Div(Mul(amount, steps), 24.0L), amount);
}
Extended GradeUp(Extended amount, int steps) {  // to a higher grade: less metal
    return Sub(amount, Div(Mul(amount, steps), 24.0L));
}

}  // namespace

// Read order: the number of lira, weightoflira, wofmsqal, then (after the weights are written)
// goldprice and dolarprice. Each is read once; a bad price leaves the weights written, and of
// two bad values the first read is the one reported.
void ConvertLira(const StoreLocation& location, const std::string& liraEditText,
                 const TFormatSettings& settings, const Output& out) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    const OneStoreState oneState(store);

    const double origin = ReadAmount(liraEditText, settings);
    const Extended weightOfLira = GramsPerLira(store, settings);
    const double gram = Store(Mul(weightOfLira, origin));
    const Extended gramsPerMsqal = GramsPerMsqal(store, settings);
    const double msqal = Store(Div(gram, gramsPerMsqal));
    const double msqalin21 = Store(GradeDown(msqal, 1));
    const double msqalin18 = Store(GradeDown(msqal, 4));
    const double msqalin24 = Store(GradeUp(msqal, 2));

    const std::string gramText = FloatToStr(gram, settings);
    out("Edit3", gramText);
    out("Edit2", FormatFloat("###0.00", msqal, settings));
    out("Edit4", FormatFloat("###0.00", msqalin21, settings));
    out("Edit5", FormatFloat("###0.00", msqalin18, settings));
    out("Edit6", FormatFloat("###0.00", msqalin24, settings));

    // The prices start from the grams as shown, not from `gram` itself.
    const Extended shownGrams = StrToFloat(gramText, settings);
    const Extended g = GoldPrice(store, settings);
    const double prindol = Store(Div(Mul(Mul(shownGrams, g), 22.0L), 24.0L));
    const Extended d = DinarsPerDollar(store, settings);
    const double prindin = Store(Mul(d, prindol));

    out("Edit1", FormatFloat("###0.00", prindol, settings) + " $");
    out("Edit7", FormatFloat("###,00", prindin, settings));
}

// Reads no stored value: only the amount, which fails before any field is written.
std::optional<InfoBox> ConvertGrade(const std::string& edit1Text, Grade grade,
                                    const TFormatSettings& settings, const Output& out) {
    try {
        const double origin = ReadAmount(edit1Text, settings);
        const auto write = [&](Extended e24, Extended e21, Extended e18, Extended e9) {
            out("Edit2", FloatToStr(e24, settings));
            out("Edit3", FloatToStr(e21, settings));
            out("Edit4", FloatToStr(e18, settings));
            out("Edit5", FloatToStr(e9, settings));
        };
        if (grade == Grade::Grade24)
            write(origin, GradeDown(origin, 3), GradeDown(origin, 6), GradeDown(origin, 15));
        if (grade == Grade::Grade21)
            write(GradeUp(origin, 3), origin, GradeDown(origin, 3), GradeDown(origin, 12));
        if (grade == Grade::Grade18)
            write(GradeUp(origin, 6), GradeUp(origin, 3), origin, GradeDown(origin, 9));
        if (grade == Grade::Grade9)
            write(GradeUp(origin, 15), GradeUp(origin, 12), GradeUp(origin, 9), origin);
    } catch (const std::exception&) {
        return InfoBox{MessageId::InvalidNumberTitle, MessageId::InvalidNumberText};
    }
    return std::nullopt;
}

}  // namespace myrtavo
