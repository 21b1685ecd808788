// Windows centred on the primary screen with their whole frame, title bar included. A window
// manager adds the frame only after the window is shown, and a message box settles its size as
// it shows, so the position is taken again whenever the outer size changes.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace myrtavo::ui {

// Left and top that centre a window of outer size `window` on a screen of size `screen`; the
// division truncates toward zero, so a screen narrower than the window gives a negative left.
QPoint CentredPosition(QSize screen, QSize window);

// Centres `window` now and keeps it centred while its outer size changes (its frame arriving,
// its text laid out). A move by the user leaves the size as it is and is never undone.
void KeepCentred(QWidget* window);

}  // namespace myrtavo::ui
