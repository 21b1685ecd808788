// ChartProgressDialog: shown, modal, while the chart downloads. Label1 — "Downloading the gold
// price chart…"; Label2 — the bytes received so far; Button1 — "Cancel".
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "ui/FixedDialog.h"

namespace Ui {
class ChartProgressDialog;
}

namespace myrtavo::ui {

class ChartProgressDialog : public FixedDialog {
    Q_OBJECT

  public:
    // `received` is asked a few times a second for the bytes received so far.
    ChartProgressDialog(QWidget* owner, std::function<std::size_t()> received);
    ~ChartProgressDialog() override;

  signals:
    // Cancel, the close box or Escape: the user gave up waiting.
    void Cancelled();

  public:
    // Every way of ending the dialog (Cancel, the close box, Escape) only reports Cancelled: the
    // opening that shows the window takes it away.
    void done(int result) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowReceived();

    std::unique_ptr<Ui::ChartProgressDialog> ui_;
    std::function<std::size_t()> received_;
    QTimer refresh_;
};

}  // namespace myrtavo::ui
