// BuyGoldDialog — the buy gold dialog, object name TForm8.
//
// A sum of money and its currency; shows the gold that the sum buys in each grade. Every event but
// typing the sum recomputes.
//   Edit1 — the sum of money;  ComboBox1 — its currency (USDollar, Dinar)
//   RadioButton1, RadioButton2 — the results in msqal, in grams
//   Edit2, Edit3, Edit4 — the gold of grade 24, 21, 18 the sum buys
//   Button1 — "Calculate"
#pragma once

#include <memory>

#include "ui/TradeDialog.h"

namespace Ui {
class BuyGoldDialog;
}

namespace myrtavo::ui {

class BuyGoldDialog : public TradeDialog {
    Q_OBJECT

  public:
    explicit BuyGoldDialog(QWidget* owner);
    ~BuyGoldDialog() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The creation handler: the first currency, placement, the focus on the sum.
    void FormCreate();
    // BuyGold: the sum in gold of each grade, or the "Invalid Amount" box.
    void Calculate() override;

    std::unique_ptr<Ui::BuyGoldDialog> ui_;
};

}  // namespace myrtavo::ui
