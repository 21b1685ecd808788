// LiraConverterDialog, the lira converter: a number of lira coins in lira_edit; Convert shows their
// weight (Edit2 msqal of grade 22, Edit3 grams), the grade equivalents (Edit4 grade 21, Edit5 grade
// 18, Edit6 grade 24) and their price (Edit1 dollars, Edit7 dinars).
#pragma once

#include <memory>

#include "ui/common/fixed_window.h"

namespace Ui {
class LiraConverterDialog;
}

namespace myrtavo::ui {

class LiraConverterDialog : public FixedDialog {
    Q_OBJECT

  public:
    explicit LiraConverterDialog(QWidget* owner);
    ~LiraConverterDialog() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void Button1Click();

    std::unique_ptr<Ui::LiraConverterDialog> ui_;
};

}  // namespace myrtavo::ui
