#include "ui/common/placement.h"

#include <QPointer>
#include <QWidget>

namespace myrtavo::ui {
namespace {
QPointer<QWidget> mainWindow;
}

QWidget* MainWindow() {
    return mainWindow.data();
}

void SetMainWindow(QWidget* window) {
    mainWindow = window;
}

void PlaceFromMainWindow(QWidget* window, int dx, int dy) {
    const QPoint origin = mainWindow ? mainWindow->frameGeometry().topLeft() : QPoint(0, 0);
    window->move(origin.x() + dx, origin.y() + dy);
}

}  // namespace myrtavo::ui
