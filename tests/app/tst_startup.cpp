// Start-up and the application's own messages: the style, the windows created in order, the
// regional settings, and the three message forms.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "app/startup.h"
#include "core/errors.h"
#include "core/number/number_text.h"
#include "platform/regional_settings.h"
#include "tests/support/window_support.h"
#include "ui/common/current_format.h"
#include "ui/common/guarded.h"
#include "ui/common/message_box.h"
#include "ui/style/carbon_style.h"

using myrtavo::MessageKind;

class TestStartup : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<myrtavo::test::MessageLog> log_;

  private slots:
    void init() { log_ = std::make_unique<myrtavo::test::MessageLog>(); }

    void cleanup() {
        log_.reset();
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window leaked");
    }

    void fullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter gets a full stop") << "Floating point overflow"
                                                   << "Floating point overflow.";
        QTest::newRow("a digit gets a full stop") << "Error 404"
                                                  << "Error 404.";
        QTest::newRow("a slash (just after '.') gets one") << "a/"
                                                           << "a/.";
        QTest::newRow("a letter beyond ASCII gets one") << "déjà vu é"
                                                        << "déjà vu é.";
        QTest::newRow("an apostrophe keeps its end") << "Failed to set data for 'Grade'"
                                                     << "Failed to set data for 'Grade'";
        QTest::newRow("a full stop keeps its end") << "Done."
                                                   << "Done.";
        QTest::newRow("'!' keeps its end") << "Stop!"
                                           << "Stop!";
        QTest::newRow("',' keeps its end") << "a,"
                                           << "a,";
        QTest::newRow("'-' keeps its end") << "a-"
                                           << "a-";
        QTest::newRow("')' keeps its end") << "(a)"
                                           << "(a)";
        QTest::newRow("a space keeps its end") << "a "
                                               << "a ";
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void fullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(myrtavo::ErrorReportText(message), shown);
    }

    void guardedSendsEveryFailureToTheErrorReport() {
        myrtavo::Guarded([] { throw myrtavo::EOverflow("Floating point overflow"); });
        myrtavo::Guarded([] { throw std::runtime_error("plain failure"); });
        myrtavo::Guarded([] { throw myrtavo::ERegistryException(""); });
        QCOMPARE(log_->messages.size(), 3);
        for (const auto& message : log_->messages) {
            QCOMPARE(message.kind, MessageKind::Error);
            QCOMPARE(message.title, QStringLiteral("Myrtavo"));
        }
        QCOMPARE(log_->messages[0].text, QStringLiteral("Floating point overflow."));
        QCOMPARE(log_->messages[1].text, QStringLiteral("plain failure."));
        QCOMPARE(log_->messages[2].text, QString());
    }

    void errorReportIsARealStopBox() {
        myrtavo::SetMessageRecorder(nullptr);
        bool seen = false;
        myrtavo::test::WhenModalAppears([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Myrtavo"));
            QCOMPARE(box->text(), QStringLiteral("'abc' is not a valid floating point value."));
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->buttons().size(), 1);
        });
        myrtavo::ShowErrorReport("'abc' is not a valid floating point value");
        QVERIFY(seen);
    }

    void plainMessageIsARealBoxWithoutIcon() {
        myrtavo::SetMessageRecorder(nullptr);
        bool seen = false;
        myrtavo::test::WhenModalAppears([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("Myrtavo"));
            QCOMPARE(box->text(), QStringLiteral("Failed to set data for 'weightoflira'"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->defaultButton(), box->escapeButton());
            QVERIFY(box->parentWidget() == nullptr);
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            QVERIFY(qAbs(box->frameGeometry().center().x() - screen.center().x()) <= 1);
        });
        myrtavo::ShowMessage("Failed to set data for 'weightoflira'");
        QVERIFY(seen);
    }

    // Runs before the style is applied in the next test: the system's look stays.
    void missingStyleShowsTheErrorWindowAndKeepsTheSystemLook() {
        const QString styleBefore = QApplication::style()->name();
        QVERIFY(!myrtavo::ApplyCarbonStyle(QStringLiteral(":/styles/none.qss")));
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::StyleError);
        QCOMPARE(log_->messages[0].title, QStringLiteral("Error"));
        QCOMPARE(log_->messages[0].text, QStringLiteral("Style 'Carbon' not found"));
        QCOMPARE(qApp->styleSheet(), QString());
        QCOMPARE(QApplication::style()->name(), styleBefore);
    }

    void missingStyleErrorWindowHasOneCloseButton() {
        myrtavo::SetMessageRecorder(nullptr);
        QStringList buttons;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        myrtavo::test::WhenModalAppears([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            icon = box->icon();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
        });
        myrtavo::ApplyCarbonStyle(QStringLiteral("/nonexistent/carbon.qss"));
        QCOMPARE(title, QStringLiteral("Error"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QStringList{"Close"});
    }

    void carbonIsDark() {
        QVERIFY(myrtavo::ApplyCarbonStyle());
        QVERIFY(log_->messages.isEmpty());
        QVERIFY(!qApp->styleSheet().isEmpty());
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 80);
        QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 180);
    }

    void applicationIconHasEverySize() {
        const QList<QSize> sizes = myrtavo::ApplicationIcon().availableSizes();
        for (int size : {16, 24, 32, 48, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

    void dialogsAreCreatedInOrder() {
        QStringList names;
        for (const auto& window : myrtavo::ui::Dialogs()) names << window.name;
        QCOMPARE(names, (QStringList{"TForm1", "TForm4", "TForm5", "TForm6", "TForm7", "TForm8",
                                     "TForm9"}));
    }

    void aFailingCreationIsReportedAndTheNextWindowsAreStillCreated() {
        QStringList calls;
        const auto make = [&calls](const char* name) {
            return [&calls, name](QWidget* owner) -> QWidget* {
                calls << QString::fromLatin1(name) + (owner ? "+owner" : "");
                auto* widget = new QWidget;
                widget->setObjectName(name);
                return widget;
            };
        };
        const std::vector<myrtavo::ui::DialogEntry> windows{
            {"A", "a", make("A")},
            {"B", "b",
             [&calls](QWidget*) -> QWidget* {
                 calls << "B";
                 throw myrtavo::EZeroDivide("Floating point division by zero");
             }},
            {"C", "c", make("C")},
        };
        auto created = myrtavo::CreateStartupWindows(windows);
        QCOMPARE(calls, (QStringList{"A", "B", "C"}));
        QCOMPARE(created.size(), std::size_t(2));
        QCOMPARE(created[0]->objectName(), QStringLiteral("A"));
        QCOMPARE(created[1]->objectName(), QStringLiteral("C"));
        QVERIFY(!created[0]->isVisible() && !created[1]->isVisible());
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, MessageKind::Error);
        QCOMPARE(log_->messages[0].text, QStringLiteral("Floating point division by zero."));
    }

    void localeChangeReadsTheRegionalSettingsAgain() {
        myrtavo::ui::LocaleWatcher watcher;
        qApp->installEventFilter(&watcher);
        myrtavo::ui::SetCurrentFormat(myrtavo::MakeFormatSettings("#", "@"));
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        qApp->removeEventFilter(&watcher);
        const myrtavo::TFormatSettings expected = myrtavo::ReadRegionalSettings();
        QCOMPARE(myrtavo::ui::CurrentFormat().DecimalSeparator, expected.DecimalSeparator);
        QCOMPARE(myrtavo::ui::CurrentFormat().ThousandSeparator, expected.ThousandSeparator);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
