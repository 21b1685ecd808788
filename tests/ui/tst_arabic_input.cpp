// Figures as typed: Arabic-Indic, Eastern Arabic-Indic and Western digits read alike; in the
// Arabic interface the Arabic decimal and thousands separators read beside the regional ones;
// what the settings save is written with Western digits.
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include "core/number/number_text.h"
#include "tests/support/language_test.h"
#include "ui/layout/follow_language.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

// Each slot sets the language and digits through ApplyLanguage before it shows a window or reads a
// text, and then checks the results against what the base class gathers: log_->messages holds the
// messages shown, and config_ holds the saved settings store.
class TestArabicInput : public test::LanguageTest {
    Q_OBJECT

  private slots:
    // Figures typed in any digits give the same results, in either language.
    void arabicIndicInput_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("zakah");
        QTest::addColumn<QString>("grams");
        // This row is named for its Western digits, yet it asks for Arabic-Indic digits. In the
        // English interface the results still come out in Western digits with ".", so there the
        // choice of digits does not change what is shown. The typed 100 gives a zakah of 2.5, that
        // is 100 × 2.5%.
        QTest::newRow("Western digits, English") << Language::English << Digits::Arabic << "100"
                                                 << "2.5"
                                                 << "12.5";
        QTest::newRow("Arabic-Indic digits, English")
            << Language::English << Digits::Arabic << "١٠٠"
            << "2.5"
            << "12.5";
        QTest::newRow("Eastern Arabic-Indic digits, English")
            << Language::English << Digits::Arabic << "۱۰۰"
            << "2.5"
            << "12.5";
        // The typed text mixes a Western one, an Arabic-Indic zero and an Eastern Arabic-Indic
        // zero. Each is read as a digit, so the field reads 100, as in the rows above.
        QTest::newRow("mixed digits, English") << Language::English << Digits::Arabic << "1٠۰"
                                               << "2.5"
                                               << "12.5";
        // In the Arabic interface with Arabic-Indic digits, the results come out in those digits
        // with the Arabic decimal separator "٫". This happens whichever digits were typed.
        QTest::newRow("Arabic-Indic digits, Arabic") << Language::Arabic << Digits::Arabic << "١٠٠"
                                                     << "٢٫٥"
                                                     << "١٢٫٥";
        QTest::newRow("Western digits, Arabic") << Language::Arabic << Digits::Arabic << "100"
                                                << "٢٫٥"
                                                << "١٢٫٥";
        // Here the typed "٢٠٠.٠" reads as 200, so the zakah is 200 × 2.5% = 5. It is shown as a
        // plain "5" in Western digits, because Western digits are the choice here.
        QTest::newRow("decimal in Arabic-Indic, Arabic with Western digits")
            << Language::Arabic << Digits::Western << "٢٠٠.٠"
            << "5"
            << "25";
    }
    // The typed text goes into Edit1, and Button2 works out the results. Edit2 and Label16 must
    // then show them in the interface's digits.
    void arabicIndicInput() {
        QFETCH(Language, language);
        QFETCH(Digits, digits);
        QFETCH(QString, typed);
        QFETCH(QString, zakah);
        QFETCH(QString, grams);
        ui::ApplyLanguage(language, digits);
        QWidget* main = Show("main");
        test::TypeCharacters(main->findChild<QLineEdit*>("Edit1"), typed);
        test::Click(main, "Button2");
        // No message may be logged. A text that was refused would log one, and the fields compared
        // next would then not hold the results.
        QCOMPARE(log_->messages.size(), 0);
        QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), zakah);
        QCOMPARE(main->findChild<QLabel*>("Label16")->text(), grams);
    }

    // What an input field reads, whatever the regional separators: the Arabic separators become
    // the regional ones in the Arabic interface only.
    void inputTextSeparators_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        // In a full-stop region the Arabic grouping "٬" and decimal "٫" become "," and ".". The
        // digits turn Western, so "١٬٢٠٠٫٥" reads "1,200.5".
        QTest::newRow("full-stop region") << Language::Arabic << "."
                                          << ","
                                          << "١٬٢٠٠٫٥"
                                          << "1,200.5";
        QTest::newRow("comma region") << Language::Arabic << ","
                                      << "."
                                      << "١٬٢٠٠٫٥"
                                      << "1.200,5";
        // When the region's own separators are the Arabic ones, they stay as typed. Only the
        // digits turn Western.
        QTest::newRow("Arabic region") << Language::Arabic << "٫"
                                       << "٬"
                                       << "١٬٢٠٠٫٥"
                                       << "1٬200٫5";
        // The region has no grouping separator, so the Arabic grouping sign has nothing to become
        // and is kept. Only "٫" becomes the region's ".".
        QTest::newRow("region without grouping") << Language::Arabic << "."
                                                 << ""
                                                 << "١٬٢٠٠٫٥"
                                                 << "1٬200.5";
        // In the Arabic region, a "," and "." typed beside Western digits read as the region's "٬"
        // and "٫".
        QTest::newRow("Arabic region, the separators shown beside Western digits")
            << Language::Arabic << "٫"
            << "٬"
            << "1,200.5"
            << "1٬200٫5";
        // Separators that are already the region's are kept. The text reads as typed.
        QTest::newRow("regional ones kept") << Language::Arabic << ","
                                            << "."
                                            << "1.200,5"
                                            << "1.200,5";
        // The English interface converts the digits only. Both Arabic separators stay as typed.
        QTest::newRow("English") << Language::English << "."
                                 << ","
                                 << "١٬٢٠٠٫٥"
                                 << "1٬200٫5";
    }
    // InputText reads the field under the region just set. TypedText then turns what was read back
    // into the form shown: in Arabic it must give back the typed text, while in English it leaves
    // the read text unchanged.
    void inputTextSeparators() {
        QFETCH(Language, language);
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        QFETCH(QString, typed);
        QFETCH(QString, read);
        ui::SetCurrentFormat(MakeFormatSettings(decimal.toStdString(), grouping.toStdString()));
        ui::ApplyLanguage(language, Digits::Arabic);
        QLineEdit field(typed);
        QCOMPARE(ui::InputText(&field), read);
        QCOMPARE(ui::TypedText(read), language == Language::Arabic ? typed : read);
    }

    // A weight or a payment (whose rules take "." before the decimals and no grouping) reads the
    // separators the interface shows: "٫", the regional decimal separator and, in Arabic, the one
    // shown beside Western digits, and the grouping shown where it stands between groups of
    // three. What does not read is left for the rules to refuse, quoted as typed.
    void pointInputText_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        // The lambda keeps each row on one line. Its arguments follow the order of the addColumn
        // calls above.
        const auto row = [](const char* name, Language language, const QString& decimal,
                            const QString& grouping, const QString& typed, const QString& read) {
            QTest::newRow(name) << language << decimal << grouping << typed << read;
        };
        // The spaces around the text are dropped. The "٬" between groups of three is removed
        // rather than turned into ",", because the point form takes no grouping. So " ٥٠٬٠٠٠ "
        // reads "50000".
        row("Arabic grouping", Language::Arabic, ".", ",", " ٥٠٬٠٠٠ ", "50000");
        row("Arabic grouping and decimal", Language::Arabic, ".", ",", "١٬٢٣٤٬٥٦٧٫٥", "1234567.5");
        // In the Arabic region, "," and "." are the separators shown beside Western digits. They
        // read as grouping and decimal, so the text reads "50000.5".
        row("Arabic region, Western separators", Language::Arabic, "٫", "٬", "50,000.5", "50000.5");
        row("comma region, its separators", Language::Arabic, ",", ".", "50.000,5", "50000.5");
        // The region's grouping is ".", but a single digit follows it here rather than a group of
        // three. So "2.5" still reads as the point form, 2.5.
        row("comma region, the point form", Language::Arabic, ",", ".", "2.5", "2.5");
        // The grouping sign is followed by two digits, not three, so it is not taken as grouping.
        // The digits turn Western, and the sign is left for the rules to refuse.
        row("grouping out of place", Language::Arabic, ".", ",", "١٢٬٣٤", "12٬34");
        // Once "." has been read as the decimal point, a "," after the decimals cannot be
        // grouping. The whole text is left exactly as typed.
        row("grouping after the decimals", Language::Arabic, ".", ",", "1.234,567", "1.234,567");
        // The English interface reads no grouping. The comma stays, and the rules will refuse the
        // text.
        row("English: no grouping read", Language::English, ".", ",", "50,000", "50,000");
        // The English interface still reads the region's decimal separator. "2,5" becomes "2.5".
        row("English: regional decimal", Language::English, ",", ".", "2,5", "2.5");
        // The English interface still reads the Arabic decimal "٫" and Arabic-Indic digits.
        row("English: Arabic decimal", Language::English, ".", ",", "١٢٫٥", "12.5");
    }
    void pointInputText() {
        QFETCH(Language, language);
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        QFETCH(QString, typed);
        QFETCH(QString, read);
        ui::SetCurrentFormat(MakeFormatSettings(decimal.toStdString(), grouping.toStdString()));
        ui::ApplyLanguage(language, Digits::Arabic);
        QCOMPARE(ui::PointInputText(typed), read);
        // In Arabic, the round trip gives back the typed text trimmed, since the spaces dropped in
        // the first row do not return. In English, TypedText returns what was read unchanged.
        QCOMPARE(ui::TypedText(read), language == Language::Arabic ? typed.trimmed() : read);
    }

    // In the Arabic interface the Arabic decimal and thousands separators read as the regional
    // ones, which read too; a refused text is quoted as typed. The English interface reads the
    // regional ones only.
    void arabicSeparators_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("zakah");
        QTest::addColumn<QString>("message");
        // The Arabic decimal is read in a full-stop region. 100 gives a zakah of ٢٫٥, that is 2.5.
        QTest::newRow("Arabic decimal, full-stop region") << Language::Arabic << "."
                                                          << "١٠٠٫٠"
                                                          << "٢٫٥" << QString();
        QTest::newRow("Arabic decimal with Western digits") << Language::Arabic << "."
                                                            << "100٫0"
                                                            << "٢٫٥" << QString();
        QTest::newRow("regional decimal") << Language::Arabic << "."
                                          << "١٠٠.٠"
                                          << "٢٫٥" << QString();
        // A trailing letter makes the text refused. The message quotes it with its digits as
        // typed.
        QTest::newRow("refused, quoted as typed")
            << Language::Arabic << "."
            << "١٠٠٫٠x" << QString() << "«١٠٠٫٠x» رقم غير صالح.";
        // In this field a grouping separator is refused, unlike a weight or payment read through
        // PointInputText.
        QTest::newRow("grouping refused, quoted as typed")
            << Language::Arabic << "."
            << "١٬٠٠٠" << QString() << "«١٬٠٠٠» رقم غير صالح.";
        // The English interface reads only the regional decimal, so "٫" is refused.
        QTest::newRow("English: regional only")
            << Language::English << "."
            << "100٫0" << QString() << "'100٫0' is not a valid floating point value.";
        // An English message quotes the text with its digits read as Western: "١٠٠x" becomes
        // "100x".
        QTest::newRow("English: quoted with the digits read")
            << Language::English << "."
            << "١٠٠x" << QString() << "'100x' is not a valid floating point value.";
    }
    void arabicSeparators() {
        QFETCH(Language, language);
        QFETCH(QString, decimal);
        QFETCH(QString, typed);
        QFETCH(QString, zakah);
        QFETCH(QString, message);
        // The grouping is always the other of "." and ",", so the decimal and grouping separators
        // never coincide.
        ui::SetCurrentFormat(MakeFormatSettings(decimal.toStdString(), decimal == "." ? "," : "."));
        ui::ApplyLanguage(language, Digits::Arabic);
        QWidget* main = Show("main");
        test::TypeCharacters(main->findChild<QLineEdit*>("Edit1"), typed);
        test::Click(main, "Button2");
        // An empty message column means the text must be accepted. A non-empty one means it must
        // be refused with exactly one message.
        if (message.isEmpty()) {
            QCOMPARE(log_->messages.size(), 0);
            QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), zakah);
        } else {
            QCOMPARE(log_->messages.size(), 1);
            // The typed text stands isolated in an Arabic message, so that it reads in its own
            // order; the words around it are the message's.
            QString shown = log_->messages[0].text;
            // Only an Arabic message is checked for the first-strong isolate U+2068 and the pop
            // isolate U+2069 around the typed text.
            if (language == Language::Arabic)
                QVERIFY(shown.contains(QChar(0x2068) + typed + QChar(0x2069)));
            // The marks U+200E, U+200F and U+2066 to U+2069 are removed before comparing. This
            // lets the expected texts be written without invisible characters.
            shown.remove(
                QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]")));
            QCOMPARE(shown, message);
        }
    }

    // The settings save what was typed with the Arabic decimal separator with the regional one.
    void settingsReadTheArabicDecimalSeparator() {
        // Button1 saves the settings, and readStore gives the saved text. The price typed with "٫"
        // and Arabic-Indic digits must be stored as "55.5".
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* settings = Show("settings");
        test::TypeCharacters(settings->findChild<QLineEdit*>("Edit1"), "٥٥٫٥");
        test::Click(settings, "Button1");
        const QByteArray store = config_->readStore();
        QVERIFY2(store.contains("\"goldprice\"=\"55.5\""), store.constData());
        // No message may be logged, so the text with "٫" was accepted rather than refused.
        QCOMPARE(log_->messages.size(), 0);
    }

    // What the settings dialog saves reads the same in every language: Western digits.
    void settingsStoreWesternDigits() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* settings = Show("settings");
        // Before any typing, the field shows its stored value in Arabic-Indic digits.
        QCOMPARE(settings->findChild<QLineEdit*>("Edit1")->text(), QString("٥٢"));
        test::TypeCharacters(settings->findChild<QLineEdit*>("Edit1"), "٥٥.٥");
        // Eastern Arabic-Indic digits typed in Edit3 must be stored under "dolarprice" as the
        // Western "1300".
        test::TypeCharacters(settings->findChild<QLineEdit*>("Edit3"), "۱۳۰۰");
        test::Click(settings, "Button1");
        const QByteArray store = config_->readStore();
        QVERIFY2(store.contains("\"goldprice\"=\"55.5\""), store.constData());
        QVERIFY2(store.contains("\"dolarprice\"=\"1300\""), store.constData());
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestArabicInput)
#include "tst_arabic_input.moc"
