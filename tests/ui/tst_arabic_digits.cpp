// Figures in the digits chosen: Arabic-Indic and Western digits turned into each other, the
// separators shown beside each, and the windows' own texts and grade items following the choice.
#include <QComboBox>
#include <QLabel>
#include <QtTest>

#include "core/number/number_text.h"
#include "tests/support/language_test.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/typed_combo_box.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

class TestArabicDigits : public test::LanguageTest {
    Q_OBJECT

  private slots:
    void digitTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("western");
        QTest::addColumn<QString>("arabic");
        QTest::newRow("Arabic decimal separator kept") << "2٫5"
                                                       << "2٫5"
                                                       << "٢٫٥";
        QTest::newRow("full stop kept") << "2.5"
                                        << "2.5"
                                        << "٢.٥";
        QTest::newRow("grouping kept") << "1,250,000"
                                       << "1,250,000"
                                       << "١,٢٥٠,٠٠٠";
        QTest::newRow("Eastern digits read") << "۰۱۲۳۴۵۶۷۸۹"
                                             << "0123456789"
                                             << "٠١٢٣٤٥٦٧٨٩";
        QTest::newRow("letters untouched") << "12.5 $"
                                           << "12.5 $"
                                           << "١٢.٥ $";
    }
    void digitTexts() {
        QFETCH(QString, text);
        QFETCH(QString, western);
        QFETCH(QString, arabic);
        QCOMPARE(ui::WesternDigits(text), western);
        QCOMPARE(ui::ArabicIndicDigits(ui::WesternDigits(text)), arabic);
    }

    // Beside Arabic-Indic digits a figure's separators are the Arabic ones, whatever the region's;
    // beside Western digits the region's. Only a separator between two digits is a figure's.
    void figureSeparators_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma region, Arabic digits") << ","
                                                     << "." << Digits::Arabic << "1.250,5 $"
                                                     << "١٬٢٥٠٫٥ $";
        QTest::newRow("comma region, back to Western") << ","
                                                       << "." << Digits::Western << "١٬٢٥٠٫٥ $"
                                                       << "1.250,5 $";
        QTest::newRow("full-stop region, Arabic digits") << "."
                                                         << "," << Digits::Arabic << "327.85"
                                                         << "٣٢٧٫٨٥";
        QTest::newRow("words keep their commas") << ","
                                                 << "." << Digits::Arabic << "ring, 2 g"
                                                 << "ring, ٢ غم";
    }
    void figureSeparators() {
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        QFETCH(Digits, digits);
        QFETCH(QString, figure);
        QFETCH(QString, shown);
        ui::SetCurrentFormat(MakeFormatSettings(decimal.toStdString(), grouping.toStdString()));
        ui::ApplyLanguage(Language::Arabic, digits);
        QCOMPARE(ui::ShownFigure(figure), shown);
        // A figure written with "." (the database's form) whatever the region.
        const QString point = digits == Digits::Arabic ? "١٠٫٢٥" : "10.25";
        QCOMPARE(ui::ShownPointFigure("10.25"), point);
        QCOMPARE(ui::ShownPointFigure("١٠٫٢٥"), point);
    }

    // The digits of plain texts and of the grade items follow the choice; a grade typed with
    // either kind of digits selects its item.
    void gradesAndPlainTextsFollowTheDigits() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* converter = Show("grade-converter");
        auto* grades = converter->findChild<QComboBox*>("ComboBox1");
        QCOMPARE(grades->itemText(0), QString("٢٤"));
        for (const QString typed : {"21", "٢١"}) {
            grades->setEditText(typed);
            ui::SelectTypedItem(grades);
            QCOMPARE(grades->currentIndex(), 1);
        }
        ui::ApplyLanguage(Language::Arabic, Digits::Western);
        QCOMPARE(grades->itemText(0), QString("24"));
        QWidget* main = Show("main");
        QVERIFY(main->findChild<QLabel*>("Label6")->text().contains(QString("24")));
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QVERIFY(main->findChild<QLabel*>("Label6")->text().contains(QString("٢٤")));
        // A decimal point in a window's own text follows the digits too.
        auto* addition = Show("settings")->findChild<QLabel*>("Label5");
        QVERIFY2(addition->text().contains(QString(" ٠٫٣٥)")), qPrintable(addition->text()));
        ui::ApplyLanguage(Language::Arabic, Digits::Western);
        QVERIFY2(addition->text().contains(QString(" 0.35)")), qPrintable(addition->text()));
    }
};

QTEST_MAIN(TestArabicDigits)
#include "tst_arabic_digits.moc"
