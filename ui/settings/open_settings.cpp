// Placeholder until the window exists: nothing opens yet.
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewSettings(QWidget*) { return nullptr; }
void OpenSettings(QWidget*) {}

}  // namespace myrtavo::ui
