// The input fields of every window select their whole text when they get the focus, by a click or
// by Tab, so that what the user types replaces it (the "0" a field starts with, "٠" in Arabic,
// included); and Escape leaves the main window open.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/number/number_text.h"
#include "tests/support/window_support.h"
#include "ui/layout/follow_language.h"
#include "ui/style/carbon_style.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

class TestInputs : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;
    std::unique_ptr<test::MessageLog> log_;
    std::unique_ptr<QWidget> window_;

    QWidget* ShowActive(const QString& name) {
        window_.reset(test::EveryWindow().at(name)());
        window_->show();
        window_->activateWindow();
        return QTest::qWaitForWindowActive(window_.get()) ? window_.get() : nullptr;
    }

  private slots:
    void initTestCase() {
        qputenv("MYRTAVO_CHART_URL", "http://127.0.0.1:9/chart.png");  // a closed port
        EnsureTahoma();
        ApplyCarbonStyle();
    }

    void init() {
        ui::SetCurrentFormat(MakeFormatSettings(".", ","));
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
        log_ = std::make_unique<test::MessageLog>();
    }

    void cleanup() {
        window_.reset();
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        log_.reset();
        config_.reset();
        QCOMPARE(test::LeftOverWindows(), QStringList());
    }

    void typingReplacesTheTextOfAFocusedField_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("arabic");
        const std::pair<const char*, const char*> fields[] = {
            {"main", "Edit1"},
            {"lira-converter", "lira_edit"},
            {"grade-converter", "edit1"},
            {"buy-gold", "Edit1"},
            {"sell-gold", "Edit1"},
            {"settings", "Edit1"},
            {"settings", "NisabEdit"},
        };
        for (const bool arabic : {false, true})
            for (const auto& [window, field] : fields)
                QTest::addRow("%s %s, %s", window, field, arabic ? "Arabic" : "English")
                    << window << field << arabic;
    }

    // A click anywhere in the field, or Tab into it, then "100": the field holds 100.
    void typingReplacesTheTextOfAFocusedField() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(bool, arabic);
        ui::ApplyLanguage(arabic ? Language::Arabic : Language::English, Digits::Arabic);
        QWidget* shown = ShowActive(window);
        QVERIFY(shown);
        auto* edit = shown->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        edit->setText(ui::ShownDigits("0"));
        auto* button = shown->findChild<QPushButton*>();
        for (const bool byTab : {false, true}) {
            button->setFocus();
            QVERIFY(!edit->hasFocus());
            if (byTab) {
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_Backtab);
                QVERIFY(!edit->hasFocus());
                QTest::keyClick(shown->focusWidget(), Qt::Key_Tab);
            } else {
                // Where the cursor would land: after the "0", at the end the text is aligned to.
                const QPoint end(arabic ? 4 : edit->width() - 4, edit->height() / 2);
                QTest::mouseClick(edit, Qt::LeftButton, {}, end);
            }
            QApplication::processEvents();
            QVERIFY(edit->hasFocus());
            QCOMPARE(edit->selectedText(), edit->text());
            QTest::keyClicks(edit, "100");
            QCOMPARE(ui::InputText(edit), QStringLiteral("100"));
            edit->setText(ui::ShownDigits("0"));
        }
    }

    // Pressing with the mouse into a field and dragging before the release keeps all selected.
    void aDragOfTheFocusingClickKeepsAllSelected() {
        QWidget* shown = ShowActive("main");
        QVERIFY(shown);
        auto* edit = shown->findChild<QLineEdit*>("Edit1");
        edit->setText("12345");
        shown->findChild<QPushButton*>()->setFocus();
        QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, 5));
        QApplication::processEvents();
        QTest::mouseMove(edit, QPoint(edit->width() - 3, 5));
        QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, 5));
        QApplication::processEvents();
        QCOMPARE(edit->selectedText(), QStringLiteral("12345"));
        // A later click in the focused field places the cursor as usual.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, 5));
        QApplication::processEvents();
        QCOMPARE(edit->selectedText(), QString());
    }

    void escapeLeavesTheMainWindowOpen() {
        QWidget* shown = ShowActive("main");
        QVERIFY(shown);
        QTest::keyClick(shown->focusWidget(), Qt::Key_Escape);
        QTest::keyClick(shown, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(shown->isVisible());
    }
};

QTEST_MAIN(TestInputs)
#include "tst_inputs.moc"
