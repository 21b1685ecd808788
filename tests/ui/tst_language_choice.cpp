// The language and digits chosen: from the system's language tags, from the stored settings (what
// does not read there follows the system, or Arabic-Indic digits), and stored when chosen; the
// main window's menus switch both in place and open from the keyboard in either language.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <optional>

#include "tests/support/language_test.h"
#include "ui/MainWindow.h"
#include "ui/layout/follow_language.h"
#include "ui/text/digits.h"
#include "ui/text/language.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

// Registers the optional type with Qt's meta-type system, which QTest::addColumn and QFETCH need
// for the stored column.
Q_DECLARE_METATYPE(std::optional<ui::Language>)

class TestLanguageChoice : public test::LanguageTest {
    Q_OBJECT

  private slots:
    // Rows cover tag order ("ar-SA" after "fr-FR" still gives Arabic) and both separators.
    // "arn-CL" shows the test is on the whole language subtag rather than a prefix of "ar". With
    // no tags at all, the result is English.
    void languageOfTags_data() {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<Language>("language");
        QTest::newRow("Iraqi Arabic") << QStringList{"ar-IQ"} << Language::Arabic;
        QTest::newRow("Arabic alone") << QStringList{"ar"} << Language::Arabic;
        QTest::newRow("underscore form") << QStringList{"ar_IQ"} << Language::Arabic;
        QTest::newRow("Arabic after French") << QStringList{"fr-FR", "ar-SA"} << Language::Arabic;
        QTest::newRow("English") << QStringList{"en-US", "en"} << Language::English;
        QTest::newRow("Mapudungun is not Arabic") << QStringList{"arn-CL"} << Language::English;
        QTest::newRow("no tags") << QStringList{} << Language::English;
    }
    void languageOfTags() {
        QFETCH(QStringList, tags);
        QFETCH(Language, language);
        QCOMPARE(ui::LanguageOfTags(tags), language);
    }

    // Each row is one store line of the form "name"=value. Only a quoted, lower-case "ar" or "en"
    // reads as a language. A dword, hex bytes, another code, an extra suffix or upper case all
    // read as nothing stored.
    void storedLanguage_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<std::optional<Language>>("stored");
        QTest::newRow("Arabic") << QByteArray("\"Language\"=\"ar\"\n")
                                << std::optional(Language::Arabic);
        QTest::newRow("English") << QByteArray("\"Language\"=\"en\"\n")
                                 << std::optional(Language::English);
        QTest::newRow("absent") << QByteArray() << std::optional<Language>();
        QTest::newRow("French") << QByteArray("\"Language\"=\"fr\"\n") << std::optional<Language>();
        QTest::newRow("a DWORD") << QByteArray("\"Language\"=dword:00000001\n")
                                 << std::optional<Language>();
        QTest::newRow("junk text")
            << QByteArray("\"Language\"=\"ar-IQ!\"\n") << std::optional<Language>();
        QTest::newRow("binary") << QByteArray("\"Language\"=hex:61,72\n")
                                << std::optional<Language>();
        QTest::newRow("upper case")
            << QByteArray("\"Language\"=\"AR\"\n") << std::optional<Language>();
    }
    void storedLanguage() {
        QFETCH(QByteArray, line);
        QFETCH(std::optional<Language>, stored);
        // An empty line leaves the default store as it is, which is how the "absent" row stores no
        // language.
        config_->writeStore(test::DefaultStoreTextWith(line));
        QCOMPARE(ui::StoredLanguage(), stored);
        // Whenever nothing readable is stored, the choice falls back to the system language, so
        // the two calls agree on every row.
        QCOMPARE(ui::ChosenLanguage(), stored.value_or(ui::SystemLanguage()));
        // Opening the main window with it shows no box.
        Show("main");
        // Unreadable stored values must not be reported either: the message log stays empty for
        // every row.
        QCOMPARE(log_->messages.size(), 0);
    }

    // Arabic-Indic is the default in every case that does not read as a known word: an absent
    // line, an unknown word, or a dword.
    void storedDigits_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Digits>("chosen");
        QTest::newRow("Arabic") << QByteArray("\"Digits\"=\"arabic\"\n") << Digits::Arabic;
        QTest::newRow("Western") << QByteArray("\"Digits\"=\"western\"\n") << Digits::Western;
        QTest::newRow("absent is Arabic") << QByteArray() << Digits::Arabic;
        QTest::newRow("unknown is Arabic")
            << QByteArray("\"Digits\"=\"roman\"\n") << Digits::Arabic;
        QTest::newRow("a DWORD is Arabic")
            << QByteArray("\"Digits\"=dword:00000000\n") << Digits::Arabic;
    }
    void storedDigits() {
        QFETCH(QByteArray, line);
        QFETCH(Digits, chosen);
        config_->writeStore(test::DefaultStoreTextWith(line));
        QCOMPARE(ui::ChosenDigits(), chosen);
    }

    // The store is read back right after the calls, so each choice must be written at once, not
    // held until exit.
    void choicesAreStored() {
        ui::StoreLanguage(Language::Arabic);
        ui::StoreDigits(Digits::Western);
        const QByteArray store = config_->readStore();
        QVERIFY(store.contains("\"Language\"=\"ar\""));
        QVERIFY(store.contains("\"Digits\"=\"western\""));
        ui::StoreLanguage(Language::English);
        QVERIFY(config_->readStore().contains("\"Language\"=\"en\""));
    }

    // The menu switches the main window in place, keeping the amount and the results.
    void switchingKeepsTypedTextAndResults() {
        auto* main = static_cast<ui::MainWindow*>(Show("main"));
        auto* button = main->findChild<QPushButton*>("Button2");
        // Saved before switching, both to work out the mirrored position and to check that
        // switching back restores it exactly.
        const QRect englishButton = button->geometry();
        // An amount is typed and calculated first, so both the typed text and a result exist to be
        // carried through the switches.
        test::TypeCharacters(main->findChild<QLineEdit*>("Edit1"), "100");
        test::Click(main, "Button2");
        // Triggering the menu's action runs the same path as choosing the item, without opening
        // the menu.
        main->findChild<QAction*>("LanguageArabic")->trigger();
        QApplication::processEvents();
        // The labels whose texts changed are fitted when their holders lay out again.
        QApplication::processEvents();
        QCOMPARE(button->text(), QString("احسب"));
        QCOMPARE(main->layoutDirection(), Qt::RightToLeft);
        // Mirrored in the client area, which grows with the Arabic text (13 pixels for 11).
        QCOMPARE(button->x(), button->parentWidget()->width() -
                                  qRound((englishButton.x() + englishButton.width()) * 13.0 / 11));
        // The kept texts are rewritten in the chosen digits. Edit2 shows the Arabic decimal
        // separator U+066B between 2 and 5.
        QCOMPARE(main->findChild<QLineEdit*>("Edit1")->text(), QString("١٠٠"));
        QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), QString("٢٫٥"));
        QVERIFY(config_->readStore().contains("\"Language\"=\"ar\""));
        QCOMPARE(test::ClippedTexts(main), QString());

        // No events are processed before the check, so the digit switch must rewrite Edit2 during
        // the trigger itself.
        main->findChild<QAction*>("DigitsWestern")->trigger();
        QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), QString("2.5"));
        QVERIFY(config_->readStore().contains("\"Digits\"=\"western\""));

        main->findChild<QAction*>("LanguageEnglish")->trigger();
        QApplication::processEvents();
        QCOMPARE(button->text(), QString("Calculate"));
        // Back in English, the geometry must match exactly, so mirroring and scaling are undone
        // without rounding drift.
        QCOMPARE(button->geometry(), englishButton);
        QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), QString("2.5"));
        QVERIFY(config_->readStore().contains("\"Language\"=\"en\""));
        QCOMPARE(log_->messages.size(), 0);
    }

    // A switch from the menu redraws the main window's translated texts in the chosen digits.
    void switchRedrawsTranslatedDigits() {
        QWidget* main = Show("main");
        auto* grade24 = main->findChild<QLabel*>("Label6");
        main->findChild<QAction*>("LanguageArabic")->trigger();
        QApplication::processEvents();
        QCOMPARE(grade24->text(), QString("سعر عيار ٢٤:"));
        // The name in the title stays as it is, its version follows the digits.
        const QString version = QStringLiteral(MYRTAVO_VERSION);
        QCOMPARE(main->windowTitle(),
                 "Myrtavo " + ui::ArabicIndicDigits(version).replace(u'.', u'\u066B'));
        main->findChild<QAction*>("DigitsWestern")->trigger();
        QApplication::processEvents();
        QCOMPARE(grade24->text(), QString("سعر عيار 24:"));
        QCOMPARE(main->windowTitle(), "Myrtavo " + version);
        // Switching language twice keeps the Western digits: a language change does not reset the
        // digit choice stored a moment earlier.
        main->findChild<QAction*>("LanguageEnglish")->trigger();
        main->findChild<QAction*>("LanguageArabic")->trigger();
        QApplication::processEvents();
        QCOMPARE(grade24->text(), QString("سعر عيار 24:"));
        QCOMPARE(test::ClippedTexts(main), QString());
    }

    // The menus from the keyboard: F10 opens the first, Alt with a menu's marked letter opens
    // that menu, an Arabic letter in the Arabic interface.
    void menusFromTheKeyboard_data() {
        // Key and modifiers are stored as plain ints and cast back to Qt::Key and
        // Qt::KeyboardModifiers when the event is sent.
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("menu");
        // F10 must open the first menu, Actions1, whichever language is in use.
        QTest::newRow("F10, English")
            << Language::English << int(Qt::Key_F10) << "" << int(Qt::NoModifier) << "Actions1";
        QTest::newRow("F10, Arabic")
            << Language::Arabic << int(Qt::Key_F10) << "" << int(Qt::NoModifier) << "Actions1";
        QTest::newRow("Alt+A, English")
            << Language::English << int(Qt::Key_A) << "a" << int(Qt::AltModifier) << "Actions1";
        QTest::newRow("Alt+H, English")
            << Language::English << int(Qt::Key_H) << "h" << int(Qt::AltModifier) << "Help1";
        // Arabic rows use the letter's own code point as the key, with that letter as the text.
        // The three letters select three different menus.
        QTest::newRow("Alt+ت, Arabic")
            << Language::Arabic << int(u'ت') << "ت" << int(Qt::AltModifier) << "Actions1";
        QTest::newRow("Alt+ة, Arabic")
            << Language::Arabic << int(u'ة') << "ة" << int(Qt::AltModifier) << "Help1";
        QTest::newRow("Alt+ا, Arabic")
            << Language::Arabic << int(u'ا') << "ا" << int(Qt::AltModifier) << "LanguageMenu";
    }
    void menusFromTheKeyboard() {
        QFETCH(Language, language);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QString, menu);
        ui::ApplyLanguage(language, Digits::Arabic);
        auto* main = static_cast<QMainWindow*>(Show("main"));
        // Waits until the window is active, because Qt matches the menu bar's Alt shortcuts
        // against the active window.
        QVERIFY(QTest::qWaitForWindowActive(main));
        // As a keyboard with that letter on the key sends it (an Arabic layout for Arabic).
        QTest::sendKeyEvent(QTest::Click, main, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        // The menu bar's active action is the one the key selected. It must exist and carry a menu
        // before that menu's name is compared.
        QAction* active = main->menuBar()->activeAction();
        QVERIFY(active && active->menu());
        QCOMPARE(active->menu()->objectName(), menu);
        // Closed so that no popup menu is still open when cleanup checks the windows.
        active->menu()->close();
    }
};

QTEST_MAIN(TestLanguageChoice)
#include "tst_language_choice.moc"
