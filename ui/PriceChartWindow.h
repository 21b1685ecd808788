// PriceChartWindow — the gold price chart "Gold Price (Now)", object name TForm1.
//
// The price service's one-day gold chart, downloaded each time an instance is created.
//   Image1 — the chart at its natural size;  Label1 — the credit line;  Label2 — the grade note
//   Button1 — "&Back"
#pragma once

#include <memory>

#include "ui/common/fixed_window.h"

namespace Ui {
class PriceChartWindow;
}

namespace myrtavo::ui {

class PriceChartWindow : public FixedDialog {
    Q_OBJECT

  public:
    explicit PriceChartWindow(QWidget* owner = nullptr);
    ~PriceChartWindow() override;

    // Whether the creation handler's download succeeded; a window without its chart is never
    // shown.
    bool Created() const { return created_; }

  private:
    // The creation handler: placement, then the download (blocking). A failed download shows
    // the missing-connection box and closes the window.
    void FormCreate();
    void Button1Click();

    std::unique_ptr<Ui::PriceChartWindow> ui_;
    bool created_ = false;
};

}  // namespace myrtavo::ui
