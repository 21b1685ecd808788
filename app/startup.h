// Start-up of the window program: style, title, regional settings, the eight windows in order,
// the message loop.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace myrtavo {

// Creates one of the seven windows made at start-up besides the main window.
struct StartupWindow {
    const char* name;
    std::function<QWidget*(QWidget* owner)> create;
};

// The seven in their order: chart, settings, about, lira converter, grade converter, buy, sell.
std::vector<StartupWindow> DialogsCreatedAtStartup();

// Creates each window in order, with no owner; a failure escaping one goes to the default error
// report and the next is still created. The caller owns what is returned (nulls left out).
std::vector<std::unique_ptr<QWidget>> CreateStartupWindows(
    const std::vector<StartupWindow>& windows);

// Reads the regional settings into FormatSettings() again whenever the application is told that
// the locale changed. Install on the application object.
class LocaleWatcher : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The application icon, in all its sizes.
QIcon ApplicationIcon();

// The whole program: what main() runs. Returns the exit code.
int RunApplication(int& argc, char** argv);

// When this environment variable is set (to anything but empty), the program quits right after
// the main window's first show and writes every message it would have shown to standard error
// instead of waiting for OK. A benchmarking aid.
inline constexpr const char* kQuitAfterShowVariable = "MYRTAVO_QUIT_AFTER_SHOW";

}  // namespace myrtavo
