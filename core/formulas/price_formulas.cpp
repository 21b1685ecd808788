#include "core/formulas/price_formulas.h"
#include "core/store/default_data.h"

#include <cstdint>
#include <stdexcept>

#include "core/number/float_math.h"
#include "core/number/stored_number.h"

namespace myrtavo {
namespace {

// The gold share of the 22-karat lira: the extended value nearest to 11/12.
constexpr Extended kLiraShare = 22.0L / 24.0L;

std::string Dollars(double value, const TFormatSettings& settings) {
    return FormatFloat("00.00", value, settings) + " $";
}

// The price panel. All three panels run these steps: the addition per gram, the lira in dollars
// and in dinars, the three msqal prices; every text is written after the last conversion.
//
// Read order: addition, wofmsqal; weightoflira, goldprice (lira in dollars); weightoflira,
// goldprice, dolarprice (lira in dinars); then goldprice, wofmsqal for each of grade 24, 21
// and 18; last the weightoflira text for Label8. Each price is its own step that reads its
// values again rather than reusing the ones read before: goldprice is converted five times,
// weightoflira twice, wofmsqal four times. The order decides which bad stored value is
// reported when several are bad (the first one read), so it must not change, and no read may
// be merged with an earlier one.
void PanelOn(SettingsStore& store, const TFormatSettings& settings, const Output& out) {
    const OneStoreState oneState(store);
    const Extended addition = AdditionPerMsqal(store, settings);
    const Extended gramsPerMsqal = GramsPerMsqal(store, settings);
    const double addvalue = AdditionPerGram(addition, gramsPerMsqal);

    // liraprice = (goldprice + addvalue) x (weightoflira x 22/24)
    const Extended liraWeight = GramsPerLira(store, settings);
    const Extended liraGold = GoldPrice(store, settings);
    const double liraprice = Store(Mul(Add(liraGold, addvalue), Mul(liraWeight, kLiraShare)));

    // lirapriceindin = ((goldprice + addvalue) x (weightoflira x 22/24)) x dolarprice, computed
    // afresh from its own reads, not from liraprice
    const Extended dinarLiraWeight = GramsPerLira(store, settings);
    const Extended dinarLiraGold = GoldPrice(store, settings);
    const Extended d = DinarsPerDollar(store, settings);
    const double lirapriceindin =
        Store(Mul(Mul(Add(dinarLiraGold, addvalue), Mul(dinarLiraWeight, kLiraShare)), d));

    const Extended gold24 = GoldPrice(store, settings);
    const Extended msqal24 = GramsPerMsqal(store, settings);
    const double grade24price = GradeMsqalPrice(gold24, addvalue, msqal24, 24);

    const Extended gold21 = GoldPrice(store, settings);
    const Extended msqal21 = GramsPerMsqal(store, settings);
    const double grade21price = GradeMsqalPrice(gold21, addvalue, msqal21, 21);

    const Extended gold18 = GoldPrice(store, settings);
    const Extended msqal18 = GramsPerMsqal(store, settings);
    const double grade18price = GradeMsqalPrice(gold18, addvalue, msqal18, 18);

    out("Label4", Dollars(liraprice, settings));
    out("Label5", Dollars(grade24price, settings));
    out("Label10", Dollars(grade21price, settings));
    out("Label11", Dollars(grade18price, settings));
    out("Label20", FormatFloat("00", lirapriceindin, settings));
    // The stored text, with the regional decimal symbol when it was written with another.
    out("Label8", RegionalNumberText(store.ReadString(kGramsPerLiraName), settings) + " g");
}

}  // namespace

double AdditionPerGram(Extended addition, Extended wofmsqal) {
    return Store(Div(addition, wofmsqal));
}

double GradeMsqalPrice(Extended goldprice, double addvalue, Extended wofmsqal, int grade) {
    switch (grade) {
        case 24:  // (goldprice + addvalue) x wofmsqal
            return Store(Mul(Add(goldprice, addvalue), wofmsqal));
        case 21:  // ((goldprice + addvalue) x 0.875) x wofmsqal
            return Store(Mul(Mul(Add(goldprice, addvalue), 0.875L), wofmsqal));
        case 18:  // ((goldprice + addvalue) x 0.75) x wofmsqal
            return Store(Mul(Mul(Add(goldprice, addvalue), 0.75L), wofmsqal));
        default:
            throw std::invalid_argument("a msqal price is worked out for grade 24, 21 or 18 only");
    }
}

double MsqalPrice(Extended goldprice, Extended addition, Extended wofmsqal, int grade) {
    return GradeMsqalPrice(goldprice, AdditionPerGram(addition, wofmsqal), wofmsqal, grade);
}

void PricePanel(const StoreLocation& location, const TFormatSettings& settings, const Output& out) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    PanelOn(store, settings, out);
}

// Read order: the amount in Edit1, then addition, wofmsqal, goldprice, Grade, then dolarprice;
// each is read once. Edit2 is written before the first stored value is read and Label2 before
// dolarprice, so the order decides both which bad value is reported first and which outputs a
// failure leaves new.
void Zakah(const StoreLocation& location, const std::string& edit1Text,
           const TFormatSettings& settings, const Output& out) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    const OneStoreState oneState(store);
    const double input_amt = ReadAmount(edit1Text, settings);
    const double result = Store(Div(input_amt, 40.0L));
    out("Edit2", FloatToStr(result, settings));

    const Extended addition = AdditionPerMsqal(store, settings);
    // Grams per msqal: read once, used for the dollar value and for the weight in grams.
    const Extended m = GramsPerMsqal(store, settings);
    const double addvalue = Store(Div(addition, m));
    const Extended g = GoldPrice(store, settings);
    const int32_t grade = ZakahGrade(store);

    const Extended share = Div(static_cast<Extended>(grade), 24.0L);
    const Extended perGram = Add(g, addvalue);
    const Extended grams = Mul(result, m);
    // resindol = (Grade / 24) x ((goldprice + addvalue) x (result x wofmsqal))
    const double resindol = Store(Mul(share, Mul(perGram, grams)));
    out("Label2", Dollars(resindol, settings));

    const Extended d = DinarsPerDollar(store, settings);
    const double resindin = Store(Mul(d, resindol));
    out("Label15", FormatFloat("###,00", resindin, settings));

    const double resing = Store(Mul(m, result));
    out("Label16", FloatToStr(resing, settings));
}

// Reads Grade first (absent: a first start, the defaults are written), then runs the panel with
// its own read order.
bool StartPanel(const StoreLocation& location, const TFormatSettings& settings, const Output& out,
                const std::function<void()>& notice,
                const std::function<void(const Message&)>& showMessage) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    if (store.ValueExists(kGradeName)) {
        PanelOn(store, settings, out);
        return true;
    }
    if (notice) notice();
    if (!SaveDefaultData(location, showMessage)) return false;
    PanelOn(store, settings, out);
    return true;
}

}  // namespace myrtavo
