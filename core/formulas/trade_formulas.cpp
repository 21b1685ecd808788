#include "core/formulas/trade_formulas.h"

#include <exception>
#include <memory>

#include "core/number/float_math.h"

namespace myrtavo {
namespace {

const InfoBox kPermissionBox{MessageId::PermissionErrorTitle, MessageId::PermissionErrorText};
const InfoBox kInvalidAmountBox{MessageId::InvalidAmountTitle, MessageId::InvalidAmountText};

// One row's view of the store: each call reads and converts the value again, so every row
// reads its values itself, in the order its statements name them (all from one state). That
// order is part of the result: when two stored values are bad, the one read first is the one
// whose failure ends the run, and the rows before it keep what they wrote.
class Prices {
  public:
    Prices(SettingsStore& store, const TFormatSettings& settings)
        : store_(store), settings_(settings) {}
    Extended gold() { return Read(kGoldPriceName); }
    Extended dollar() { return Read(kDinarsPerDollarName); }
    Extended msqal() { return Read(kGramsPerMsqalName); }

  private:
    Extended Read(const char* name) { return ReadNumber(store_, name, settings_); }
    SettingsStore& store_;
    const TFormatSettings& settings_;
};

// Creates the store (outer protection), then runs `rows` under the inner protection.
template <typename Rows>
std::optional<InfoBox> Protected(const StoreLocation& location, Rows rows) {
    std::unique_ptr<SettingsStore> store;
    try {
        store = std::make_unique<SettingsStore>(location);
    } catch (const std::exception&) {
        return kPermissionBox;
    }
    try {
        store->OpenKey(kSettingsKey, true);
        const OneStoreState oneState(*store);
        rows(*store);
    } catch (const std::exception&) {
        return kInvalidAmountBox;
    }
    return std::nullopt;
}

// amount x 24 / grade: the weight of grade-`grade` gold that holds `amount` of pure gold.
Extended OfGrade(Extended amount, Extended grade) {
    return Div(Mul(amount, 24.0L), grade);
}

}  // namespace

std::optional<InfoBox> BuyGold(const StoreLocation& location, const std::string& edit1Text,
                               Currency currency, Unit unit, const TFormatSettings& settings,
                               const Output& out) {
    return Protected(location, [&](SettingsStore& store) {
        Prices read(store, settings);
        const double origin = ReadAmount(edit1Text, settings);
        if (currency == Currency::None) return;
        const bool inDinars = currency == Currency::Dinar;

        // Read order: the amount, then for each row (Edit2, Edit3, Edit4) goldprice, then
        // dolarprice for a sum in dinars, then wofmsqal for a result in msqal. The value is
        // origin [x 24 / grade] / goldprice [/ dolarprice] [/ wofmsqal], left to right.
        const auto row = [&](const char* target, int grade, bool inMsqal) {
            const Extended g = read.gold();
            const Extended d = inDinars ? read.dollar() : 0;
            const Extended m = inMsqal ? read.msqal() : 0;
            Extended value = grade == 24 ? Extended(origin) : OfGrade(origin, grade);
            value = Div(value, g);
            if (inDinars) value = Div(value, d);
            if (inMsqal) value = Div(value, m);
            out(target, FormatFloat("0.00", value, settings));
        };
        if (unit == Unit::Msqal) {
            row("Edit2", 24, true);  // origin / goldprice [/ dolarprice] / wofmsqal
            row("Edit3", 21, true);  // origin x 24 / 21 / goldprice [/ dolarprice] / wofmsqal
            row("Edit4", 18, true);  // origin x 24 / 18 / goldprice [/ dolarprice] / wofmsqal
        }
        if (unit == Unit::Gram) {
            row("Edit2", 24, false);  // origin / goldprice [/ dolarprice]
            row("Edit3", 21, false);  // origin x 24 / 21 / goldprice [/ dolarprice]
            row("Edit4", 18, false);  // origin x 24 / 18 / goldprice [/ dolarprice]
        }
    });
}

std::optional<InfoBox> SellGold(const StoreLocation& location, const std::string& edit1Text,
                                Grade grade, Unit unit, const TFormatSettings& settings,
                                const Output& out) {
    return Protected(location, [&](SettingsStore& store) {
        Prices read(store, settings);
        const double origin = ReadAmount(edit1Text, settings);
        if (grade == Grade::None) return;
        // The pure-gold share of each grade (24, 21, 18, 9).
        constexpr Extended kShare[] = {0, 1.0L, 0.875L, 0.75L, 0.375L};
        const Extended share = kShare[static_cast<int>(grade)];

        // The gold's worth in dollars at goldprice g: g x origin for grade 24, otherwise
        // origin x share x g.
        const auto worth = [&](Extended g) {
            return grade == Grade::Grade24 ? Mul(g, origin) : Mul(Mul(origin, share), g);
        };
        // Read order: the amount, then the dollar row reads goldprice [, wofmsqal] and the
        // dinar row reads goldprice, dolarprice [, wofmsqal] afresh; grams per msqal is the
        // last factor. A bad dolarprice thus leaves dollar_edit written.
        const auto rows = [&](bool inMsqal) {
            Extended g = read.gold();
            Extended m = inMsqal ? read.msqal() : 0;
            Extended value = worth(g);
            if (inMsqal) value = Mul(value, m);
            out("dollar_edit", FormatFloat("00.00", value, settings));

            g = read.gold();
            const Extended d = read.dollar();
            m = inMsqal ? read.msqal() : 0;
            value = Mul(worth(g), d);
            if (inMsqal) value = Mul(value, m);
            out("dinar_edit", FormatFloat("###,00", value, settings));
        };
        // In msqal: dollar_edit = worth x wofmsqal, dinar_edit = worth x dolarprice x wofmsqal.
        if (unit == Unit::Msqal) rows(true);
        // In grams: dollar_edit = worth, dinar_edit = worth x dolarprice.
        if (unit == Unit::Gram) rows(false);
    });
}

}  // namespace myrtavo
