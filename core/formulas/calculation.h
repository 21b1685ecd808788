// What every calculation sequence shares: how it hands out its texts and its boxes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/number/number_text.h"
#include "core/store/settings_store.h"

namespace myrtavo {

// Receives each output text the moment it is produced, addressed by the name of the control
// that shows it ("Label4", "Edit2", "dollar_edit").
using Output = std::function<void(const std::string& control, const std::string& text)>;

// An information box a sequence shows instead of passing its failure on.
struct InfoBox {
    std::string title;
    std::string text;
    bool operator==(const InfoBox&) const = default;
};

// A stored text value turned into a number, read at every call (from the state the sequence
// holds).
Extended ReadNumber(SettingsStore& store, const char* name, const TFormatSettings& settings);

// The selections of the buy, sell and grade converter windows, each with its "none selected".
enum class Currency { None, Dollar, Dinar };
enum class Unit { None, Msqal, Gram };
enum class Grade { None, Grade24, Grade21, Grade18, Grade9 };

// By the drop-downs' order: currency 0 = Dollar, 1 = Dinar; grade 0..3 = 24, 21, 18, 9. Any
// other index (-1 included) is None.
Currency CurrencyAt(int index);
Grade GradeAt(int index);

}  // namespace myrtavo
