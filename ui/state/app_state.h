// Everything the window layer keeps for the whole process, in one place. Each part is read and
// changed through the functions of the module named beside it; nothing else touches it.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "core/number/number_text.h"

class QTranslator;

namespace myrtavo {
struct ShownMessage;
}

namespace myrtavo::ui {

// The interface language, and the digits its figures are shown with.
enum class Language { English, Arabic };
enum class Digits { Arabic, Western };

struct AppState {
    // ui/text/language: the language and digits in use, and the translations installed for them.
    Language language = Language::English;
    Digits digits = Digits::Arabic;
    QTranslator* programTranslation = nullptr;
    QTranslator* qtTranslation = nullptr;
    // What follows each change of the language or the digits (FollowInterface), while its
    // owner lives.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> interfaceFollowers;

    // ui/text/digits: the texts last read from input fields in the Arabic interface, each with
    // the text as typed (read, typed), newest last.
    std::vector<std::pair<QString, QString>> typedInputs;

    // ui/text/current_format: the separators numbers are read and written with.
    TFormatSettings format;

    // ui/text/clock: the time the windows see; empty means the system clock.
    std::function<QDateTime()> clock;

    // ui/layout/placement: the main window, which the dialogs place themselves from.
    QPointer<QWidget> mainWindow;

    // ui/messages/message_box: in tests, where every message goes instead of the screen; and the
    // texts shown while a PlainMessagesOnce is alive (null when none is).
    std::function<void(const ShownMessage&)> messageRecorder;
    QStringList* shownOnce = nullptr;
};

// The one instance, made on first use.
AppState& TheAppState();

}  // namespace myrtavo::ui
