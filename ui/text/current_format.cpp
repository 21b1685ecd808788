/*
 * Keeps one process-wide set of number separators behind CurrentFormat and SetCurrentFormat.
 * LocaleWatcher refreshes it from the regional settings only when the application object itself
 * receives a locale change event; it then passes every event on unchanged.
 */
#include "ui/text/current_format.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/regional_settings.h"

namespace myrtavo::ui {
namespace {

// The separators numbers are read and written with.
TFormatSettings& Format() {
    static TFormatSettings format;
    return format;
}

}  // namespace

const TFormatSettings& CurrentFormat() {
    return Format();
}

void SetCurrentFormat(const TFormatSettings& settings) {
    Format() = settings;
}

bool LocaleWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        SetCurrentFormat(ReadRegionalSettings());
    return QObject::eventFilter(watched, event);
}

}  // namespace myrtavo::ui
