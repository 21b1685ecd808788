// Placeholder until the window exists: nothing opens yet.
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewGoldPrice(QWidget*) { return nullptr; }
void OpenGoldPrice(QWidget*) {}

}  // namespace myrtavo::ui
