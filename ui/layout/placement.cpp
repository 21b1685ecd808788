#include "ui/common/placement.h"

#include <QPointer>
#include <QWidget>

namespace myrtavo::ui {
namespace {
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
    if (window->isRightToLeft() && mainWindow) {
        // Mirrored: the same offset from the main window's right edge to the window's.
        const int right = mainWindow->frameGeometry().x() + mainWindow->frameGeometry().width();
        window->move(right - dx - window->frameGeometry().width(), origin.y() + dy);
        return;
    }
    window->move(origin.x() + dx, origin.y() + dy);
}

}  // namespace myrtavo::ui
