/*
 * Turns a user's texts into checked gold items, reads the stored prices they are valued with, and
 * totals the counted items' pure gold against the nisab with the zakah due. MakeHoldingItem checks
 * description, weight, unit and grade in that order and stops at the first failure with
 * EInvalidHolding. ReadHoldingsPrices takes every setting from one state of the store, and TotalOf
 * asks Counts about each item before adding it. Every product, sum and quotient of a total passes
 * through Checked or Divided, so an infinity, a NaN or a zero divisor becomes an exception instead
 * of a figure.
 */
#include "ledger/holdings.h"

#include <charconv>
#include <cmath>

#include "core/errors.h"
#include "core/formulas/calculation.h"
#include "core/formulas/nisab.h"
#include "core/number/float_math.h"

namespace myrtavo {

// No overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(const std::string& text) {
    // Walks the text one encoded character at a time. Lead bytes C0 and C1 could only start
    // overlong two-byte forms, and 80 to BF are stray continuation bytes, so they fall to the
    // refusal below, as do F5 and above.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text is refused before any of its continuation
        // bytes is read.
        if (text.size() - i < static_cast<std::size_t>(length)) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: for C3 A9 the lead gives 0x03, then (0x03 <<
            // 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Lead ranges alone cannot catch these cases: E0 80 80 decodes to 0, an overlong form; ED
        // A0 80 decodes to the surrogate 0xD800; F4 90 80 80 decodes to 0x110000.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

namespace {

// An empty text also counts as only spaces, so an empty description is refused by the same check.
bool OnlySpaces(const std::string& text) {
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

// Digits, optionally followed by "." and more digits.
bool IsDecimalText(const std::string& text) {
    // Takes no sign, no exponent and no bare point: "5", "007" and "0.5" pass, ".5" fails for
    // lacking a first digit, and "5." fails at the point, where nothing follows.
    std::size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' || ++i == text.size()) return false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i == text.size();
}

double Checked(double value) {
    if (std::isinf(value)) throw EOverflow(Message(MessageId::FloatOverflow));
    if (std::isnan(value)) throw EInvalidOp(Message(MessageId::InvalidFloatOperation));
    return value;
}

double Divided(double a, double b) {
    // 0 / 0 is an invalid operation and any other x / 0 is a division by zero; a finite quotient
    // can still overflow, which Checked catches.
    if (b == 0) {
        if (a == 0) throw EInvalidOp(Message(MessageId::InvalidFloatOperation));
        throw EZeroDivide(Message(MessageId::FloatDivisionByZero));
    }
    return Checked(a / b);
}

}  // namespace

std::optional<double> ParsePositiveDecimal(const std::string& text, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    if (!IsDecimalText(text)) return std::nullopt;
    double value = 0;
    // The text already has the decimal form here, so any from_chars failure or non-finite result
    // is reported through tooLarge.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    // A well-formed zero such as "0.000" gets this far and is refused without setting tooLarge.
    if (!(value > 0)) return std::nullopt;
    return value;
}

const char* UnitName(WeightUnit unit) {
    switch (unit) {
        case WeightUnit::Msqal:
            return "msqal";
        case WeightUnit::Lira:
            return "lira";
        case WeightUnit::Gram:
            break;
    }
    return "g";
}

HoldingItem MakeHoldingItem(const std::string& description, const std::string& weight,
                            const std::string& unit, const std::string& grade, bool worn) {
    HoldingItem item;
    if (OnlySpaces(description)) throw EInvalidHolding(Message(MessageId::HoldingDescriptionEmpty));
    if (!IsUtf8(description)) throw EInvalidHolding(Message(MessageId::HoldingDescriptionNotUtf8));
    item.description = description;

    // The form is checked first so that malformed text gets the not-a-number message; after it,
    // tooLarge means too large and nullopt means zero.
    if (!IsDecimalText(weight))
        throw EInvalidHolding(Message(MessageId::HoldingWeightNotANumber, {Typed(weight)}));
    bool tooLarge = false;
    const std::optional<double> value = ParsePositiveDecimal(weight, &tooLarge);
    if (tooLarge) throw EInvalidHolding(Message(MessageId::HoldingWeightTooLarge, {Typed(weight)}));
    if (!value)
        throw EInvalidHolding(Message(MessageId::HoldingWeightNotPositive, {Typed(weight)}));
    item.weightText = weight;
    item.weight = *value;

    if (unit == "g")
        item.unit = WeightUnit::Gram;
    else if (unit == "msqal")
        item.unit = WeightUnit::Msqal;
    else if (unit == "lira")
        item.unit = WeightUnit::Lira;
    else
        throw EInvalidHolding(Message(MessageId::HoldingUnitUnknown, {Typed(unit)}));

    // 0 stands for no match, and each grade is compared with its decimal text, so "022" or "22 "
    // matches no grade.
    item.grade = 0;
    for (const int known : kHoldingGrades)
        if (grade == std::to_string(known)) item.grade = known;
    if (item.grade == 0)
        throw EInvalidHolding(Message(MessageId::HoldingGradeUnknown, {Typed(grade)}));
    // The grade limit applies to lira coins only, so it is checked after both the unit and the
    // grade are known.
    if (item.unit == WeightUnit::Lira && item.grade != kLiraGrade)
        throw EInvalidHolding(Message(MessageId::LiraGradeOnly22, {Figure(grade)}));
    item.worn = worn;
    return item;
}

HoldingsPrices ReadHoldingsPrices(const StoreLocation& location, const TFormatSettings& settings) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    const OneStoreState oneState(store);
    HoldingsPrices prices;
    // The reads run in this order and the first failure passes on, so the order decides which bad
    // setting is reported.
    prices.goldPrice = Store(GoldPrice(store, settings));
    prices.addition = Store(AdditionPerMsqal(store, settings));
    prices.gramsPerMsqal = Store(GramsPerMsqal(store, settings));
    prices.gramsPerLira = Store(GramsPerLira(store, settings));
    prices.dinarsPerDollar = Store(DinarsPerDollar(store, settings));
    prices.grade = ZakahGrade(store);
    prices.nisabGrams = Store(ReadNisabGrams(store));
    const std::string worn = store.ReadString(kWornJewelleryName);
    if (worn.empty() || worn == "counted")
        prices.wornJewellery = WornJewellery::Counted;
    else if (worn == "exempt")
        prices.wornJewellery = WornJewellery::Exempt;
    else
        throw EConvertError(Message(MessageId::WornJewelleryInvalid, {Message(worn)}));
    return prices;
}

bool Counts(const HoldingItem& item, const HoldingsPrices& prices) {
    return !item.worn || prices.wornJewellery == WornJewellery::Counted;
}

HoldingsTotal TotalOf(const std::vector<HoldingItem>& items, const HoldingsPrices& prices) {
    HoldingsTotal total;
    double pure = 0;
    for (const HoldingItem& item : items) {
        if (!Counts(item, prices)) continue;
        // A gram weighs 1, a msqal or a lira its stored grams. For example, 10 msqal of grade 21
        // at 5 g per msqal is 50 g, and 50 x 21 / 24 = 43.75 g of pure gold.
        double factor = 1;
        if (item.unit == WeightUnit::Msqal) factor = prices.gramsPerMsqal;
        if (item.unit == WeightUnit::Lira) factor = prices.gramsPerLira;
        const double grams = Checked(item.weight * factor);
        const double itemPure = Divided(Checked(grams * item.grade), 24);
        pure = Checked(pure + itemPure);
    }
    total.pure = pure;
    // The addition is per msqal, so dividing it by the msqal's grams makes it per gram: at
    // goldprice 60, addition 5 and 5 g per msqal, 43.75 g is worth 43.75 x 61 = 2668.75 dollars.
    // This runs even with no items, so a zero msqal weight always throws here.
    total.valueUsd =
        Checked(pure * Checked(prices.goldPrice + Divided(prices.addition, prices.gramsPerMsqal)));
    total.valueIqd = Checked(total.valueUsd * prices.dinarsPerDollar);
    total.nisab = prices.nisabGrams;
    // The zakah is due at exactly the nisab as well.
    total.due = pure >= prices.nisabGrams;
    if (total.due) {
        total.zakahGrams = Divided(pure, 40);
        // A fortieth of the pure gold, given as gold of the zakah grade and then in msqal: 43.75 /
        // 40 = 1.09375 g pure, x 24 / 21 = 1.25 g of grade 21, and / 5 = 0.25 msqal. A grade of 0
        // throws EZeroDivide, but only when the zakah is due.
        total.zakahMsqal =
            Divided(Divided(Checked(Divided(pure, 40) * 24), static_cast<double>(prices.grade)),
                    prices.gramsPerMsqal);
        total.zakahUsd = Divided(total.valueUsd, 40);
        total.zakahIqd = Divided(Checked(total.valueUsd * prices.dinarsPerDollar), 40);
    }
    return total;
}

}  // namespace myrtavo
