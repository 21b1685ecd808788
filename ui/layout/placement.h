// Every dialog places itself at a fixed offset from the main window's current top-left corner.
// Right to left, the offset runs from the top-right corner to the dialog's top-right corner.
#pragma once

class QWidget;

namespace myrtavo::ui {

// The main window (the global Form3); null before it exists.
QWidget* PlacementAnchor();
void SetPlacementAnchor(QWidget* window);

// Moves `window` (outer position) to the main window's outer top-left plus (dx, dy).
void PlaceFromMainWindow(QWidget* window, int dx, int dy);

}  // namespace myrtavo::ui
