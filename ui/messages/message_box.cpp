#include "ui/messages/message_box.h"

#include <exception>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "core/errors.h"
#include "ui/layout/centring.h"
#include "ui/state/app_state.h"
#include "ui/text/message_text.h"

namespace myrtavo {
namespace {

std::function<void(const ShownMessage&)>& Recorder() {
    return ui::TheAppState().messageRecorder;
}

QStringList*& ShownOnce() {
    return ui::TheAppState().shownOnce;
}

bool Record(MessageKind kind, const QString& title, const QString& text) {
    return RecordMessage({kind, title, text});
}

const QString kApplicationTitle = QStringLiteral("Myrtavo");

}  // namespace

void SetMessageRecorder(std::function<void(const ShownMessage&)> recorder) {
    Recorder() = std::move(recorder);
}

bool RecordMessage(const ShownMessage& message) {
    if (!Recorder()) return false;
    Recorder()(message);
    return true;
}

void InformationBox(const QString& englishTitle, const QString& englishText) {
    const QString title = ui::TranslatedMessage(englishTitle);
    const QString text = ui::TranslatedMessage(englishText);
    if (Record(MessageKind::Information, title, text)) return;
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("InformationBox"));
    ui::KeepCentred(&box);
    box.exec();
}

PlainMessagesOnce::PlainMessagesOnce() : previous_(ShownOnce()) {
    ShownOnce() = &shown_;
}

PlainMessagesOnce::~PlainMessagesOnce() {
    ShownOnce() = previous_;
}

void ShowMessage(const QString& englishText) {
    const QString text = ui::TranslatedMessage(englishText);
    if (QStringList* shownOnce = ShownOnce()) {
        if (shownOnce->contains(text)) return;
        shownOnce->append(text);
    }
    if (Record(MessageKind::Plain, kApplicationTitle, text)) return;
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("PlainMessage"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Long texts wrap at half the screen's width.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.setStyleSheet(
            QStringLiteral("QLabel { max-width: %1px; }").arg(screen->geometry().width() / 2));
    ui::KeepCentred(&box);
    box.exec();
}

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

void ShowErrorReport(const QString& message) {
    const QString text = ErrorReportText(ui::TranslatedMessage(message));
    if (Record(MessageKind::Error, kApplicationTitle, text)) return;
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.exec();
}

}  // namespace myrtavo
