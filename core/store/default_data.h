// The values a first start writes, and the writing of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/messages.h"
#include "core/number/number_text.h"
#include "core/store/setting_names.h"
#include "core/store/store_location.h"

namespace myrtavo {

// One default text. A decimal default has a fraction after its whole part; the settings keep it
// with "." between the two (as every number the program stores), the dialog's design texts with
// the current decimal separator.
struct DefaultEntry {
    const char* name;
    const char* whole;
    const char* fraction;  // nullptr for a whole number
};

// In the order they are written; Grade, an integer, comes after them.
inline constexpr DefaultEntry kDefaultEntries[] = {
    {kGramsPerLiraName, "7", "216"},
    {kGoldPriceName, "52", nullptr},
    {kDinarsPerDollarName, "1250", nullptr},
    {kGramsPerMsqalName, "5", nullptr},
    {kAdditionName, "0", "35"},
};
inline constexpr int32_t kDefaultGrade = 21;

// The text of one default with this decimal separator ("7" + "," + "216").
std::string DefaultEntryText(const DefaultEntry& text, const std::string& decimalSeparator);
// The default text of the value with this name; "" when it has none.
std::string DefaultText(std::string_view name, const std::string& decimalSeparator);

class StoreBackend;
// Makes the backend of each store object a sequence creates.
using StoreFactory = std::function<std::unique_ptr<StoreBackend>()>;

// Writes the defaults in order (weightoflira, goldprice, dolarprice, wofmsqal, addition, Grade
// last), the decimal texts with "." whatever the locale. Never passes a failure on: its message
// goes to showMessage (a plain message), the writes stop there and the result is false.
bool SaveDefaultDataWith(const StoreFactory& makeBackend,
                         const std::function<void(const Message&)>& showMessage);

// SaveDefaultDataWith on the platform's backend over `location`.
bool SaveDefaultData(const StoreLocation& location,
                     const std::function<void(const Message&)>& showMessage);

}  // namespace myrtavo
