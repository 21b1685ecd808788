// The lira converter and the grade converter.
#pragma once

#include <optional>
#include <string>

#include "core/formulas/calculation.h"

namespace myrtavo {

// Edit3, Edit2, Edit4, Edit5, Edit6, Edit1, Edit7 from the number of lira in lira_edit. Opens its
// own store; the first failure passes on.
void ConvertLira(const StoreLocation& location, const std::string& liraEditText,
                 const TFormatSettings& settings, const Output& out);

// Edit2, Edit3, Edit4, Edit5 from the amount in edit1 and the grade it is of (None: nothing is
// written). Returns the "Invalid Number" box when the amount is not a number.
std::optional<InfoBox> ConvertGrade(const std::string& edit1Text, Grade grade,
                                    const TFormatSettings& settings, const Output& out);

}  // namespace myrtavo
