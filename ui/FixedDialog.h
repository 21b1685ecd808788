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

// A dialog of fixed client size whose title bar holds the close box only. Escape closes it as the
// close box does, and Enter presses a push button only when that button has the focus (and takes
// Enter).
class FixedDialog : public QDialog {
  public:
    explicit FixedDialog(QWidget* owner);

  protected:
    // Call once the designed controls exist: fixes the client size to the designed one, gives
    // every widget with a "tahomaPixelSize" property (the dialog included) Tahoma at that height,
    // keeps the labels sized to their texts and selects an input field's text when it gets the
    // focus.
    void ApplyDesign();
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A modal dialog minimized by the window manager (which hides its owner with it) comes back
    // at once: a fixed dialog has no minimize box.
    void changeEvent(QEvent* event) override;
};

// From now on, an input field of `window` (a line edit that is not part of a drop-down or a
// date field) that gets the focus, by the keyboard or by a click, has its whole text selected,
// so that typing replaces it. Call after the window's controls exist, again for fields added
// later.
void SelectInputOnFocus(QWidget* window);

// Enter and Return press the push button that has the focus in `window`, whatever its autoDefault;
// true when a button was pressed. Nothing happens when another kind of control has the focus.
bool PressFocusedButton(QWidget* window, const QKeyEvent* event);

}  // namespace myrtavo::ui
