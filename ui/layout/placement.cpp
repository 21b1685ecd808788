#include "ui/layout/placement.h"

#include <QWidget>

#include <QPointer>

namespace myrtavo::ui {
namespace {

// The main window, which the dialogs place themselves from.
QPointer<QWidget>& MainWindow() {
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

QWidget* PlacementAnchor() {
    return MainWindow().data();
}

void SetPlacementAnchor(QWidget* window) {
    MainWindow() = window;
}

void PlaceFromMainWindow(QWidget* window, int dx, int dy) {
    const QWidget* mainWindow = PlacementAnchor();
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
