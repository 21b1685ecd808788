// The three ways the program shows a message, behind one door so tests can record or answer
// them: the information box, the plain message and the default error report.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/messages.h"

class QMessageBox;

namespace myrtavo {

// StyleError: the toolkit's window "Style '%s' not found" (titled "Error", one "Close").
enum class MessageKind { Information, Plain, Error, StyleError };

struct ShownMessage {
    MessageKind kind;
    QString title;
    QString text;
};

// Each box takes a message of the core (translated by its id, as TranslatedMessage does) or a text
// already in the interface language (a window's tr(); shown as ShownText shows it).
// An information box: no owner window, the information icon, one OK button.
void InformationBox(const QString& title, const QString& text);
void InformationBox(const Message& title, const Message& text);
// The plain message of a failure: titled "Error", no icon, the text unchanged, OK is default and
// cancel.
void ShowMessage(const QString& text);
void ShowMessage(const Message& message);
// A plain message that tells of no failure, titled with the window it comes from: `title` and
// `text` as they are shown.
void ShowNotice(const QString& title, const QString& text);
// The default error report: titled "Error", the stop icon, the message with a full stop appended
// when its last character sorts after ".".
void ShowErrorReport(const QString& message);
void ShowErrorReport(const Message& message);
// A window that cannot open what it shows (its database): the default error report, `cannotOpen`
// (the window's own sentence, translated) and below it the failure's message.
void ShowCannotOpen(const QString& cannotOpen, const Message& reason);
// The text the default error report shows for a failure's message.
QString ErrorReportText(const QString& message);

// While one is alive, a plain message whose text has been shown already in its lifetime is left
// out. The start-up holds one while it creates its windows, several of which read the store when
// created, so that one fault is reported once.
class PlainMessagesOnce {
  public:
    PlainMessagesOnce();
    ~PlainMessagesOnce();
    PlainMessagesOnce(const PlainMessagesOnce&) = delete;
    PlainMessagesOnce& operator=(const PlainMessagesOnce&) = delete;

  private:
    QStringList* previous_;
    QStringList shown_;
};

// The least width of a window whose title bar shows `title` whole, the frame's icon and buttons
// included.
int TitleWidth(const QString& title);
// Widens `box` to at least TitleWidth of its title.
void KeepTitleWhole(QMessageBox* box);

// Tests: while a recorder is set, every message goes to it instead of the screen.
void SetMessageRecorder(std::function<void(const ShownMessage&)> recorder);
// Hands `message` to the recorder; false (and nothing done) when none is set.
bool RecordMessage(const ShownMessage& message);

}  // namespace myrtavo
