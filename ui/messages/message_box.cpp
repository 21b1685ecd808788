#include "ui/messages/message_box.h"

#include <exception>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include "core/errors.h"
#include "ui/layout/centring.h"
#include "ui/text/language.h"
#include "ui/text/message_text.h"

namespace myrtavo {
namespace {

// In tests, where every message goes instead of the screen.
std::function<void(const ShownMessage&)>& Recorder() {
    static std::function<void(const ShownMessage&)> recorder;
    return recorder;
}

// The texts shown while a PlainMessagesOnce is alive (null when none is).
QStringList*& ShownOnce() {
    static QStringList* shown = nullptr;
    return shown;
}

bool Record(MessageKind kind, const QString& title, const QString& text) {
    return RecordMessage({kind, title, text});
}

// The title of the error report and of a plain message of a failure: the program's name in
// English, as it always was; in Arabic what happened (the Latin name alone would say nothing of
// it there).
QString ErrorTitle() {
    if (ui::CurrentLanguage() != ui::Language::Arabic) return QStringLiteral("Myrtavo");
    return QCoreApplication::translate("Message", "Error");
}

}  // namespace

int TitleWidth(const QString& title) {
    // Window managers draw titles in their own font, mostly bold and often a little larger than
    // the windows' text; the frame's icon and buttons take about five title bar heights.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (font.pixelSize() < 12 && font.pointSizeF() * 96 / 72 < 12) font.setPixelSize(12);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) * 5 / 4 + 5 * (metrics.height() + 8);
}

void KeepTitleWhole(QMessageBox* box) {
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int width = TitleWidth(box->windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void SetMessageRecorder(std::function<void(const ShownMessage&)> recorder) {
    Recorder() = std::move(recorder);
}

bool RecordMessage(const ShownMessage& message) {
    if (!Recorder()) return false;
    Recorder()(message);
    return true;
}

namespace {

void ShowInformationBox(const QString& title, const QString& text) {
    if (Record(MessageKind::Information, title, text)) return;
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("InformationBox"));
    KeepTitleWhole(&box);
    ui::KeepCentred(&box);
    box.exec();
}

void ShowPlainMessage(const QString& title, const QString& text) {
    if (QStringList* shownOnce = ShownOnce()) {
        if (shownOnce->contains(text)) return;
        shownOnce->append(text);
    }
    if (Record(MessageKind::Plain, title, text)) return;
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("PlainMessage"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Long texts wrap at half the screen's width.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        box.setStyleSheet(
            QStringLiteral("QLabel { max-width: %1px; }").arg(screen->geometry().width() / 2));
    KeepTitleWhole(&box);
    ui::KeepCentred(&box);
    box.exec();
}

void ShowErrorReportText(const QString& text) {
    if (Record(MessageKind::Error, ErrorTitle(), text)) return;
    QMessageBox box(QMessageBox::Critical, ErrorTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorReport"));
    KeepTitleWhole(&box);
    // Centred on the screen like every other box, its frame included.
    ui::KeepCentred(&box);
    box.exec();
}

}  // namespace

void InformationBox(const QString& title, const QString& text) {
    ShowInformationBox(ui::ShownText(title), ui::ShownText(text));
}

void InformationBox(const Message& title, const Message& text) {
    ShowInformationBox(ui::TranslatedMessage(title), ui::TranslatedMessage(text));
}

PlainMessagesOnce::PlainMessagesOnce() : previous_(ShownOnce()) {
    ShownOnce() = &shown_;
}

PlainMessagesOnce::~PlainMessagesOnce() {
    ShownOnce() = previous_;
}

void ShowMessage(const QString& text) {
    ShowPlainMessage(ErrorTitle(), ui::ShownText(text));
}

void ShowMessage(const Message& message) {
    ShowPlainMessage(ErrorTitle(), ui::TranslatedMessage(message));
}

void ShowNotice(const QString& title, const QString& text) {
    ShowPlainMessage(title, text);
}

QString ErrorReportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

void ShowErrorReport(const QString& message) {
    ShowErrorReportText(ErrorReportText(ui::ShownText(message)));
}

void ShowErrorReport(const Message& message) {
    ShowErrorReportText(ErrorReportText(ui::TranslatedMessage(message)));
}

void ShowCannotOpen(const QString& cannotOpen, const Message& reason) {
    ShowErrorReportText(ErrorReportText(ui::ShownText(cannotOpen) + QStringLiteral("\n\n") +
                                        ui::TranslatedMessage(reason)));
}

}  // namespace myrtavo
