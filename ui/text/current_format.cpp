#include "ui/common/current_format.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/regional_settings.h"

namespace myrtavo::ui {
namespace {

TFormatSettings& Current() {
    static TFormatSettings settings;
    return settings;
}

}  // namespace

const TFormatSettings& CurrentFormat() {
    return Current();
}

void SetCurrentFormat(const TFormatSettings& settings) {
    Current() = settings;
}

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        SetCurrentFormat(ReadRegionalSettings());
    return QObject::eventFilter(watched, event);
}

}  // namespace myrtavo::ui
