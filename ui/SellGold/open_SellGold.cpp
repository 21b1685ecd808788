/*
 * NewSellGold hands a TForm9 to the caller; OpenSellGold passes a new one to ExecAndDestroy.
 */
#include "ui/SellGold/SellGold.h"
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewSellGold(QWidget* owner) {
    return new TForm9(owner);
}

void OpenSellGold(QWidget* owner) {
    ExecAndDestroy(new TForm9(owner));
}

}  // namespace myrtavo::ui
