// GradeConverterDialog, the grade converter: an amount of gold in edit1 and its grade picked or
// typed in ComboBox1; Convert shows the amount in grades 24 (Edit2), 21 (Edit3), 18 (Edit4) and 9
// (Edit5).
#pragma once

#include <memory>

#include "ui/common/fixed_window.h"

namespace Ui {
class GradeConverterDialog;
}

namespace myrtavo::ui {

class GradeConverterDialog : public FixedDialog {
    Q_OBJECT

  public:
    explicit GradeConverterDialog(QWidget* owner);
    ~GradeConverterDialog() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void Button1Click();

    std::unique_ptr<Ui::GradeConverterDialog> ui_;
};

}  // namespace myrtavo::ui
