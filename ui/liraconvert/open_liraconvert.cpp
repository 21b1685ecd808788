/*
 * NewLiraConverter returns a fresh TForm6 to its caller; OpenLiraConverter passes it to
 * ExecAndDestroy.
 */
#include "ui/common/openers.h"
#include "ui/liraconvert/liraconvert.h"

namespace myrtavo::ui {

QWidget* NewLiraConverter(QWidget* owner) {
    return new TForm6(owner);
}

void OpenLiraConverter(QWidget* owner) {
    ExecAndDestroy(new TForm6(owner));
}

}  // namespace myrtavo::ui
