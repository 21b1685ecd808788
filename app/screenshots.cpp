// myrtavo-screenshots OUTPUT_DIR: renders each window, with the program's style and a temporary
// store of the default settings, to OUTPUT_DIR/<name>.png. Messages the windows would show are
// written to standard error instead.
#include <cstdio>
#include <memory>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include "app/messages.h"
#include "app/regional_settings.h"
#include "app/startup.h"
#include "app/style.h"
#include "core/number_text.h"
#include "core/settings_store.h"
#include "ui/main/main.h"

namespace {

// Shows the window and runs pending events once, so it is laid out and painted before grab()
// copies its pixels. It then hides it again, so each picture holds one window. Returns whether the
// PNG was written and reports the result on standard error either way.
bool Save(QWidget* window, const QString& file) {
    window->show();
    QApplication::processEvents();
    const bool saved = window->grab().save(file);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
    window->hide();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    // By the time argc is checked, QApplication has already taken out of argc and argv any Qt
    // options it recognised.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: myrtavo-screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    // mkpath also makes missing parent folders. Its result is not checked, so a folder that cannot
    // be made shows up later as "could not write" lines.
    QDir().mkpath(output);

    QTemporaryDir config;
    // Set before any setting is written, so whatever finds its files through XDG_CONFIG_HOME uses
    // this folder. The folder is deleted when `config` is destroyed at the end of main.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    myrtavo::SetMessageRecorder([](const myrtavo::ShownMessage& message) {
        std::fprintf(stderr, "message: %s: %s\n", qPrintable(message.title), qPrintable(message.text));
    });
    myrtavo::EnsureTahoma();
    myrtavo::ApplyCarbonStyle();
    QApplication::setApplicationDisplayName(QStringLiteral("Myrtavo"));
    // The regional settings are read first, so the defaults saved on the next line use them.
    myrtavo::FormatSettings() = myrtavo::ReadRegionalSettings();
    myrtavo::SaveDefaultData({}, myrtavo::FormatSettings(), [](const std::string& text) {
        std::fprintf(stderr, "message: %s\n", text.c_str());
    });

    // Combined with &=, one failed file makes the exit code 1, but the remaining windows are still
    // rendered.
    bool ok = true;
    std::unique_ptr<myrtavo::ui::TForm3> mainWindow(myrtavo::ui::NewMainWindow());
    ok &= Save(mainWindow.get(), output + QStringLiteral("/main.png"));
    for (const myrtavo::StartupWindow& window : myrtavo::DialogsCreatedAtStartup()) {
        // Created with no parent, so the unique_ptr alone owns it and deletes it at the end of
        // each pass.
        std::unique_ptr<QWidget> instance(window.create(nullptr));
        if (!instance) continue;  // a window this build does not have
        ok &= Save(instance.get(), output + QStringLiteral("/%1.png").arg(QLatin1String(window.name)));
    }
    return ok ? 0 : 1;
}
