// The texts of the core's failures and boxes in the interface language. The core writes them in
// English; each known text (or text pattern) has a translation in the "Message" context, and any
// other text is shown as it is.
#pragma once

#include <QString>

namespace myrtavo::ui {

QString TranslatedMessage(const QString& text);

}  // namespace myrtavo::ui
