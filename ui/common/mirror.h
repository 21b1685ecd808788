// Right-to-left windows: the fixed designer geometry mirrored as a whole.
#pragma once

class QWidget;

namespace myrtavo::ui {

// Brings the fixed geometry of `window` to its layout direction: every control placed by
// coordinates (not by a layout) at x with width w in a holder of width W moves to W - x - w when
// the direction changes; a window already laid out for its direction is left alone. Call once
// the window's controls exist, and again after the direction changed.
void FollowLayoutDirection(QWidget* window);

// The window's language now: mirrored for the current direction, figures in the current digits.
void FollowLanguage(QWidget* window);

}  // namespace myrtavo::ui
