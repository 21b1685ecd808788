/*
 * Centres a window on the primary screen and keeps it centred through an event filter that
 * recentres on each show and each change of the frame's size.
 */
#include "ui/common/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace myrtavo::ui {
namespace {

void Centre(QWidget* window) {
    // With no primary screen the window stays where it is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(CentredPosition(screen->geometry().size(), window->frameGeometry().size()));
}

class Centring : public QObject {
  public:
    explicit Centring(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
        const QSize outer = window_->frameGeometry().size();
        // A move at an unchanged size does not recentre, so a window the user dragged stays put.
        if (type == QEvent::Show || outer != centredFor_) {
            centredFor_ = outer;
            Centre(window_);
        }
        // Returning false lets the window handle every event as usual.
        return false;
    }

  private:
    QWidget* window_;
    QSize centredFor_;
};

}  // namespace

QPoint CentredPosition(QSize screen, QSize window) {
    // For example, a 1920x1080 screen and a 400x300 frame give (760, 390).
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

void KeepCentred(QWidget* window) {
    Centre(window);
    // Parented to the window, the filter is destroyed with it.
    window->installEventFilter(new Centring(window));
}

}  // namespace myrtavo::ui
