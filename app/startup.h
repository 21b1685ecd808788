// Start-up of the window program: style, title, regional settings, the eight windows in order,
// the message loop.
#pragma once

#include <QIcon>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/MainWindow.h"
#include "ui/WindowList.h"
#include "ui/chart/startup_chart_check.h"

namespace myrtavo {

// Creates each dialog in order (ui::Dialogs()), with no owner; a failure escaping one goes to the
// default error report and the next is still created. The caller owns what is returned (nulls
// left out).
std::vector<std::unique_ptr<QWidget>> CreateStartupWindows(
    const std::vector<ui::DialogEntry>& windows);

// The windows of a run, released in reverse order: the chart check first, the main window last.
struct ProgramWindows {
    std::unique_ptr<ui::MainWindow> mainWindow;
    std::vector<std::unique_ptr<QWidget>> dialogs;
    std::unique_ptr<ui::StartupChartCheck> chartCheck;
};

// Creates the main window and shows it as soon as it is ready; right after its first drawing,
// each dialog's start-up instance is created in order (CreateStartupWindows), and a second after
// the show the chart check starts in the background: the start waits neither for the network
// nor for windows that it never shows. A plain message that several of them show on creation
// (that of a damaged store) is shown once.
std::unique_ptr<ProgramWindows> ShowProgramWindows();

// The application icon, in all its sizes.
QIcon ApplicationIcon();

// The whole program: what main() runs. Returns the exit code.
int RunApplication(int& argc, char** argv);

// When this environment variable is set (to anything but empty), the program quits right after
// the main window's first show and writes every message it would have shown to standard error
// instead of waiting for OK. A benchmarking aid.
inline constexpr const char* kQuitAfterShowVariable = "MYRTAVO_QUIT_AFTER_SHOW";

}  // namespace myrtavo
