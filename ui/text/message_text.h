// The texts of the core's failures and boxes in the interface language. The core hands them over
// by identity (core/messages.h): each id's English template is the source text of its
// translation in the "Message" context, and its arguments are inserted into the translation.
#pragma once

#include <QString>

#include "core/messages.h"

namespace myrtavo::ui {

// A message of the core: its id's translation with its arguments inserted (isolated in Arabic,
// figures in the digits shown, what the user typed as typed); a plain text (id Text) as ShownText
// shows it.
QString TranslatedMessage(const Message& message);
// A text already in the interface language (a window's tr(), a plain text) as a box shows it: in
// Arabic its Latin runs isolated, its lines marked right to left and its numbers in the digits
// shown; otherwise as it is.
QString ShownText(const QString& translated);
// The translation of an id's template, %1, %2, ... still in it (its English template when the
// interface is English or the translation is missing).
QString TranslatedTemplate(MessageId id);

// `part` (a name, an address, a version) as it is inserted into a text of the interface: in
// Arabic, isolated (U+2068 ... U+2069) so that it reads in its own order; otherwise unchanged.
QString Inserted(const QString& part);

}  // namespace myrtavo::ui
