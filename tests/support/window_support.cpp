#include "tests/support/window_support.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "tests/support/store_text.h"

namespace myrtavo::test {

TempConfig::TempConfig() {
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    hadPrevious_ = previous != nullptr;
    if (hadPrevious_) previous_ = previous;
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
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

void TempConfig::writeStore(const QByteArray& content) const {
    QDir().mkpath(dir_.path() + "/myrtavo");
    QFile file(storeFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write store");
    file.write(content);
}

QByteArray TempConfig::readStore() const {
    QFile file(storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

MessageLog::MessageLog() {
    SetMessageRecorder([this](const ShownMessage& message) { messages.append(message); });
}

MessageLog::~MessageLog() {
    SetMessageRecorder(nullptr);
}

QByteArray DefaultStoreText() {
    return QByteArray::fromStdString(StoreValues::Defaults().FileText());
}

void WhenModalAppears(std::function<void(QWidget* modal)> inspect) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (++*tries > 500) timer->deleteLater();  // ten seconds: give up
            return;
        }
        timer->stop();
        timer->deleteLater();
        inspect(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->accept();
        else
            modal->close();
    });
    timer->start();
}

std::unique_ptr<QDialog> Shown(QWidget* created) {
    std::unique_ptr<QDialog> dialog(qobject_cast<QDialog*>(created));
    dialog->show();
    return dialog;
}

QStringList Texts(QWidget* window, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names) texts << window->findChild<QLineEdit*>(name)->text();
    return texts;
}

void SetText(QWidget* window, const char* name, const QString& text) {
    window->findChild<QLineEdit*>(name)->setText(text);
}

void TypeInto(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void Click(QWidget* window, const char* name) {
    QTest::mouseClick(window->findChild<QWidget*>(name), Qt::LeftButton);
}

QRadioButton* Radio(QWidget* window, const char* name) {
    return window->findChild<QRadioButton*>(name);
}

int LiveWidgets(const char* className) {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->inherits(className)) ++count;
    return count;
}

}  // namespace myrtavo::test
