// SellGoldDialog — the sell gold dialog, object name TForm9.
//
// An amount of gold, its grade and its unit; shows its price. Every event but typing the amount
// recomputes.
//   Edit1 — the amount of gold;  ComboBox1 — its grade (24, 21, 18, 9)
//   RadioButton1, RadioButton2 — the amount in msqal, in grams
//   dollar_edit, dinar_edit — its price in US dollars, in dinars
//   Button1 — "Convert"
#pragma once

#include <memory>

#include "ui/TradeDialog.h"

namespace Ui {
class SellGoldDialog;
}

namespace myrtavo::ui {

class SellGoldDialog : public TradeDialog {
    Q_OBJECT

  public:
    explicit SellGoldDialog(QWidget* owner);
    ~SellGoldDialog() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The creation handler: placement, grade 24, the focus on the amount.
    void FormCreate();
    // SellGold: the price of the amount, or the "Invalid Amount" box.
    void Calculate() override;

    std::unique_ptr<Ui::SellGoldDialog> ui_;
};

}  // namespace myrtavo::ui
