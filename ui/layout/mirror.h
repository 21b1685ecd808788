// The fixed designer geometry of a window in the interface language: mirrored as a whole for
// right-to-left, and scaled with the text where the language draws it larger than designed.
#pragma once

#include <optional>

class QWidget;

namespace myrtavo::ui {

// Brings the fixed geometry of `window` to its layout direction and to the interface's scale
// (InterfaceScale): every control placed by coordinates (not by a layout) at x with width w in a
// holder of width W is placed at x·s with width w·s (its edges scaled), at W - x·s - w·s when
// right to left, and every control of a fixed size (the window included) takes its designed size
// times s. A window already laid out for its direction and scale is left alone. Call once the
// window's controls exist, and again after the language changed. True when the window was laid
// out anew: its one-line labels are then to be fitted to their texts again (FitLabel).
bool FollowLayoutDirection(QWidget* window);

// Whether the fixed geometry of `window` is laid out right to left now.
bool IsMirrored(const QWidget* window);

// The right edge a label of a mirrored window keeps as it is sized to its text: the mirror of
// its designed left edge. nullopt when the window is laid out left to right.
std::optional<int> MirroredRightEdge(const QWidget* label);

}  // namespace myrtavo::ui
