#include "app/startup.h"

#include <cstdio>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include "app/messages.h"
#include "app/regional_settings.h"
#include "app/style.h"
#include "core/number_text.h"
#include "ui/common/openers.h"
#include "ui/main/main.h"

namespace myrtavo {

std::vector<StartupWindow> DialogsCreatedAtStartup() {
    return {
        {"TForm1", ui::NewGoldPrice},     {"TForm4", ui::NewSettings},
        {"TForm5", ui::NewAbout},         {"TForm6", ui::NewLiraConverter},
        {"TForm7", ui::NewGradeConverter}, {"TForm8", ui::NewBuyGold},
        {"TForm9", ui::NewSellGold},
    };
}

std::vector<std::unique_ptr<QWidget>> CreateStartupWindows(const std::vector<StartupWindow>& windows) {
    std::vector<std::unique_ptr<QWidget>> created;
    for (const StartupWindow& window : windows) {
        Guarded([&] {
            if (QWidget* instance = window.create(nullptr)) created.emplace_back(instance);
        });
    }
    return created;
}

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        FormatSettings() = ReadRegionalSettings();
    return QObject::eventFilter(watched, event);
}

QIcon ApplicationIcon() {
    InitResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/%1/myrtavo.png").arg(size), QSize(size, size));
    return icon;
}

int RunApplication(int& argc, char** argv) {
    QApplication::setApplicationName(QStringLiteral("myrtavo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.myrtavo.Myrtavo"));
    QApplication application(argc, argv);
    const bool quitAfterShow = !qEnvironmentVariableIsEmpty(kQuitAfterShowVariable);
    if (quitAfterShow) {
        SetMessageRecorder([](const ShownMessage& message) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(message.title), qPrintable(message.text));
        });
    }
    EnsureTahoma();
    ApplyCarbonStyle();
    QApplication::setApplicationDisplayName(QStringLiteral("Myrtavo"));
    QApplication::setWindowIcon(ApplicationIcon());

    FormatSettings() = ReadRegionalSettings();
    LocaleWatcher localeWatcher;
    application.installEventFilter(&localeWatcher);

    std::unique_ptr<ui::TForm3> mainWindow(ui::NewMainWindow());
    std::vector<std::unique_ptr<QWidget>> dialogs = CreateStartupWindows(DialogsCreatedAtStartup());

    mainWindow->show();
    if (quitAfterShow) QTimer::singleShot(0, &application, &QCoreApplication::quit);
    application.exec();

    dialogs.clear();
    mainWindow.reset();
    return 0;
}

}  // namespace myrtavo
