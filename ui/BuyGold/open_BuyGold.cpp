/*
 * Makes the buy gold dialog, either handed back to the caller or run through ExecAndDestroy.
 */
#include "ui/BuyGold/BuyGold.h"
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewBuyGold(QWidget* owner) {
    return new TForm8(owner);
}

void OpenBuyGold(QWidget* owner) {
    ExecAndDestroy(new TForm8(owner));
}

}  // namespace myrtavo::ui
