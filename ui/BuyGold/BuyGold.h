// TForm8, the buy gold dialog: a sum of money in Edit1, its currency in ComboBox1 and the unit of
// the results (RadioButton1 msqal, RadioButton2 grams); shows the gold of grade 24 (Edit2),
// 21 (Edit3) and 18 (Edit4) that the sum buys. Every event but typing the sum recomputes.
#pragma once

#include <memory>

#include "ui/common/dialog_support.h"

namespace Ui {
class TForm8;
}

namespace myrtavo::ui {

class TForm8 : public FixedDialog {
    Q_OBJECT

  public:
    explicit TForm8(QWidget* owner);
    ~TForm8() override;

  private:
    void FormCreate();
    void Button1Click();
    void ComboBox1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void BuyGold();

    std::unique_ptr<Ui::TForm8> ui_;
};

}  // namespace myrtavo::ui
