// Placeholder until the window exists: nothing opens yet.
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewGradeConverter(QWidget*) { return nullptr; }
void OpenGradeConverter(QWidget*) {}

}  // namespace myrtavo::ui
