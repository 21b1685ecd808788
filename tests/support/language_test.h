// The base of the Qt Test programs of the interface's language and digits. Before any test: the
// chart asked for at a closed port, the program's font and style. Each test starts from a fresh
// settings folder holding the defaults, every message recorded instead of shown, "." and "," as
// the regional separators and the English interface with Arabic-Indic digits; it ends with its
// window closed, in English again, and fails when a window is left open.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "tests/support/window_support.h"
#include "ui/text/language.h"

Q_DECLARE_METATYPE(myrtavo::ui::Language)
Q_DECLARE_METATYPE(myrtavo::ui::Digits)

class QWidget;

namespace myrtavo::test {

class LanguageTest : public QObject {
    Q_OBJECT

  protected:
    // Closes the window shown before and shows this one of EveryWindow, its pending events run.
    QWidget* Show(const QString& name);

    // A row per window of EveryWindow, in the column "window".
    static void WindowRows();

    std::unique_ptr<TempConfig> config_;
    std::unique_ptr<MessageLog> log_;
    std::unique_ptr<QWidget> window_;

  private slots:
    void initTestCase();
    void init();
    void cleanup();
};

}  // namespace myrtavo::test
