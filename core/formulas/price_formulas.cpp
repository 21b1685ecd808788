#include "core/formulas/price_formulas.h"

#include <cstdint>

#include "core/number/float_math.h"

namespace myrtavo {
namespace {

// The gold share of the 22-karat lira: the extended value nearest to 11/12.
constexpr Extended kLiraShare = 22.0L / 24.0L;

std::string Dollars(double value, const TFormatSettings& settings) {
    return FormatFloat("00.00", value, settings) + " $";
}

// The price panel. All three panels run these steps: the addition per gram, the lira in dollars
// and in dinars, the three msqal prices; every text is written after the last conversion.
void PanelOn(SettingsStore& Regkey, const TFormatSettings& settings, const Output& out) {
    const OneStoreState oneState(Regkey);
    const Extended addition = ReadNumber(Regkey, "addition", settings);
    const Extended gramsPerMsqal = ReadNumber(Regkey, "wofmsqal", settings);
    const double addvalue = Store(Div(addition, gramsPerMsqal));

    const Extended w1 = ReadNumber(Regkey, "weightoflira", settings);
    const Extended g1 = ReadNumber(Regkey, "goldprice", settings);
    const double liraprice = Store(Mul(Add(g1, addvalue), Mul(w1, kLiraShare)));

    const Extended w2 = ReadNumber(Regkey, "weightoflira", settings);
    const Extended g2 = ReadNumber(Regkey, "goldprice", settings);
    const Extended d = ReadNumber(Regkey, "dolarprice", settings);
    const double lirapriceindin = Store(Mul(Mul(Add(g2, addvalue), Mul(w2, kLiraShare)), d));

    const Extended g3 = ReadNumber(Regkey, "goldprice", settings);
    const Extended m1 = ReadNumber(Regkey, "wofmsqal", settings);
    const double grade24price = Store(Mul(Add(g3, addvalue), m1));

    const Extended g4 = ReadNumber(Regkey, "goldprice", settings);
    const Extended m2 = ReadNumber(Regkey, "wofmsqal", settings);
    const double grade21price = Store(Mul(Mul(Add(g4, addvalue), 0.875L), m2));

    const Extended g5 = ReadNumber(Regkey, "goldprice", settings);
    const Extended m3 = ReadNumber(Regkey, "wofmsqal", settings);
    const double grade18price = Store(Mul(Mul(Add(g5, addvalue), 0.75L), m3));

    out("Label4", Dollars(liraprice, settings));
    out("Label5", Dollars(grade24price, settings));
    out("Label10", Dollars(grade21price, settings));
    out("Label11", Dollars(grade18price, settings));
    out("Label20", FormatFloat("00", lirapriceindin, settings));
    out("Label8", Regkey.ReadString("weightoflira") + " g");
}

}  // namespace

void PricePanel(const StoreLocation& location, const TFormatSettings& settings, const Output& out) {
    SettingsStore Regkey(location);
    Regkey.OpenKey(kSettingsKey, true);
    PanelOn(Regkey, settings, out);
}

void Zakah(const StoreLocation& location, const std::string& edit1Text,
           const TFormatSettings& settings, const Output& out) {
    SettingsStore Regkey(location);
    Regkey.OpenKey(kSettingsKey, true);
    const OneStoreState oneState(Regkey);
    const double input_amt = Store(StrToFloat(edit1Text, settings));
    const double result = Store(Div(input_amt, 40.0L));
    out("Edit2", FloatToStr(result, settings));

    const Extended addition = ReadNumber(Regkey, "addition", settings);
    // Grams per msqal: read once, used for the dollar value and for the weight in grams.
    const Extended m = ReadNumber(Regkey, "wofmsqal", settings);
    const double addvalue = Store(Div(addition, m));
    const Extended g = ReadNumber(Regkey, "goldprice", settings);
    const int32_t grade = Regkey.ReadInteger("Grade");

    const Extended share = Div(static_cast<Extended>(grade), 24.0L);
    const Extended perGram = Add(g, addvalue);
    const Extended grams = Mul(result, m);
    const double resindol = Store(Mul(share, Mul(perGram, grams)));
    out("Label2", Dollars(resindol, settings));

    const Extended d = ReadNumber(Regkey, "dolarprice", settings);
    const double resindin = Store(Mul(d, resindol));
    out("Label15", FormatFloat("###,00", resindin, settings));

    const double resing = Store(Mul(m, result));
    out("Label16", FloatToStr(resing, settings));
}

void StartPanel(const StoreLocation& location, const TFormatSettings& settings, const Output& out,
                const std::function<void()>& notice,
                const std::function<void(const std::string&)>& showMessage) {
    SettingsStore Regkey(location);
    Regkey.OpenKey(kSettingsKey, true);
    if (Regkey.ValueExists("Grade")) {
        PanelOn(Regkey, settings, out);
        return;
    }
    if (notice) notice();
    SaveDefaultData(location, settings, showMessage);
    PanelOn(Regkey, settings, out);
}

}  // namespace myrtavo
