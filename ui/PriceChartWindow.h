// PriceChartWindow — the gold price chart "Gold Price (Now)", object name TForm1.
//
// The price service's one-day gold chart as the opening (ui/chart/chart_opening.h) hands it over:
// downloaded just now, or kept from an earlier download; a kept chart's window is titled
// "Gold Price (Saved)", never live.
//   Image1 — the chart at its natural size;  Label1 — the credit line;  Label2 — the grade note
//   Label3 — "Saved chart of … — not live" in a dark red, for a kept chart only (the
//            window is then 16 pixels taller to hold it)
//   Button1 — "&Back"
#pragma once

#include <QDateTime>
#include <QImage>
#include <memory>

#include "ui/FixedDialog.h"

namespace Ui {
class PriceChartWindow;
}

namespace myrtavo::ui {

class PriceChartWindow : public FixedDialog {
    Q_OBJECT

  public:
    explicit PriceChartWindow(QWidget* owner = nullptr);
    ~PriceChartWindow() override;

    // Shows `chart`; with `savedAt`, as a kept chart of that time, not a live one.
    void ShowChart(const QImage& chart, const QDateTime& savedAt = {});

    // Whether the window holds a chart; a window without its chart is never shown.
    bool Created() const { return created_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ShowSource();  // Label1: where the chart comes from
    void ShowKept();    // a kept chart: its title and the line of its time
    // The creation handler: placement.
    void FormCreate();

    std::unique_ptr<Ui::PriceChartWindow> ui_;
    QDateTime savedAt_;  // a kept chart's time; invalid for a live one
    bool created_ = false;
};

}  // namespace myrtavo::ui
