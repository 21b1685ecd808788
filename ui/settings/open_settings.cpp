/*
 * Creates the settings dialog over `owner`, running FormCreate under Guarded; NewSettings returns
 * it unshown, OpenSettings shows it modally and deletes it when closed.
 */
#include "app/messages.h"
#include "ui/common/openers.h"
#include "ui/settings/settings.h"

namespace myrtavo::ui {

QWidget* NewSettings(QWidget* owner) {
    auto* dialog = new TForm4(owner);
    Guarded([dialog] { dialog->FormCreate(); });
    return dialog;
}

void OpenSettings(QWidget* owner) {
    auto* dialog = new TForm4(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Guarded([dialog] { dialog->FormCreate(); });
    dialog->exec();
}

}  // namespace myrtavo::ui
