#include "ui/text/current_format.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/regional_settings.h"
#include "ui/state/app_state.h"

namespace myrtavo::ui {

const TFormatSettings& CurrentFormat() {
    return TheAppState().format;
}

void SetCurrentFormat(const TFormatSettings& settings) {
    TheAppState().format = settings;
}

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        SetCurrentFormat(ReadRegionalSettings());
    return QObject::eventFilter(watched, event);
}

}  // namespace myrtavo::ui
