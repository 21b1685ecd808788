// The windows' font: Tahoma at the pixel size each window and control was designed with. Arabic
// letters drawn below 13 pixels lose marks a reader needs (the hamza of لأ, the third dot of ث),
// so in the Arabic interface no text is drawn smaller than that.
#pragma once

#include <QFont>

class QWidget;

namespace myrtavo::ui {

// The smallest pixel size of the Arabic interface's text.
constexpr int kArabicMinimumPixelSize = 13;
// The pixel size of the whole program's text where no window sets its own.
constexpr int kDesignedPixelSize = 11;

// The pixel size a text designed at `designed` pixels is drawn at in the interface language now.
int ShownPixelSize(int designed);
// How much larger than designed the interface language draws the windows: their text's shown
// size over its designed size (13/11 in Arabic, else 1). The fixed windows grow by as much.
double InterfaceScale();
// Tahoma at ShownPixelSize(designed).
QFont TahomaFont(int designed);

// Gives `widget` Tahoma at the designed `pixelSize`, in the size the language needs; the design
// is kept on the widget, so that a change of language sizes it again (FollowDesignedFonts).
void SetTahoma(QWidget* widget, int pixelSize);
// The program's font (the boxes', the menus', any window's without a design of its own) in the
// size the language needs now.
void FollowApplicationFont();
// Every designed font of `window`, and the fonts its controls take from them, in the size the
// language needs now.
void FollowDesignedFonts(QWidget* window);

}  // namespace myrtavo::ui
