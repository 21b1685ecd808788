// The separators the windows read and write numbers with: the user's regional settings, read at
// start-up and again whenever the application hears that they changed.
#pragma once

#include <QObject>

#include "core/number/number_text.h"

namespace myrtavo::ui {

const TFormatSettings& CurrentFormat();
void SetCurrentFormat(const TFormatSettings& settings);

// Reads the regional settings into CurrentFormat() again whenever the application is told that
// the locale changed. Install on the application object.
class LocaleWatcher : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace myrtavo::ui
