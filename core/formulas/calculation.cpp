/*
 * Reads, checks and normalises the five number settings and typed amounts, and maps list indexes
 * to currencies and grades. kNumberSettings links each setting name to its title and its two
 * failure messages. NumberSettingText and NumberFieldText share CheckedSettingText. They differ
 * only in whether a conversion failure is reworded to name the field. A value is stored only after
 * it becomes StoredNumberText and proves non-negative.
 */
#include "core/formulas/calculation.h"

#include "core/errors.h"
#include "core/number/float_math.h"
#include "core/number/stored_number.h"

namespace myrtavo {
namespace {

struct NumberSetting {
    const char* name;
    const char* title;
    MessageId notANumber;
    MessageId negative;
};

constexpr NumberSetting kNumberSettings[] = {
    {kGramsPerLiraName, "The lira weight", MessageId::LiraWeightNotANumber,
     MessageId::LiraWeightNegative},
    {kGoldPriceName, "The gold price", MessageId::GoldPriceNotANumber,
     MessageId::GoldPriceNegative},
    {kDinarsPerDollarName, "The dollar price", MessageId::DollarPriceNotANumber,
     MessageId::DollarPriceNegative},
    {kGramsPerMsqalName, "The msqal weight", MessageId::MsqalWeightNotANumber,
     MessageId::MsqalWeightNegative},
    {kAdditionName, "The addition per msqal", MessageId::AdditionNotANumber,
     MessageId::AdditionNegative},
};

const NumberSetting* FindNumberSetting(const std::string& name) {
    for (const NumberSetting& setting : kNumberSettings)
        if (name == setting.name) return &setting;
    return nullptr;
}

// "The gold price is not a valid number: 'abc'" or "... must not be negative: '-3'".
Message SettingMessage(const std::string& name, const std::string& text, bool negative) {
    const NumberSetting* setting = FindNumberSetting(name);
    // The fallback text begins with a space and names no field.
    if (!setting)  // not one of the five: no title to name it by
        return Message((negative ? " must not be negative: '" : " is not a valid number: '") +
                       text + "'");
    return Message(negative ? setting->negative : setting->notANumber, {Typed(text)});
}

std::string CheckedSettingText(const std::string& name, const std::string& text,
                               const TFormatSettings& settings, bool nameTheField) {
    std::string stored;
    try {
        stored = StoredNumberText(text, settings);
    } catch (const EConvertError&) {
        // Without the field's name the original conversion failure passes on unchanged.
        if (!nameTheField) throw;
        throw EConvertError(SettingMessage(name, text, false));
    }
    // The stored text is read back with "." and no grouping, the form StoredNumberText gives it;
    // zero passes and only a value below zero is refused.
    if (StrToFloat(stored, TFormatSettings{".", ""}) < 0)
        throw EConvertError(SettingMessage(name, text, true));
    return stored;
}

}  // namespace

Extended ReadNumber(SettingsStore& store, const char* name, const TFormatSettings& settings) {
    return StoredTextToFloat(store.ReadString(name), settings);
}

double ReadAmount(const std::string& text, const TFormatSettings& settings) {
    // The amount goes through Store before the sign check; zero is accepted and a negative amount
    // is refused with the typed text.
    const double amount = Store(StrToFloat(text, settings));
    if (amount < 0) throw EConvertError(Message(MessageId::NegativeAmount, {Typed(text)}));
    return amount;
}

bool IsNumberSetting(const std::string& name) {
    // A setting counts as a number setting exactly when it has a title, which only the five table
    // entries have.
    return !NumberSettingTitle(name).empty();
}

std::string NumberSettingTitle(const std::string& name) {
    const NumberSetting* setting = FindNumberSetting(name);
    return setting ? setting->title : "";
}

std::string NumberSettingText(const std::string& name, const std::string& text,
                              const TFormatSettings& settings) {
    return CheckedSettingText(name, text, settings, false);
}

std::string NumberFieldText(const std::string& name, const std::string& text,
                            const TFormatSettings& settings) {
    return CheckedSettingText(name, text, settings, true);
}

Currency CurrencyAt(int index) {
    switch (index) {
        case 0:
            return Currency::Dollar;
        case 1:
            return Currency::Dinar;
        default:
            // Any index other than 0 or 1, negative ones included, gives Currency::None.
            return Currency::None;
    }
}

Grade GradeAt(int index) {
    switch (index) {
        case 0:
            return Grade::Grade24;
        case 1:
            return Grade::Grade21;
        case 2:
            return Grade::Grade18;
        case 3:
            return Grade::Grade9;
        default:
            // Indexes outside 0..3 give Grade::None.
            return Grade::None;
    }
}

}  // namespace myrtavo

namespace myrtavo {

// Each of these readers takes the stored text of one setting and converts it with
// StoredTextToFloat.
Extended GramsPerLira(SettingsStore& store, const TFormatSettings& settings) {
    return ReadNumber(store, kGramsPerLiraName, settings);
}

Extended GoldPrice(SettingsStore& store, const TFormatSettings& settings) {
    return ReadNumber(store, kGoldPriceName, settings);
}

Extended DinarsPerDollar(SettingsStore& store, const TFormatSettings& settings) {
    return ReadNumber(store, kDinarsPerDollarName, settings);
}

Extended GramsPerMsqal(SettingsStore& store, const TFormatSettings& settings) {
    return ReadNumber(store, kGramsPerMsqalName, settings);
}

Extended AdditionPerMsqal(SettingsStore& store, const TFormatSettings& settings) {
    return ReadNumber(store, kAdditionName, settings);
}

int32_t ZakahGrade(SettingsStore& store) {
    // The grade is stored as an integer, so it is read directly rather than through ReadNumber.
    return store.ReadInteger(kGradeName);
}

}  // namespace myrtavo
