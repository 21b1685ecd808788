#include "core/formulas/calculation.h"

#include "core/errors.h"
#include "core/number/float_math.h"
#include "core/number/stored_number.h"

namespace myrtavo {
namespace {

struct NumberSetting {
    const char* name;
    const char* title;
};

constexpr NumberSetting kNumberSettings[] = {
    {"weightoflira", "The lira weight"},    {"goldprice", "The gold price"},
    {"dolarprice", "The dollar price"},     {"wofmsqal", "The msqal weight"},
    {"addition", "The addition per msqal"},
};

std::string CheckedSettingText(const std::string& name, const std::string& text,
                               const TFormatSettings& settings, bool nameTheField) {
    std::string stored;
    try {
        stored = StoredNumberText(text, settings);
    } catch (const EConvertError&) {
        if (!nameTheField) throw;
        throw EConvertError(NumberSettingTitle(name) + " is not a valid number: '" + text + "'");
    }
    if (StrToFloat(stored, TFormatSettings{".", ""}) < 0)
        throw EConvertError(NumberSettingTitle(name) + " must not be negative: '" + text + "'");
    return stored;
}

}  // namespace

Extended ReadNumber(SettingsStore& store, const char* name, const TFormatSettings& settings) {
    return StoredTextToFloat(store.ReadString(name), settings);
}

double ReadAmount(const std::string& text, const TFormatSettings& settings) {
    const double amount = Store(StrToFloat(text, settings));
    if (amount < 0)
        throw EConvertError("'" + text + "' is not a valid amount: it must not be negative");
    return amount;
}

bool IsNumberSetting(const std::string& name) {
    return !NumberSettingTitle(name).empty();
}

std::string NumberSettingTitle(const std::string& name) {
    for (const NumberSetting& setting : kNumberSettings)
        if (name == setting.name) return setting.title;
    return {};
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
            return Grade::None;
    }
}

}  // namespace myrtavo
