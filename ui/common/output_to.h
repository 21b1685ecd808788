// Where the core's sequences write their texts in a window.
#pragma once

#include "core/formulas/calculation.h"

class QWidget;

namespace myrtavo::ui {

// Delivers each output text to the line edit (or label) of `window` named by the control name.
Output OutputTo(QWidget* window);

}  // namespace myrtavo::ui
