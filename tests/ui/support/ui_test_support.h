// Shared by the window tests: an isolated settings folder, a record of every message shown, and
// a helper that answers a real modal box.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "app/messages.h"

class QWidget;

namespace myrtavo::test {

// Points XDG_CONFIG_HOME at a fresh temporary folder while alive.
class TempConfig {
  public:
    TempConfig();
    ~TempConfig();
    QString storeFile() const;  // <folder>/myrtavo/settings.reg
    void writeStore(const QByteArray& content) const;
    QByteArray readStore() const;

  private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

// While alive, every message goes to `messages` instead of the screen.
class MessageLog {
  public:
    MessageLog();
    ~MessageLog();
    QList<ShownMessage> messages;
};

// The store file of the six defaults, "." as decimal separator.
QByteArray DefaultStoreText();

// Starts a timer that, once a modal widget is up, hands it to `inspect` and then closes it
// (accept). Call before the code that shows the box; returns at once.
void WhenModalAppears(std::function<void(QWidget* modal)> inspect);

}  // namespace myrtavo::test
