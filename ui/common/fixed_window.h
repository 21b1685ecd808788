// What the fixed-layout dialogs share: a fixed frame with the close box only, Tahoma at the
// designed character heights, no default or cancel button.
#pragma once

#include <QDialog>

class QKeyEvent;

namespace myrtavo::ui {

// A dialog of fixed client size whose title bar holds the close box only. Escape does not close
// it, and Enter presses a push button only when that button has the focus.
class FixedDialog : public QDialog {
  public:
    explicit FixedDialog(QWidget* owner);

  protected:
    // Call once the designed controls exist: fixes the client size to the designed one, gives
    // every widget with a "tahomaPixelSize" property (the dialog included) Tahoma at that height
    // and keeps the labels sized to their texts.
    void ApplyDesign();
    void keyPressEvent(QKeyEvent* event) override;
};

// Tahoma at a character height of `pixelSize` pixels.
void SetTahoma(QWidget* widget, int pixelSize);

}  // namespace myrtavo::ui
