#include <exception>

#include "core/errors.h"
#include "core/store/settings_store.h"

namespace myrtavo {

void SaveDefaultData(const StoreLocation& location, const TFormatSettings& settings,
                     const std::function<void(const std::string&)>& showMessage) {
    // The decimal defaults follow the current separator, so that they convert in every locale.
    const std::string& point = settings.DecimalSeparator;
    try {
        SettingsStore Regkey(location);
        Regkey.OpenKey(kSettingsKey, true);
        Regkey.WriteString("weightoflira", "7" + point + "216");
        Regkey.WriteString("goldprice", "52");
        Regkey.WriteString("dolarprice", "1250");
        Regkey.WriteString("wofmsqal", "5");
        Regkey.WriteString("addition", "0" + point + "35");
        // Last: a seeding that stops early leaves the store not installed.
        Regkey.WriteInteger("Grade", 21);
    } catch (const Exception& failure) {
        showMessage(failure.Message());
    } catch (const std::exception& failure) {
        showMessage(failure.what());
    }
}

}  // namespace myrtavo
