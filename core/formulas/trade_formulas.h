// The buy gold and sell gold calculations.
#pragma once

#include <optional>
#include <string>

#include "core/formulas/calculation.h"

namespace myrtavo {

// Edit2, Edit3, Edit4: the gold of grade 24, 21 and 18 that a sum in `currency` buys, in `unit`.
// With no currency or no unit selected nothing is written. Catches every failure and returns its
// box ("Invalid Amount" or "Permision Error!").
std::optional<InfoBox> BuyGold(const StoreLocation& location, const std::string& edit1Text,
                               Currency currency, Unit unit, const TFormatSettings& settings,
                               const Output& out);

// dollar_edit, dinar_edit: what an amount of gold of `grade`, in `unit`, sells for. Catches every
// failure and returns its box.
std::optional<InfoBox> SellGold(const StoreLocation& location, const std::string& edit1Text,
                                Grade grade, Unit unit, const TFormatSettings& settings,
                                const Output& out);

}  // namespace myrtavo
