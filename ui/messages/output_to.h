// Where the core's sequences write their texts in a window, and the boxes they ask for.
#pragma once

#include "core/formulas/calculation.h"

class QWidget;

namespace myrtavo::ui {

// Delivers each output text to the line edit (or label) of `window` named by the control name.
Output OutputTo(QWidget* window);

// Shows the information box a sequence asked for, if it asked for one.
void ShowInfoBox(const std::optional<InfoBox>& box);

}  // namespace myrtavo::ui
