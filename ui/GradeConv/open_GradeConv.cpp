/*
 * Makes the grade converter, either handed back to the caller or run through ExecAndDestroy.
 */
#include "ui/GradeConv/GradeConv.h"
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewGradeConverter(QWidget* owner) {
    return new TForm7(owner);
}

void OpenGradeConverter(QWidget* owner) {
    ExecAndDestroy(new TForm7(owner));
}

}  // namespace myrtavo::ui
