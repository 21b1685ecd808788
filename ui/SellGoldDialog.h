// SellGoldDialog, the sell gold dialog: an amount of gold in Edit1, its grade in ComboBox1 and its
// unit (RadioButton1 msqal, RadioButton2 grams); shows its price in dollar_edit and dinar_edit.
// Every event but typing the amount recomputes.
#pragma once

#include <memory>

#include "core/formulas/calculation.h"
#include "ui/common/fixed_window.h"

namespace Ui {
class SellGoldDialog;
}

namespace myrtavo::ui {

class SellGoldDialog : public FixedDialog {
    Q_OBJECT

  public:
    explicit SellGoldDialog(QWidget* owner);
    ~SellGoldDialog() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void Button1Click();
    void ComboBox1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void converttocur();

    // RadioButton1 msqal, RadioButton2 grams, or neither.
    Unit SelectedUnit() const;

    std::unique_ptr<Ui::SellGoldDialog> ui_;
};

}  // namespace myrtavo::ui
