// Placeholder until the window exists: nothing opens yet.
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewLiraConverter(QWidget*) { return nullptr; }
void OpenLiraConverter(QWidget*) {}

}  // namespace myrtavo::ui
