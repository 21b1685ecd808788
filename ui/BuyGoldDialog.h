// BuyGoldDialog, the buy gold dialog: a sum of money in Edit1, its currency in ComboBox1 and the
// unit of the results (RadioButton1 msqal, RadioButton2 grams); shows the gold of grade 24 (Edit2),
// 21 (Edit3) and 18 (Edit4) that the sum buys. Every event but typing the sum recomputes.
#pragma once

#include <memory>

#include "core/formulas/calculation.h"
#include "ui/common/fixed_window.h"

namespace Ui {
class BuyGoldDialog;
}

namespace myrtavo::ui {

class BuyGoldDialog : public FixedDialog {
    Q_OBJECT

  public:
    explicit BuyGoldDialog(QWidget* owner);
    ~BuyGoldDialog() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void Button1Click();
    void ComboBox1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void BuyGold();

    // RadioButton1 msqal, RadioButton2 grams, or neither.
    Unit SelectedUnit() const;

    std::unique_ptr<Ui::BuyGoldDialog> ui_;
};

}  // namespace myrtavo::ui
