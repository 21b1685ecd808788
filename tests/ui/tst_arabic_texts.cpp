// The texts of the Arabic interface: Qt's own buttons, the status lines, the counted texts, and
// the messages: each one translated, its numbers in the digits chosen, a failure of the core and
// a damaged settings file told in Arabic.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include "core/messages.h"
#include "core/number/number_text.h"
#include "tests/support/language_test.h"
#include "ui/layout/follow_language.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"
#include "ui/text/message_text.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

// The declaration lets Message serve as a test data column, through addColumn<Message> and QFETCH.
Q_DECLARE_METATYPE(myrtavo::Message)

class TestArabicTexts : public test::LanguageTest {
    Q_OBJECT

  private slots:
    // The buttons are Qt's standard ones, so this test passes only when ApplyLanguage also brings
    // Arabic texts for Qt's own strings.
    void qtButtonsAreArabic() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QString("موافق"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QString("إلغاء"));
    }

    // The zakah-year and gold-price lines in Arabic: Arabic month names, Arabic plurals, the
    // chosen digits.
    void statusLinesInArabic_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // The time is the same fixed noon on 17 December 2026 that statusLinesInArabic sets as the
        // clock. threeDaysAgo is stored as a UTC ISO timestamp.
        const QDateTime now(QDate(2026, 12, 17), QTime(12, 0));
        const QByteArray threeDaysAgo = now.addDays(-3).toUTC().toString(Qt::ISODate).toLatin1();
        // The rows move HawlStart forward a day at a time, and the due day moves with it: 27 gives
        // the 17th (today), 28 gives the 18th (tomorrow), 29 gives the 19th (two days, in the dual
        // form).
        QTest::newRow("due today")
            << QByteArray("\"HawlStart\"=\"2025-12-27\"\n") << Digits::Arabic << "ZakahYearLine"
            << "الحول: تجب الزكاة في ٧ رجب ١٤٤٨ (١٧ كانون الأول ٢٠٢٦)، أي اليوم";
        QTest::newRow("due tomorrow")
            << QByteArray("\"HawlStart\"=\"2025-12-28\"\n") << Digits::Arabic << "ZakahYearLine"
            << "الحول: تجب الزكاة في ٨ رجب ١٤٤٨ (١٨ كانون الأول ٢٠٢٦)، غدًا";
        QTest::newRow("two days left")
            << QByteArray("\"HawlStart\"=\"2025-12-29\"\n") << Digits::Arabic << "ZakahYearLine"
            << "الحول: تجب الزكاة في ٩ رجب ١٤٤٨ (١٩ كانون الأول ٢٠٢٦)، بعد يومين";
        // A start of 2026-01-06 gives a due day of 27 December, ten days after the clock. The
        // month names stay Arabic, but the digits are Western, with the plural "أيام".
        QTest::newRow("ten days left, Western digits")
            << QByteArray("\"HawlStart\"=\"2026-01-06\"\n") << Digits::Western << "ZakahYearLine"
            << "الحول: تجب الزكاة في 17 رجب 1448 (27 كانون الأول 2026)، بعد 10 أيام";
        // The stored date is three days before the clock, so the line names 14 December and an age
        // of three days.
        QTest::newRow("price three days old")
            << ("\"GoldPriceDate\"=\"" + threeDaysAgo + "\"\n") << Digits::Arabic << "GoldPriceLine"
            << "سعر الذهب بتاريخ ١٤ كانون الأول ٢٠٢٦: عمر السعر ٣ أيام؛ حدّثه من الإعدادات";
        // An empty line leaves no GoldPriceDate in the store. The line then says the date is
        // unknown.
        QTest::newRow("price date unknown") << QByteArray() << Digits::Arabic << "GoldPriceLine"
                                            << "سعر الذهب: تاريخه غير معروف؛ حدّثه من الإعدادات";
    }
    void statusLinesInArabic() {
        QFETCH(QByteArray, line);
        QFETCH(Digits, digits);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // The clock is fixed before the window is shown, and cleared right after the label is
        // read. It is cleared before QCOMPARE, because a failing comparison returns from the slot
        // and would otherwise leave the fixed clock in place for later tests.
        ui::SetClock([] { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); });
        // The line is written into the store before the window is shown, so the window reads it.
        config_->writeStore(test::DefaultStoreTextWith(line));
        ui::ApplyLanguage(Language::Arabic, digits);
        QWidget* main = Show("main");
        const QString shown = main->findChild<QLabel*>(control)->text();
        ui::SetClock(nullptr);
        QCOMPARE(shown, text);
    }

    // Counted texts take the Arabic singular, dual and plural forms, and "in one day" reads
    // "tomorrow".
    void countsInArabic_data() {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("arabic");
        // One source text with %n gives the singular for 1, the dual for 2 and the plural for 3.
        // For 3 the count appears as "(3 أسعار)" in Western digits, the digits applied in this
        // slot.
        const QByteArray removePrices = "Remove the selected prices (%n)? This cannot be undone.";
        QTest::newRow("one price") << QByteArray("myrtavo::ui::PriceHistoryWindow") << removePrices
                                   << 1 << "هل تحذف السعر المحدد؟ لا يمكن التراجع عن ذلك.";
        QTest::newRow("two prices") << QByteArray("myrtavo::ui::PriceHistoryWindow") << removePrices
                                    << 2 << "هل تحذف السعرين المحددين؟ لا يمكن التراجع عن ذلك.";
        QTest::newRow("three prices")
            << QByteArray("myrtavo::ui::PriceHistoryWindow") << removePrices << 3
            << "هل تحذف الأسعار المحددة (3 أسعار)؟ لا يمكن التراجع عن ذلك.";
        QTest::newRow("two imported") << QByteArray("myrtavo::ui::PriceHistoryWindow")
                                      << QByteArray("Prices imported: %n") << 2 << "استُورد سعران";
        QTest::newRow("twelve imported")
            << QByteArray("myrtavo::ui::PriceHistoryWindow") << QByteArray("Prices imported: %n")
            << 12 << "استُورد 12 سعرًا";
        QTest::newRow("in two days")
            << QByteArray("ZakahStatusPanel") << QByteArray("in %n days") << 2 << "بعد يومين";
        QTest::newRow("in three days")
            << QByteArray("ZakahStatusPanel") << QByteArray("in %n days") << 3 << "بعد 3 أيام";
        // A count of -1 asks for no plural form. "in 1 day" is a source text of its own, and it
        // translates as "tomorrow".
        QTest::newRow("tomorrow") << QByteArray("ZakahStatusPanel") << QByteArray("in 1 day") << -1
                                  << "غدًا";
    }
    void countsInArabic() {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(int, count);
        QFETCH(QString, arabic);
        ui::ApplyLanguage(Language::Arabic, Digits::Western);
        // The count passed to translate picks the singular, dual or plural form from the catalog
        // loaded for Arabic.
        QCOMPARE(QCoreApplication::translate(context, source, nullptr, count), arabic);
    }

    // A core failure reaches the user in Arabic.
    void failuresInArabic() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* main = Show("main");
        test::TypeCharacters(main->findChild<QLineEdit*>("Edit1"), "abc");
        test::Click(main, "Button2");
        QCOMPARE(log_->messages.size(), 1);
        // The expected text begins with a right-to-left mark. The typed "abc" sits between isolate
        // marks inside «».
        QCOMPARE(log_->messages[0].text, QString("\u200f«\u2068abc\u2069» رقم غير صالح."));
    }

    // Every message the core can raise has an Arabic text, with the same arguments as its English
    // one: no message reaches an Arabic user in English.
    void everyMessageHasArabic() {
        QTranslator arabic;
        // The catalog is loaded straight from the resource, apart from ApplyLanguage, so each
        // message can be checked one by one.
        QVERIFY(arabic.load(QStringLiteral(":/i18n/myrtavo_ar.qm")));
        const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        // The lambda gathers %1 to %9 sorted and without repeats. A translation may therefore
        // reorder or repeat arguments, but must use the same set.
        const auto placeholders = [&](const QString& text) {
            QStringList found;
            for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
                found << match.captured();
            found.sort();
            found.removeDuplicates();
            return found;
        };
        // Every id from 1 up to kMessageIdCount − 1 is checked under the "Message" context.
        for (int i = 1; i < kMessageIdCount; ++i) {
            const char* english = EnglishTemplate(static_cast<MessageId>(i));
            const QString translated = arabic.translate("Message", english);
            // A translation that is only spaces counts as missing. The English template is given
            // as the failure text, so the failing message is named.
            QVERIFY2(!translated.trimmed().isEmpty(), english);
            QVERIFY2(placeholders(translated) == placeholders(QString::fromUtf8(english)), english);
        }
        // And the windows find them.
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        // After ApplyLanguage, TranslatedTemplate must give the same text as looking the template
        // up in the catalog directly.
        QCOMPARE(ui::TranslatedTemplate(MessageId::UnknownRootKey),
                 arabic.translate("Message", EnglishTemplate(MessageId::UnknownRootKey)));
    }

    // The numbers of an Arabic message are in the digits chosen, its own and its figures alike;
    // a day in it has its month named; what was typed is quoted as typed, between «»; a Latin run
    // keeps its digits. English keeps its texts.
    void numbersInArabicMessages_data() {
        QTest::addColumn<Message>("message");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("arabic");
        // The figure 21 is converted, and so is the "22" that the Arabic template writes itself.
        const Message lira(MessageId::LiraGradeOnly22, {Figure("21")});
        QTest::newRow("grade, Arabic-Indic digits")
            << lira << Digits::Arabic << "الليرة الذهبية عيار ٢٢، لا ٢١";
        QTest::newRow("grade, Western digits")
            << lira << Digits::Western << "الليرة الذهبية عيار 22، لا 21";
        // The two Figure dates are shown with their months named. The Typed date keeps its Western
        // digits even with Arabic-Indic digits chosen.
        const Message day(MessageId::PriceDateInvalid,
                          {Figure("1900-01-01"), Figure("2200-12-31"), Typed("2026-13-01")});
        QTest::newRow("days named, typed day as typed")
            << day << Digits::Arabic
            << "يجب أن يكون التاريخ يومًا موجودًا بالصيغة سنة-شهر-يوم، مثل ٢٠٢٦-١٢-١٧ (يجب أن "
               "تقع التواريخ بين ١ كانون الثاني ١٩٠٠ و٣١ كانون الأول ٢٢٠٠)، لا «2026-13-01»";
        QTest::newRow("days named, Western digits")
            << day << Digits::Western
            << "يجب أن يكون التاريخ يومًا موجودًا بالصيغة سنة-شهر-يوم، مثل 2026-12-17 (يجب أن "
               "تقع التواريخ بين 1 كانون الثاني 1900 و31 كانون الأول 2200)، لا «2026-13-01»";
        // The figures are written with the region's "٫" and are shown with "." beside Western
        // digits. The Typed "0.5" and the Name "NisabGrams" are kept as they stand.
        QTest::newRow("figures of the region beside Western digits")
            << Message(MessageId::StoredNisabOutOfRange,
                       {Typed("0.5"), Name("NisabGrams"), Figure("1٫00"), Figure("100000٫00")})
            << Digits::Western
            << "«0.5» المحفوظ في NisabGrams لا يمكن استعماله: يجب أن يكون النصاب من 1.00 إلى "
               "100000.00 غرام ذهب خالص";
        // The quoted Latin texts keep their digits, "5.00" among them, even with Arabic-Indic
        // digits chosen.
        QTest::newRow("Latin run keeps its digits")
            << Message(MessageId::NotARegistryFile) << Digits::Arabic
            << "ليس ملف سجل (المتوقع «Windows Registry Editor Version 5.00» أو «REGEDIT4»)";
    }
    void numbersInArabicMessages() {
        QFETCH(Message, message);
        QFETCH(Digits, digits);
        QFETCH(QString, arabic);
        // The region is set before both comparisons. An English message must still be exactly
        // message.English(), untouched by the Arabic region.
        ui::SetCurrentFormat(MakeFormatSettings("٫", "٬"));
        QCOMPARE(ui::TranslatedMessage(message), QString::fromStdString(message.English()));
        ui::ApplyLanguage(Language::Arabic, digits);
        QString shown = ui::TranslatedMessage(message);
        // The direction marks and isolates are removed, so the expected texts need no invisible
        // characters.
        shown.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]")));
        QCOMPARE(shown, arabic);
    }

    // A damaged settings file: the message and the reader's reason, its line in the digits
    // chosen, each reason in Arabic.
    void damagedSettingsFileInArabic_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        // Each reason isolates the raw text quoted from the file with U+2068 and U+2069.
        QTest::newRow("dword") << QByteArray("\"Grade\"=dword:xyz\n")
                               << "القيمة \u2068dword\u2069 تحتاج من ١ إلى ٨ أرقام ست عشرية";
        QTest::newRow("unknown root key") << QByteArray("[HKEY_NOWHERE\\Software]\n")
                                          << "مفتاح جذر غير معروف «\u2068HKEY_NOWHERE\u2069»";
        QTest::newRow("bad byte") << QByteArray("\"Pad\"=hex:0g\n")
                                  << "بايت غير صالح «\u20680g\u2069» في البيانات الست عشرية";
        // A continuation backslash followed by a line holding only a backslash is a misplaced
        // backslash.
        QTest::newRow("misplaced backslash")
            << QByteArray("\"Pad\"=hex:01,\\\n  \\\n") << "شرطة مائلة عكسية للمتابعة في غير موضعها";
    }
    void damagedSettingsFileInArabic() {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        // The damaged line is written into the default store before the window is shown. Reading
        // the store then logs the first message.
        config_->writeStore(test::DefaultStoreTextWith(line));
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        Show("main");
        QVERIFY(!log_->messages.isEmpty());
        const QString text = log_->messages[0].text;
        QVERIFY2(text.startsWith(QString("لا يمكن استعمال ملف الإعدادات ")), qPrintable(text));
        // The line number must be written in Arabic-Indic digits, U+0660 to U+0669, and isolated.
        // The column is optional, and the reason follows, escaped so it matches literally.
        QVERIFY2(text.contains(
                     QRegularExpression(QStringLiteral("السطر \u2068[\u0660-\u0669]+\u2069(، "
                                                       "العمود \u2068[\u0660-\u0669]+\u2069)?: ") +
                                        QRegularExpression::escape(reason))),
                 qPrintable(text));
        // No two lowercase Latin words of three or more letters may stand together. Single tokens
        // such as "dword" pass, but an English sentence would not.
        QVERIFY2(!text.contains(QRegularExpression("[a-z]{3,} [a-z]{3,}")), qPrintable(text));
    }
};

QTEST_MAIN(TestArabicTexts)
#include "tst_arabic_texts.moc"
