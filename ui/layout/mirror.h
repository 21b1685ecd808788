// Right-to-left windows: the fixed designer geometry mirrored as a whole.
#pragma once

#include <optional>

class QWidget;

namespace myrtavo::ui {

// Brings the fixed geometry of `window` to its layout direction: every control placed by
// coordinates (not by a layout) at x with width w in a holder of width W moves to W - x - w when
// the direction changes; a window already laid out for its direction is left alone. Call once
// the window's controls exist, and again after the direction changed.
void FollowLayoutDirection(QWidget* window);

// Whether the fixed geometry of `window` is laid out right to left now.
bool IsMirrored(const QWidget* window);

// The right edge a label of a mirrored window keeps as it is sized to its text: the mirror of
// its designed left edge. nullopt when the window is laid out left to right.
std::optional<int> MirroredRightEdge(const QWidget* label);

}  // namespace myrtavo::ui
