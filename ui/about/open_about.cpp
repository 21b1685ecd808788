/*
 * Two ways to open TForm5: NewAbout returns it unshown, and OpenAbout passes it to ExecAndDestroy.
 */
#include "ui/about/about.h"
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewAbout(QWidget* owner) {
    return new TForm5(owner);
}

void OpenAbout(QWidget* owner) {
    ExecAndDestroy(new TForm5(owner));
}

}  // namespace myrtavo::ui
