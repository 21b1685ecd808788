// TForm1, "Gold Price (Now)": the price service's one-day gold chart, downloaded each time an
// instance is created.
#pragma once

#include <QDialog>
#include <memory>

class QKeyEvent;

namespace Ui {
class TForm1;
}

namespace myrtavo::ui {

// Image1 — the chart at its natural size; Label1 — the credit line; Label2 — the grade note;
// Button1 — "&Back".
class TForm1 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    // The creation handler: placement, then the download (blocking). A failed download shows
    // the missing-connection box and closes the window.
    void FormCreate();
    // Whether the creation handler's download succeeded.
    bool ChartLoaded() const { return chartLoaded_; }

  protected:
    // Escape does not close the window; Enter presses the focused button only.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Button1Click();

    std::unique_ptr<Ui::TForm1> ui_;
    bool chartLoaded_ = false;
};

}  // namespace myrtavo::ui
