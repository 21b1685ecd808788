// Placeholder until the window exists: nothing opens yet.
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewBuyGold(QWidget*) { return nullptr; }
void OpenBuyGold(QWidget*) {}

}  // namespace myrtavo::ui
