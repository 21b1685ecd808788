// The buy gold and sell gold calculations.
#pragma once

#include <optional>
#include <string>

#include "core/calculation.h"
#include "core/number_text.h"
#include "core/settings_store.h"

namespace myrtavo {

// Edit2, Edit3, Edit4: the gold a sum buys. comboIndex 0 = USDollar, 1 = Dinar, -1 = none.
// Catches every failure and returns its box ("Invalid Amount" or "Permision Error!").
std::optional<InfoBox> BuyGold(const StoreLocation& location, const std::string& edit1Text,
                               int comboIndex, bool radioButton1Checked, bool radioButton2Checked,
                               const TFormatSettings& settings, const Output& out);

// dollar_edit, dinar_edit: what an amount of gold sells for. comboIndex 0..3 = grade 24, 21, 18,
// 9; -1 = none. Catches every failure and returns its box.
std::optional<InfoBox> converttocur(const StoreLocation& location, const std::string& edit1Text,
                                    int comboIndex, bool radioButton1Checked,
                                    bool radioButton2Checked, const TFormatSettings& settings,
                                    const Output& out);

}  // namespace myrtavo
