// TForm9, the sell gold dialog: an amount of gold in Edit1, its grade in ComboBox1 and its unit
// (RadioButton1 msqal, RadioButton2 grams); shows its price in dollar_edit and dinar_edit. Every
// event but typing the amount recomputes.
#pragma once

#include <memory>

#include "ui/common/dialog_support.h"

namespace Ui {
class TForm9;
}

namespace myrtavo::ui {

class TForm9 : public FixedDialog {
    Q_OBJECT

  public:
    explicit TForm9(QWidget* owner);
    ~TForm9() override;

  private:
    void FormCreate();
    void Button1Click();
    void ComboBox1Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void converttocur();

    std::unique_ptr<Ui::TForm9> ui_;
};

}  // namespace myrtavo::ui
