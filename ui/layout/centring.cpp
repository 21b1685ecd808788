#include "ui/layout/centring.h"

#include <chrono>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace myrtavo::ui {
namespace {

void Centre(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(CentredPosition(screen->geometry().size(), window->frameGeometry().size()));
}

// The frame may arrive without any event reaching the window (when the window manager leaves the
// client where it was asked to be), so for a moment after the show the outer size is also looked
// at on a timer.
class Centring : public QObject {
  public:
    explicit Centring(QWidget* window) : QObject(window), window_(window) {
        connect(&watch_, &QTimer::timeout, this, [this] {
            if (--ticksLeft_ <= 0) watch_.stop();
            Follow(false);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::Show) {
            ticksLeft_ = kWatchTicks;
            watch_.start(kWatchInterval);
        }
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
            Follow(type == QEvent::Show);
        return false;
    }

  private:
    static constexpr std::chrono::milliseconds kWatchInterval{50};
    static constexpr int kWatchTicks = 40;  // two seconds

    void Follow(bool always) {
        const QSize outer = window_->frameGeometry().size();
        if (!always && outer == centredFor_) return;
        centredFor_ = outer;
        Centre(window_);
    }

    QWidget* window_;
    QSize centredFor_;
    QTimer watch_;
    int ticksLeft_ = 0;
};

}  // namespace

QPoint CentredPosition(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

void KeepCentred(QWidget* window) {
    Centre(window);
    window->installEventFilter(new Centring(window));
}

}  // namespace myrtavo::ui
