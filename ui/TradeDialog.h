// What the buy and sell dialogs share: an amount in Edit1, a drop-down ComboBox1 whose selection
// follows what the user types, and the unit of the results (RadioButton1 msqal, RadioButton2
// grams). Every event but typing the amount runs the dialog's calculation.
#pragma once

#include "core/formulas/calculation.h"
#include "ui/FixedDialog.h"

class QComboBox;
class QRadioButton;

namespace myrtavo::ui {

class TradeDialog : public FixedDialog {
  public:
    using FixedDialog::FixedDialog;

  protected:
    // Call once the designed controls exist: prepares ComboBox1 and connects Button1, ComboBox1
    // (an item picked or its text edited) and the unit buttons (when one becomes checked) to
    // Calculate().
    void ConnectEvents();
    // RadioButton1 msqal, RadioButton2 grams, or neither.
    Unit SelectedUnit() const;
    // The drop-down's selected index, -1 when none.
    int SelectedIndex() const;
    // The dialog's sequence, run through the handler guard.
    virtual void Calculate() = 0;

  private:
    QComboBox* ComboBox1_ = nullptr;
    QRadioButton* RadioButton1_ = nullptr;
    QRadioButton* RadioButton2_ = nullptr;
};

}  // namespace myrtavo::ui
