// PriceChartWindow, "Gold Price (Now)": the price service's one-day gold chart, downloaded each
// time an instance is created.
#pragma once

#include <QDialog>
#include <memory>

class QKeyEvent;

namespace Ui {
class PriceChartWindow;
}

namespace myrtavo::ui {

// Image1 — the chart at its natural size; Label1 — the credit line; Label2 — the grade note;
// Button1 — "&Back".
class PriceChartWindow : public QDialog {
    Q_OBJECT

  public:
    explicit PriceChartWindow(QWidget* owner = nullptr);
    ~PriceChartWindow() override;

    // Whether the creation handler's download succeeded; a window without its chart is never
    // shown.
    bool Created() const { return created_; }

  protected:
    // Escape does not close the window; Enter presses the focused button only.
    void keyPressEvent(QKeyEvent* event) override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ShowSource();  // Label1: where the chart comes from
    // The creation handler: placement, then the download (blocking). A failed download shows
    // the missing-connection box and closes the window.
    void FormCreate();
    void Button1Click();

    std::unique_ptr<Ui::PriceChartWindow> ui_;
    bool created_ = false;
};

}  // namespace myrtavo::ui
