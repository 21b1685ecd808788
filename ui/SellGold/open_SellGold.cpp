// Placeholder until the window exists: nothing opens yet.
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewSellGold(QWidget*) { return nullptr; }
void OpenSellGold(QWidget*) {}

}  // namespace myrtavo::ui
