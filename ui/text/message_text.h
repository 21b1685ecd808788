// The texts of the core's failures and boxes in the interface language. The core writes them in
// English; each known text (or text pattern) has a translation in the "Message" context, and any
// other text is shown as it is.
#pragma once

#include <QString>

namespace myrtavo::ui {

QString TranslatedMessage(const QString& text);

// `part` (a name, an address, a version) as it is inserted into a text of the interface: in
// Arabic, isolated (U+2068 ... U+2069) so that it reads in its own order; otherwise unchanged.
QString Inserted(const QString& part);

}  // namespace myrtavo::ui
