// TForm6, the lira converter: a number of lira coins in lira_edit; Convert shows their weight
// (Edit2 msqal of grade 22, Edit3 grams), the grade equivalents (Edit4 grade 21, Edit5 grade 18,
// Edit6 grade 24) and their price (Edit1 dollars, Edit7 dinars).
#pragma once

#include <memory>

#include "ui/common/dialog_support.h"

namespace Ui {
class TForm6;
}

namespace myrtavo::ui {

class TForm6 : public FixedDialog {
    Q_OBJECT

  public:
    explicit TForm6(QWidget* owner);
    ~TForm6() override;

  private:
    void FormCreate();
    void Button1Click();

    std::unique_ptr<Ui::TForm6> ui_;
};

}  // namespace myrtavo::ui
