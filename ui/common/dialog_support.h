// What the fixed-layout dialogs share: a fixed frame with the close box only, Tahoma at the
// designed character heights, no default or cancel button, drop-downs whose selection follows the
// typed text, and the output callback that fills the dialog's fields.
#pragma once

#include <QDialog>

#include "core/calculation.h"

class QComboBox;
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

// An editable drop-down that neither completes nor inserts what the user types.
void PrepareTypedComboBox(QComboBox* comboBox);
// After the user edited the text: selects the item whose text is exactly the typed text, or no
// item (index -1) while keeping the typed text and the cursor where they are.
void SelectTypedItem(QComboBox* comboBox);

// Delivers each output text to the line edit (or label) of `window` named by the control name.
Output OutputTo(QWidget* window);

// Shows `dialog` modally and destroys it once it is closed.
void ExecAndDestroy(QDialog* dialog);

}  // namespace myrtavo::ui
