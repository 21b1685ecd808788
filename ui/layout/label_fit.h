// Labels that size themselves to their text: a label that is not word-wrapped takes the size of
// its text, in the font the style gives it, and keeps its top and its left edge (in a window
// mirrored right to left, its mirrored right edge). Word-wrapped labels, labels in a layout and
// labels that show no text (an image area) keep the size they have.
// A figure wider than the room left in its holder shows a shorter form of itself that says no
// other number (see ui/layout/short_figure.h), the whole figure as its tooltip; result fields
// do the same within their width. Any other text too wide is cut at the holder's edge.
#pragma once

class QLabel;
class QLineEdit;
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

// Shows the result `text` in `edit` from its start: when a figure is wider than the field, a
// shorter form of it; the whole text is then the tooltip.
void SetResultText(QLineEdit* edit, const QString& text);
// Whether `edit` shows results (SetResultText wrote it).
bool IsResult(const QLineEdit* edit);

// The whole text of a label or edit field that may show a shorter form of it: the text it was
// given, not the form shown.
QString WholeText(const QWidget* control);

}  // namespace myrtavo::ui
