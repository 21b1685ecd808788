// GradeConverterDialog — the grade converter, object name TForm7.
//
// An amount of gold and its grade, picked or typed; Convert shows the amount in each grade.
//   edit1 — the amount of gold;  ComboBox1 — its grade (24, 21, 18, 9)
//   Edit2, Edit3, Edit4, Edit5 — the amount in grade 24, 21, 18, 9
//   Button1 — "Convert"
#pragma once

#include <memory>

#include "ui/FixedDialog.h"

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
    // The creation handler: placement, grade 24, the focus on the amount.
    void FormCreate();
    void Convert();

    std::unique_ptr<Ui::GradeConverterDialog> ui_;
};

}  // namespace myrtavo::ui
