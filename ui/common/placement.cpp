/*
 * Keeps one anchor window and places other windows at offsets from the top-left corner of its
 * frame.
 */
#include "ui/common/placement.h"

#include <QPointer>
#include <QWidget>

namespace myrtavo::ui {
namespace {
// A QPointer reads null once the anchor is destroyed, and offsets then count from the point (0,
// 0).
QPointer<QWidget> mainWindow;
}

QWidget* PlacementAnchor() {
    return mainWindow.data();
}

void SetPlacementAnchor(QWidget* window) {
    mainWindow = window;
}

void PlaceFromMainWindow(QWidget* window, int dx, int dy) {
    const QPoint origin = mainWindow ? mainWindow->frameGeometry().topLeft() : QPoint(0, 0);
    window->move(origin.x() + dx, origin.y() + dy);
}

}  // namespace myrtavo::ui
