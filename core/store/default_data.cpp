/*
 * Builds the default setting texts from kDefaultEntries and writes them into a store.
 * SaveDefaultDataWith opens the settings key with creation allowed and writes each entry as a
 * string with "." as its decimal separator, then writes the grade integer. It turns any failure
 * into a message instead of throwing, and SaveDefaultData supplies the platform backend.
 */
#include "core/store/default_data.h"

#include <exception>

#include "core/errors.h"
#include "core/store/settings_store.h"
#include "core/store/store_backend.h"

namespace myrtavo {

std::string DefaultEntryText(const DefaultEntry& text, const std::string& decimalSeparator) {
    std::string out = text.whole;
    // A whole-number entry has a null fraction and gets no separator: "52" stays "52", while "0"
    // and "35" with "." give "0.35".
    if (text.fraction) out += decimalSeparator + text.fraction;
    return out;
}

std::string DefaultText(std::string_view name, const std::string& decimalSeparator) {
    for (const DefaultEntry& text : kDefaultEntries)
        if (name == text.name) return DefaultEntryText(text, decimalSeparator);
    return {};
}

bool SaveDefaultDataWith(const StoreFactory& makeBackend,
                         const std::function<void(const Message&)>& showMessage) {
    try {
        SettingsStore store(makeBackend());
        store.OpenKey(kSettingsKey, true);
        for (const DefaultEntry& text : kDefaultEntries)
            store.WriteString(text.name, DefaultEntryText(text, "."));
        // Last: a seeding that stops early leaves the store not installed.
        store.WriteInteger(kGradeName, kDefaultGrade);
        return true;
    } catch (const Exception& failure) {
        showMessage(failure.Content());
    } catch (const std::exception& failure) {
        showMessage(Message(failure.what()));
    }
    return false;
}

bool SaveDefaultData(const StoreLocation& location,
                     const std::function<void(const Message&)>& showMessage) {
    return SaveDefaultDataWith([&location] { return MakeStoreBackend(location); }, showMessage);
}

}  // namespace myrtavo
