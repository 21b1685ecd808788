/*
 * Qt Test hooks for the language tests. initTestCase sets process-wide state once. init gives each
 * test a new settings folder and message log, in the English, "." and "," starting state. cleanup
 * tears these down and then checks that no top-level widget remains.
 */
#include "tests/support/language_test.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "core/number/number_text.h"
#include "ui/layout/follow_language.h"
#include "ui/style/carbon_style.h"
#include "ui/text/current_format.h"

namespace myrtavo::test {

QWidget* LanguageTest::Show(const QString& name) {
    // reset deletes the previous window before the new one is created and shown; at() throws for a
    // name EveryWindow lacks.
    window_.reset(EveryWindow().at(name)());
    window_->show();
    QApplication::processEvents();
    return window_.get();
}

void LanguageTest::WindowRows() {
    QTest::addColumn<QString>("window");
    // Each row is named after its window, so a failing row names the window.
    for (const auto& [name, create] : EveryWindow()) QTest::newRow(qPrintable(name)) << name;
}

void LanguageTest::initTestCase() {
    qputenv("MYRTAVO_CHART_URL", "http://127.0.0.1:9/chart.png");  // a closed port
    EnsureTahoma();
    ApplyCarbonStyle();
}

void LanguageTest::init() {
    config_ = std::make_unique<TempConfig>();
    config_->writeStore(DefaultStoreText());
    log_ = std::make_unique<MessageLog>();
    ui::SetCurrentFormat(MakeFormatSettings(".", ","));
    ui::ApplyLanguage(ui::Language::English, ui::Digits::Arabic);
}

void LanguageTest::cleanup() {
    // The window is deleted first, so the leak check below sees only widgets left behind by other
    // code.
    window_.reset();
    ui::ApplyLanguage(ui::Language::English, ui::Digits::Arabic);
    log_.reset();
    config_.reset();
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window leaked");
}

}  // namespace myrtavo::test
