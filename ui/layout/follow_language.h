// A window following the interface language: its fixed geometry mirrored for the direction, its
// figures and the digits of its texts redrawn in the current digits, its labels fitted again.
#pragma once

#include "ui/text/language.h"

class QWidget;

namespace myrtavo::ui {

// Marks a control as showing a figure, so that a change of digits redraws it.
void MarkFigure(QWidget* control);
// Marks a field that holds text, not a figure (an address, a path, a note): what it holds is
// never given other digits or separators.
void MarkText(QWidget* field);
// Shows every figure of `window` (the marked controls and the line edits) in the current digits,
// and the digits of its other plain texts (labels, buttons, group titles, drop-down items) too.
// A line edit marked as text, or holding Latin letters, keeps what it holds.
void RedrawFigures(QWidget* window);

// The window's language now: its fonts in the size the language needs, mirrored for the current
// direction, figures in the current digits.
void FollowLanguage(QWidget* window);

// Installs `language` and `digits` (InstallLanguage) and brings every open window to them.
void ApplyLanguage(Language language, Digits digits);

}  // namespace myrtavo::ui
