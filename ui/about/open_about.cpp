// Placeholder until the window exists: nothing opens yet.
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewAbout(QWidget*) { return nullptr; }
void OpenAbout(QWidget*) {}

}  // namespace myrtavo::ui
