// What the fixed-layout windows share: a fixed frame, Tahoma at the designed character heights,
// and no key that closes a dialog but a focused push button.
#pragma once

#include <QDialog>

class QKeyEvent;

namespace myrtavo::ui {

// The flags of a window of `type` whose size the user cannot change: a title bar with the system
// menu and the close box, plus `moreButtons` (the main window's minimize box); never a maximize or
// help box.
Qt::WindowFlags FixedFrameFlags(Qt::WindowType type, Qt::WindowFlags moreButtons = {});

// A dialog of fixed client size whose title bar holds the close box only. Escape does not close it,
// and Enter presses a push button only when that button has the focus (and takes Enter).
class FixedDialog : public QDialog {
  public:
    explicit FixedDialog(QWidget* owner);

  protected:
    // Call once the designed controls exist: fixes the client size to the designed one, gives
    // every widget with a "tahomaPixelSize" property (the dialog included) Tahoma at that height
    // and keeps the labels sized to their texts.
    void ApplyDesign();
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A modal dialog minimized by the window manager (which hides its owner with it) comes back
    // at once: a fixed dialog has no minimize box.
    void changeEvent(QEvent* event) override;
};

// Enter and Return press the push button that has the focus in `window`, whatever its autoDefault;
// true when a button was pressed. Nothing happens when another kind of control has the focus.
bool PressFocusedButton(QWidget* window, const QKeyEvent* event);

// Tahoma at a character height of `pixelSize` pixels.
void SetTahoma(QWidget* widget, int pixelSize);

}  // namespace myrtavo::ui
