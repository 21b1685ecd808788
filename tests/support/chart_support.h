// Shared by the chart tests: an isolated cache folder, chart images as a server sends them, the
// chart's windows, and counts of the process's threads and sockets.
#pragma once

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "tests/support/qt_http_test_server.h"
#include "ui/PriceChartWindow.h"
#include "ui/chart/ChartProgressDialog.h"

namespace myrtavo::test {

// Points XDG_CACHE_HOME at a fresh temporary folder while alive.
class TempCache {
  public:
    TempCache()
        : previous_(qgetenv("XDG_CACHE_HOME")), had_(qEnvironmentVariableIsSet("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", dir_.path().toLocal8Bit());
    }
    ~TempCache() {
        if (had_)
            qputenv("XDG_CACHE_HOME", previous_);
        else
            qunsetenv("XDG_CACHE_HOME");
    }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool had_;
};

// A PNG of one colour.
inline QByteArray PngBytes(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

template <typename Window>
QList<Window*> TopLevels() {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget)) found.append(window);
    return found;
}

inline ui::PriceChartWindow* ShownChartWindow() {
    for (auto* window : TopLevels<ui::PriceChartWindow>())
        if (window->isVisible()) return window;
    return nullptr;
}

inline ui::ChartProgressDialog* ShownProgressWindow() {
    for (auto* window : TopLevels<ui::ChartProgressDialog>())
        if (window->isVisible()) return window;
    return nullptr;
}

// Starts a timer that, once a modal widget of class `Modal` is up, hands it to `inspect` and
// then accepts it (a box shown from the event loop blocks there until then). Gives up after a
// minute. Returns at once.
template <typename Modal>
void WhenModalOfClassAppears(std::function<void(Modal*)> inspect) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect, tries] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (!modal) {
            if (++*tries > 6000) timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        inspect(modal);
        modal->accept();
    });
    timer->start();
}

// The threads of this process, but for the idle threads of Qt's own thread pool, which end
// only half a minute after their last task.
inline int ThreadCount() {
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task) + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)")
            continue;
        ++count;
    }
    return count;
}

// The open sockets of this process (the test server's included).
inline int SocketCount() {
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot))
        if (QFile::symLinkTarget(fds.filePath(fd)).contains(QLatin1String("socket:"))) ++count;
    return count;
}

}  // namespace myrtavo::test
