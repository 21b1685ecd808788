// Labels that size themselves to their text: a label that is not word-wrapped takes the size of
// its text, in the font the style gives it, and keeps its top and its left edge (in a window
// mirrored right to left, its mirrored right edge). Word-wrapped labels, labels in a layout and
// labels that show no text (an image area) keep the size they have.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace myrtavo::ui {

// Sizes `label` to its text now (see above).
void FitLabel(QLabel* label);

// Gives `label` the text and sizes it to it at once.
void SetLabelText(QLabel* label, const QString& text);

// Keeps every label of `window` sized to its text from now on: when the window is shown, and
// whenever a label's text or font changes while the window is visible. Call once, after the
// window's controls exist.
void KeepLabelsFitted(QWidget* window);

}  // namespace myrtavo::ui
