// TForm7, the grade converter: an amount of gold in edit1 and its grade picked or typed in
// ComboBox1; Convert shows the amount in grades 24 (Edit2), 21 (Edit3), 18 (Edit4) and 9 (Edit5).
#pragma once

#include <memory>

#include "ui/common/dialog_support.h"

namespace Ui {
class TForm7;
}

namespace myrtavo::ui {

class TForm7 : public FixedDialog {
    Q_OBJECT

  public:
    explicit TForm7(QWidget* owner);
    ~TForm7() override;

  private:
    void FormCreate();
    void Button1Click();

    std::unique_ptr<Ui::TForm7> ui_;
};

}  // namespace myrtavo::ui
