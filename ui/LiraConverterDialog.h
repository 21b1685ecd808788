// LiraConverterDialog — the lira converter, object name TForm6.
//
// A number of lira coins; Convert shows their weight, the gold of other grades they equal and
// their price.
//   Edit2 — their weight in msqal of grade 22;  Edit3 — their weight in grams
//   Edit4, Edit5, Edit6 — the same gold in grade 21, 18, 24 (msqal)
//   Edit1 — their price in US dollars;  Edit7 — their price in dinars
//   Button1 — "Convert"
#pragma once

#include <memory>

#include "ui/FixedDialog.h"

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
    // The creation handler: placement, the focus on the number of coins.
    void FormCreate();
    void Convert();

    std::unique_ptr<Ui::LiraConverterDialog> ui_;
};

}  // namespace myrtavo::ui
