/*
 * Test helpers for the Qt window tests. They point the XDG config and data folders at temporary
 * folders while alive, send shown messages to a list, and poll with timers for a modal box so they
 * can inspect, answer or record it. They also reach named child widgets and check for left-over
 * windows and clipped texts. TempConfig and TempData save the previous environment value when
 * built and put it back or unset it when destroyed. The modal helpers must be called before the
 * code that opens the box, because their timers fire inside the box's own event loop.
 */
#include "tests/support/window_support.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "tests/support/store_values.h"
#include "ui/AboutDialog.h"
#include "ui/BuyGoldDialog.h"
#include "ui/GradeConverterDialog.h"
#include "ui/LiraConverterDialog.h"
#include "ui/MainWindow.h"
#include "ui/OpenWindow.h"
#include "ui/PriceChartWindow.h"
#include "ui/SellGoldDialog.h"
#include "ui/SettingsDialog.h"

namespace myrtavo::test {

// The old value is read before qputenv replaces it. hadPrevious_ tells an unset variable apart
// from one that holds an empty value, so the destructor can unset it instead of setting it to "".
TempConfig::TempConfig() {
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    hadPrevious_ = previous != nullptr;
    if (hadPrevious_) previous_ = previous;
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
}

TempData::TempData() {
    const char* previous = std::getenv("XDG_DATA_HOME");
    hadPrevious_ = previous != nullptr;
    if (hadPrevious_) previous_ = previous;
    qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit());
}

TempData::~TempData() {
    if (hadPrevious_)
        qputenv("XDG_DATA_HOME", previous_);
    else
        qunsetenv("XDG_DATA_HOME");
}

// Only the path is built here; nothing creates the myrtavo folder or the file.
QString TempData::databaseFile() const {
    return dir_.path() + QStringLiteral("/myrtavo/myrtavo.db");
}

TempConfig::~TempConfig() {
    if (hadPrevious_)
        qputenv("XDG_CONFIG_HOME", previous_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TempConfig::storeFile() const {
    return dir_.path() + "/myrtavo/settings.reg";
}

// The myrtavo subfolder is made first, since opening the QFile does not create missing folders; a
// file that cannot be opened stops the run with qFatal.
void TempConfig::writeStore(const QByteArray& content) const {
    QDir().mkpath(dir_.path() + "/myrtavo");
    QFile file(storeFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write store");
    file.write(content);
}

// A missing or unreadable file gives an empty array, the same as an empty file.
QByteArray TempConfig::readStore() const {
    QFile file(storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The recorder captures this, which is why the destructor clears it before the log goes away.
MessageLog::MessageLog() {
    SetMessageRecorder([this](const ShownMessage& message) { messages.append(message); });
}

MessageLog::~MessageLog() {
    SetMessageRecorder(nullptr);
}

QByteArray DefaultStoreText() {
    return QByteArray::fromStdString(StoreValues::Defaults().FileText());
}

QByteArray DefaultStoreTextWith(const QByteArray& extraLines) {
    return DefaultStoreText() + extraLines;
}

// Every 20 ms the timer checks for an active modal widget. tries is shared so that every run of
// the lambda counts the same empty polls; 500 polls at 20 ms is the limit.
void WhenModalAppears(std::function<void(QWidget* modal)> inspect) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            // On giving up, the timer is deleted without inspect ever being called.
            if (++*tries > 500) timer->deleteLater();  // ten seconds: give up
            return;
        }
        timer->stop();
        timer->deleteLater();
        inspect(modal);
        // A dialog is accepted so that its exec() returns Accepted; any other modal widget is just
        // closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
        else
            modal->close();
    });
    timer->start();
}

// Only a QMessageBox counts, so other modal widgets are skipped. The timer keeps polling until a
// box appears, and answer must be one of that box's buttons.
void AnswerNextBox(QMessageBox::StandardButton answer) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer->stop();
        timer->deleteLater();
        box->button(answer)->click();
    });
    timer->start();
}

// box is captured by reference. A modal widget that is not a message box is closed without being
// recorded, and seen stays false.
void RecordNextBox(SeenBox& box) {
    WhenModalAppears([&box](QWidget* modal) {
        auto* messageBox = qobject_cast<QMessageBox*>(modal);
        if (!messageBox) return;
        box.seen = true;
        box.title = messageBox->windowTitle();
        box.text = messageBox->text();
        box.icon = messageBox->icon();
        for (QAbstractButton* button : messageBox->buttons()) box.buttons << button->text();
        box.hasOwner = messageBox->parentWidget() != nullptr;
        // The null check keeps a box with neither a default nor an escape button from counting as
        // true.
        box.defaultIsEscape = messageBox->defaultButton() != nullptr &&
                              messageBox->defaultButton() == messageBox->escapeButton();
        box.centre = messageBox->frameGeometry().center();
    });
}

QStringList LeftOverWindows() {
    // Widgets already scheduled with deleteLater are deleted first, so only windows that are
    // really still alive are listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << QStringLiteral("%1 '%2'").arg(
            QString::fromLatin1(window->metaObject()->className()), window->objectName());
    return windows;
}

// created must be a QDialog; ownership passes to the returned pointer.
std::unique_ptr<QDialog> Shown(QWidget* created) {
    std::unique_ptr<QDialog> dialog(qobject_cast<QDialog*>(created));
    dialog->show();
    return dialog;
}

QStringList Texts(QWidget* window, const QStringList& names) {
    QStringList texts;
    // Each name must be that of a QLineEdit child of window.
    for (const QString& name : names) texts << window->findChild<QLineEdit*>(name)->text();
    return texts;
}

void SetText(QWidget* window, const char* name, const QString& text) {
    window->findChild<QLineEdit*>(name)->setText(text);
}

void TypeInto(QLineEdit* edit, const QString& text) {
    // Ctrl+A selects everything first, so the typed keys replace the text instead of adding to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// Each character goes as a press and release event with Key_unknown and the character as its text,
// so the edit can take it from its text alone.
void TypeCharacters(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

void Click(QWidget* window, const char* name) {
    QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton);
}

QRadioButton* Radio(QWidget* window, const char* name) {
    return window->findChild<QRadioButton*>(name);
}

int LiveWidgets(const char* className) {
    int count = 0;
    // inherits() follows the meta-object chain, so the name must be the class name as Qt records
    // it, with its namespace.
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->inherits(className)) ++count;
    return count;
}

const std::map<QString, std::function<QWidget*()>>& EveryWindow() {
    // Built on the first call. Each lambda makes a new window on every call, and the caller takes
    // ownership of it.
    static const std::map<QString, std::function<QWidget*()>> windows = {
        {"main", []() -> QWidget* { return ui::New<ui::MainWindow>(nullptr); }},
        {"gold-price", []() -> QWidget* { return ui::New<ui::PriceChartWindow>(nullptr); }},
        {"settings", []() -> QWidget* { return ui::New<ui::SettingsDialog>(nullptr); }},
        {"about", []() -> QWidget* { return ui::New<ui::AboutDialog>(nullptr); }},
        {"lira-converter", []() -> QWidget* { return ui::New<ui::LiraConverterDialog>(nullptr); }},
        {"grade-converter",
         []() -> QWidget* { return ui::New<ui::GradeConverterDialog>(nullptr); }},
        {"buy-gold", []() -> QWidget* { return ui::New<ui::BuyGoldDialog>(nullptr); }},
        {"sell-gold", []() -> QWidget* { return ui::New<ui::SellGoldDialog>(nullptr); }},
    };
    return windows;
}

QList<QLabel*> TextLabels(QWidget* window) {
    QList<QLabel*> labels;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->wordWrap() && !label->text().isEmpty()) labels << label;
    return labels;
}

QString ClippedLabels(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : TextLabels(window)) {
        // A label whose tooltip is its whole text is skipped, since that label is meant to be cut.
        if (label->toolTip() == label->text()) continue;
        const QSize hint = label->sizeHint();
        // A label is listed when either side is smaller than its sizeHint; for example, a width of
        // 76 against a hint of 81 is listed.
        if (label->width() < hint.width() || label->height() < hint.height())
            clipped << QStringLiteral("%1 '%2' %3x%4 needs %5x%6")
                           .arg(label->objectName(), label->text())
                           .arg(label->width())
                           .arg(label->height())
                           .arg(hint.width())
                           .arg(hint.height());
    }
    return clipped.join(QStringLiteral("; "));
}

QString ClippedTexts(QWidget* window) {
    QStringList clipped;
    if (const QString labels = ClippedLabels(window); !labels.isEmpty()) clipped << labels;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Buttons that are hidden or have no text are skipped.
        if (button->text().isEmpty() || !button->isVisible()) continue;
        // A button is listed when it is narrower than the width of its text in its own font; no
        // room for padding or an icon is added.
        if (button->width() < button->fontMetrics().horizontalAdvance(button->text()))
            clipped << QStringLiteral("%1 '%2' %3 wide")
                           .arg(button->objectName(), button->text())
                           .arg(button->width());
    }
    return clipped.join(QStringLiteral("; "));
}

}  // namespace myrtavo::test
