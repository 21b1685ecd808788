/*
 * Starts the window program. RunApplication sets the names, language, style, icon and regional
 * format, then calls ShowProgramWindows and runs the event loop. ShowProgramWindows shows the main
 * window and hooks an AfterFirstPaint object onto it. That object delays creating the start-up
 * dialogs until the first paint has been handled. The returned ProgramWindows owns every window
 * and lives until exec() returns. A shared PlainMessagesOnce is kept alive only until the dialogs
 * have been created.
 */
#include "app/startup.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <utility>

#include "core/number/number_text.h"
#include "platform/regional_settings.h"
#include "ui/MainWindow.h"
#include "ui/OpenWindow.h"
#include "ui/layout/follow_language.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/style/carbon_style.h"
#include "ui/style/deferred_icon.h"
#include "ui/text/current_format.h"
#include "ui/text/language.h"

namespace myrtavo {

std::vector<std::unique_ptr<QWidget>> CreateStartupWindows(
    const std::vector<ui::DialogEntry>& windows) {
    std::vector<std::unique_ptr<QWidget>> created;
    for (const ui::DialogEntry& window : windows) {
        Guarded([&] {
            // A null from create is skipped. Any other window goes into a unique_ptr at once, so a
            // failure in a later creation leaves it owned.
            if (QWidget* instance = window.create(nullptr)) created.emplace_back(instance);
        });
    }
    return created;
}

namespace {

// Runs `then` once, from the event loop, right after `window` has first drawn.
class AfterFirstPaint : public QObject {
  public:
    // The window is the QObject parent, so this object is deleted along with the window even if it
    // never paints.
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            // std::exchange moves the callback out and leaves then_ empty, so it runs at most
            // once. The zero-delay timer runs it only after the current paint has finished. With
            // parent() as context, the timer drops it if the window is destroyed first.
            QTimer::singleShot(0, parent(), std::exchange(then_, {}));
        }
        // Returning false lets the paint event reach the window as usual.
        return false;
    }

  private:
    std::function<void()> then_;
};

// Pixel sizes; each one names a folder under :/icons/ holding the icon file of that size.
constexpr int kIconSizes[] = {16, 24, 32, 48, 256};

}  // namespace

std::unique_ptr<ProgramWindows> ShowProgramWindows() {
    auto windows = std::make_unique<ProgramWindows>();
    auto once = std::make_shared<PlainMessagesOnce>();
    windows->mainWindow.reset(ui::New<ui::MainWindow>(nullptr));
    windows->mainWindow->show();
    // The raw pointer stays valid for as long as the callback can run. The callback belongs to a
    // child of mainWindow, which this ProgramWindows owns.
    ProgramWindows* shown = windows.get();
    new AfterFirstPaint(windows->mainWindow.get(), [shown, once]() mutable {
        shown->dialogs = CreateStartupWindows(ui::Dialogs());
        // Drops the lambda's share of the PlainMessagesOnce once every dialog has been created.
        once.reset();
    });
    // The check waits a moment, so that the main window draws and settles first.
    windows->chartCheck = std::make_unique<ui::StartupChartCheck>(std::chrono::seconds(1));
    return windows;
}

QIcon ApplicationIcon() {
    return DeferredIcon([] {
        InitResources();
        QIcon icon;
        for (int size : kIconSizes)
            icon.addFile(QStringLiteral(":/icons/%1/myrtavo.png").arg(size), QSize(size, size));
        return icon;
    });
}

int RunApplication(int& argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("myrtavo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.myrtavo.Myrtavo"));
    QApplication application(argc, argv);
    // Any non-empty value counts, for example "0".
    const bool quitAfterShow = !qEnvironmentVariableIsEmpty(kQuitAfterShowVariable);
    if (quitAfterShow) {
        SetMessageRecorder([](const ShownMessage& message) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(message.title), qPrintable(message.text));
        });
    }
    EnsureTahoma();
    // The stored language, or the system's, before the first box or window.
    ui::ApplyLanguage(ui::ChosenLanguage(), ui::ChosenDigits());
    ApplyCarbonStyle();
    // The icon of every window. (No display name: the X11 platform would append it to every
    // title, the boxes' own titles included.)
    QApplication::setWindowIcon(ApplicationIcon());

    ui::SetCurrentFormat(ReadRegionalSettings());
    ui::LocaleWatcher localeWatcher;
    // Installed on the application object, the watcher sees the events of every object in the
    // program. It lives until RunApplication returns.
    application.installEventFilter(&localeWatcher);

    const std::unique_ptr<ProgramWindows> windows = ShowProgramWindows();
    // The quit is queued before exec(), so the loop handles the events already pending and then
    // ends.
    if (quitAfterShow) QTimer::singleShot(0, &application, &QCoreApplication::quit);
    application.exec();
    // Whatever exec() returns, the exit code is 0.
    return 0;
}

}  // namespace myrtavo
