// The Arabic interface: the language and digits chosen (stored, from the system, or falling back),
// every window translated and mirrored with no clipped text, the switch in place from the menu,
// and figures shown and read in Arabic-Indic digits.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "core/messages.h"
#include "core/number/number_text.h"
#include "tests/support/window_support.h"
#include "ui/AboutDialog.h"
#include "ui/BuyGoldDialog.h"
#include "ui/GradeConverterDialog.h"
#include "ui/LiraConverterDialog.h"
#include "ui/MainWindow.h"
#include "ui/OpenWindow.h"
#include "ui/PriceChartWindow.h"
#include "ui/SellGoldDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/chart/ChartProgressDialog.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/typed_combo_box.h"
#include "ui/style/carbon_style.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"
#include "ui/text/date_text.h"
#include "ui/text/digits.h"
#include "ui/text/language.h"
#include "ui/text/message_text.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

// Registers these types with the meta-type system so that QTest::addColumn and QFETCH can carry
// them in data rows, the optional forms included.
Q_DECLARE_METATYPE(ui::Language)
Q_DECLARE_METATYPE(ui::Digits)
Q_DECLARE_METATYPE(std::optional<ui::Language>)
Q_DECLARE_METATYPE(std::optional<ui::Digits>)
Q_DECLARE_METATYPE(myrtavo::Message)

namespace {

// The default store text comes first and the row's lines are appended after it. An empty extra
// leaves the default store unchanged.
QByteArray StoreWith(const QByteArray& extraLines) {
    return test::DefaultStoreText() + extraLines;
}

// What test::ClippedLabels lists, then "Button1 'text' 60 wide" for each button whose text does
// not fit.
QString Clipped(QWidget* window) {
    QStringList clipped;
    // The label report comes first, and button entries are joined after it with the same "; "
    // separator.
    if (const QString labels = test::ClippedLabels(window); !labels.isEmpty()) clipped << labels;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Empty and hidden buttons are skipped, because they draw no text that could be cut.
        if (button->text().isEmpty() || !button->isVisible()) continue;
        // Only the advance of the bare text is measured, with no frame or padding. A 60-pixel
        // button whose text measures 64 is listed; one whose text measures 60 passes.
        if (button->width() < button->fontMetrics().horizontalAdvance(button->text()))
            clipped << QStringLiteral("%1 '%2' %3 wide")
                           .arg(button->objectName(), button->text())
                           .arg(button->width());
    }
    // With nothing clipped the result is an empty QString, which is what every test compares it
    // with.
    return clipped.join(QStringLiteral("; "));
}

// Each control placed by coordinates, by name: its holder's width, its left edge and width; for a
// one-line label (sized to its text), its starting edge stands for the whole.
struct Placed {
    // Width of the parent at the time of capture. The mirror checks subtract from it, because a
    // mirrored x is measured from the holder's far edge.
    int holderWidth;
    // Position and size relative to the holder, as QWidget::geometry gives them.
    QRect geometry;
    // True for a one-line label. Only its starting edge is compared, because its width follows its
    // text and changes with the translation.
    bool fitted;
};

QMap<QString, Placed> Placement(QWidget* window) {
    QMap<QString, Placed> placed;
    // Walks every descendant, not just direct children, so controls inside group boxes and panels
    // are included too.
    for (QWidget* child : window->findChildren<QWidget*>()) {
        QWidget* holder = child->parentWidget();
        // Skips unnamed widgets, Qt's internal children (names starting with qt_), widgets without
        // a parent and separate windows, because none can be matched by name between the two
        // languages.
        if (child->objectName().isEmpty() || child->objectName().startsWith(u"qt_") || !holder ||
            child->isWindow())
            continue;
        // Widgets managed by a layout are left out. Only controls placed by coordinates are
        // compared, since a layout mirrors its own children.
        if (holder->layout() && holder->layout()->indexOf(child) >= 0) continue;
        // The internal children of line edits and buttons are positioned by those widgets
        // themselves, not by the window.
        if (qobject_cast<QLineEdit*>(holder) || qobject_cast<QAbstractButton*>(holder)) continue;
        const auto* label = qobject_cast<QLabel*>(child);
        // An empty one-line label draws nothing, so its position cannot be seen and is not
        // compared.
        if (label && !label->wordWrap() && label->text().isEmpty()) continue;  // shows nothing
        // Keyed by object name. If two widgets share a name, the later one in findChildren order
        // replaces the earlier.
        placed[child->objectName()] = {holder->width(), child->geometry(),
                                       label && !label->wordWrap()};
    }
    return placed;
}

// Types `text` over the edit's text, one key event per character, as an Arabic keyboard does.
void TypeText(QLineEdit* edit, const QString& text) {
    // Focus first, so the edit processes the key events the way a keyboard's input would be
    // processed.
    edit->setFocus();
    // Selecting all makes the first character replace the existing text instead of adding to it.
    edit->selectAll();
    for (const QChar c : text) {
        // Key_unknown with the character as text makes the edit insert the text alone. This is how
        // a letter arrives from a layout that has no Qt key code for it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &release);
    }
}

}  // namespace

// Every test runs from the same starting state built by init: a temporary settings folder holding
// the default store, a message log, full-stop decimals and the English interface with Arabic
// digits.
class TestArabic : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;
    // Created after config_ in init and destroyed before it in cleanup.
    std::unique_ptr<test::MessageLog> log_;
    // Holds at most one window. Each Show replaces the previous one, so a pointer from an earlier
    // Show dangles after the next call.
    std::unique_ptr<QWidget> window_;

    QWidget* Show(const QString& name) {
        // The factory runs before reset, so the new window is built while the old one still
        // exists, and only then is the old one deleted.
        window_.reset(test::EveryWindow().at(name)());
        window_->show();
        // Lets the show, the first layout and any queued text changes run before the caller
        // inspects geometry or texts.
        QApplication::processEvents();
        return window_.get();
    }

    void WindowRows() {
        // Adds one data row per window name, so each test that uses it runs once for every window
        // the test support can create.
        QTest::addColumn<QString>("window");
        for (const auto& [name, create] : test::EveryWindow())
            QTest::newRow(qPrintable(name)) << name;
    }

  private slots:
    void initTestCase() {
        // Any chart request from a window opened by these tests goes to the local machine and
        // fails, so the results never depend on the network.
        qputenv("MYRTAVO_CHART_URL", "http://127.0.0.1:9/chart.png");  // a closed port
        // The font and the style are set up once, before any window exists, so that every test
        // measures text with the same font.
        EnsureTahoma();
        ApplyCarbonStyle();
    }

    void init() {
        // A fresh settings folder for each test, so that anything a test stores cannot leak into
        // the next one.
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
        log_ = std::make_unique<test::MessageLog>();
        // Full stop for decimals and comma for grouping. Tests about other regions set their own
        // format after this.
        ui::SetCurrentFormat(MakeFormatSettings(".", ","));
        // English with Arabic digits is the starting point. Rows show that English still prints
        // Western digits with this choice, and only the Arabic language applies the digits choice.
        ui::ApplyLanguage(Language::English, Digits::Arabic);
    }

    void cleanup() {
        // The window goes first, while the log and the settings it may still use on closing are
        // alive.
        window_.reset();
        // Resets the process-wide language before the next test, since ApplyLanguage changes state
        // that outlives any one window.
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        log_.reset();
        config_.reset();
        // Any top-level widget still present, such as an open menu or a box, fails here instead of
        // disturbing the next test.
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window leaked");
    }

    void languageOfTags_data() {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<Language>("language");
        // The first Arabic tag anywhere in the list decides, as the "Arabic after French" row
        // shows. The language part must be exactly "ar": "arn-CL" is English, and an empty list
        // falls back to English.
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

    void storedLanguage_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<std::optional<Language>>("stored");
        // Only the exact lowercase strings "ar" and "en" count as stored. A DWORD, hex data, a
        // region tag, upper case or another language all count as nothing stored.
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
        config_->writeStore(StoreWith(line));
        QCOMPARE(ui::StoredLanguage(), stored);
        // With nothing valid stored, the chosen language is whatever the system reports.
        QCOMPARE(ui::ChosenLanguage(), stored.value_or(ui::SystemLanguage()));
        // Opening the main window with it shows no box.
        Show("main");
        QCOMPARE(log_->messages.size(), 0);
    }

    void storedDigits_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Digits>("chosen");
        QTest::newRow("Arabic") << QByteArray("\"Digits\"=\"arabic\"\n") << Digits::Arabic;
        QTest::newRow("Western") << QByteArray("\"Digits\"=\"western\"\n") << Digits::Western;
        // Arabic-Indic digits are the default whenever no valid "western" or "arabic" string is
        // stored.
        QTest::newRow("absent is Arabic") << QByteArray() << Digits::Arabic;
        QTest::newRow("unknown is Arabic")
            << QByteArray("\"Digits\"=\"roman\"\n") << Digits::Arabic;
        QTest::newRow("a DWORD is Arabic")
            << QByteArray("\"Digits\"=dword:00000000\n") << Digits::Arabic;
    }
    void storedDigits() {
        QFETCH(QByteArray, line);
        QFETCH(Digits, chosen);
        config_->writeStore(StoreWith(line));
        QCOMPARE(ui::ChosenDigits(), chosen);
    }

    void choicesAreStored() {
        ui::StoreLanguage(Language::Arabic);
        ui::StoreDigits(Digits::Western);
        const QByteArray store = config_->readStore();
        QVERIFY(store.contains("\"Language\"=\"ar\""));
        QVERIFY(store.contains("\"Digits\"=\"western\""));
        // Storing again replaces the earlier value instead of adding a second entry.
        ui::StoreLanguage(Language::English);
        QVERIFY(config_->readStore().contains("\"Language\"=\"en\""));
    }

    // Every window in both languages: translated title, direction, fixed geometry mirrored.
    void windowsInBothLanguages_data() { WindowRows(); }
    void windowsInBothLanguages() {
        QFETCH(QString, window);
        QWidget* english = Show(window);
        const QString englishTitle = english->windowTitle();
        // The English window's coordinates are the design reference for the mirrored ones below.
        const QMap<QString, Placed> designed = Placement(english);
        QCOMPARE(english->layoutDirection(), Qt::LeftToRight);
        // The English window is deleted before switching, so the Arabic one is built fresh in
        // Arabic and not switched in place.
        window_.reset();

        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* arabic = Show(window);
        QCOMPARE(arabic->layoutDirection(), Qt::RightToLeft);
        if (window != "main") QVERIFY(arabic->windowTitle() != englishTitle);
        const QMap<QString, Placed> mirrored = Placement(arabic);
        // The same controls must be placed by coordinates in both languages; a control shown or
        // hidden in only one of them fails here.
        QCOMPARE(mirrored.keys(), designed.keys());
        for (auto [name, before] : designed.asKeyValueRange()) {
            const Placed after = mirrored[name];
            const QString what = QStringLiteral("%1 at %2 in %3, designed %4+%5")
                                     .arg(name)
                                     .arg(after.geometry.x())
                                     .arg(after.holderWidth)
                                     .arg(before.geometry.x())
                                     .arg(before.geometry.width());
            // The design grows with the text, 13 pixels for 11: each edge scaled, then mirrored.
            const auto scaled = [](int designed) { return qRound(designed * 13.0 / 11.0); };
            const int left = scaled(before.geometry.x());
            const int right = scaled(before.geometry.x() + before.geometry.width());
            // Vertical positions are scaled but not mirrored.
            QCOMPARE(after.geometry.y(), scaled(before.geometry.y()));
            if (before.fitted) {
                // The starting edge mirrored: the right edge where the left one was.
                QVERIFY2(after.geometry.x() + after.geometry.width() == after.holderWidth - left,
                         qPrintable(what));
            } else {
                QVERIFY2(after.geometry.x() == after.holderWidth - right, qPrintable(what));
                QCOMPARE(after.geometry.width(), right - left);
            }
        }
        QCOMPARE(Clipped(arabic), QString());
    }

    // Arabic letters lose their dots and hamzas below 13 pixels: no text of an Arabic window is
    // drawn smaller, while the English windows keep their designed 11 pixels. Back in English
    // the window is as designed again.
    void arabicTextIsLargeEnough_data() { WindowRows(); }
    void arabicTextIsLargeEnough() {
        QFETCH(QString, window);
        const auto smallest = [](QWidget* shown) {
            // Starts from the window's own font, so a window with no children still reports its
            // size.
            int pixels = QFontInfo(shown->font()).pixelSize();
            // Hidden children are skipped, because text that is not drawn cannot be too small to
            // read.
            for (QWidget* child : shown->findChildren<QWidget*>())
                if (child->isVisible())
                    pixels = std::min(pixels, QFontInfo(child->font()).pixelSize());
            return pixels;
        };
        QWidget* english = Show(window);
        const QSize designedSize = english->size();
        // The English windows must be drawn at exactly 11 pixels, not merely at least 11.
        QCOMPARE(smallest(english), 11);
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        // The labels whose texts changed are fitted when their holders lay out again.
        QApplication::processEvents();
        // A second pass is needed because a holder's relayout is itself queued by the first pass.
        QApplication::processEvents();
        QCOMPARE(smallest(english), 13);
        QCOMPARE(Clipped(english), QString());
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        QApplication::processEvents();
        QCOMPARE(smallest(english), 11);
        // Switching back must restore the window's size, not only its font, so the growth for
        // Arabic has to be undone.
        QCOMPARE(english->size(), designedSize);
    }

    // A one-line label that gets a text later (empty ones included) grows from its right edge.
    void newTextsGrowFromTheRight_data() { WindowRows(); }
    void newTextsGrowFromTheRight() {
        QFETCH(QString, window);
        QWidget* english = Show(window);
        QMap<QString, int> designedLeft;
        // Records the designed left edge of each named one-line label, measured in English.
        for (QLabel* label : english->findChildren<QLabel*>())
            if (!label->wordWrap() && !label->objectName().isEmpty())
                designedLeft[label->objectName()] = label->x();
        window_.reset();
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* arabic = Show(window);
        for (QLabel* label : arabic->findChildren<QLabel*>())
            if (designedLeft.contains(label->objectName()))
                label->setText(label->text() + QStringLiteral(" نص أطول"));
        QApplication::processEvents();
        QStringList misplaced;
        for (QLabel* label : arabic->findChildren<QLabel*>()) {
            if (!designedLeft.contains(label->objectName())) continue;
            const int holderWidth = label->parentWidget()->width();
            // Example: a label designed at x 33 gives round(33*13/11) = 39, so in a holder 300
            // wide its right edge must be at 261 whatever its new width.
            const int scaledLeft = qRound(designedLeft[label->objectName()] * 13.0 / 11.0);
            if (label->x() + label->width() != holderWidth - scaledLeft)
                misplaced << label->objectName();
        }
        QCOMPARE(misplaced.join(", "), QString());
        QCOMPARE(Clipped(arabic), QString());
    }

    // No text of the Arabic windows is left in English: each label, button and group box title
    // differs from its English text unless it holds no letters (figures, signs).
    void noEnglishLeft_data() { WindowRows(); }
    void noEnglishLeft() {
        QFETCH(QString, window);
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* arabic = Show(window);
        // Two or more Latin letters in a row count as English, so a single letter standing alone
        // passes.
        static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
        // Names kept as they are: the program's, the sites' and the build's.
        static const QStringList kept = {"Myrtavo", "example", "Gold", "Price",
                                         "Service", "Author",  "Site", "author"};
        QStringList english;
        const auto check = [&](const QString& name, QString text) {
            // The kept names are deleted before matching, so their letters cannot join a neighbour
            // into a run of two or more.
            for (const QString& word : kept) text.remove(word);
            if (latinWord.match(text).hasMatch()) english << name + ": " + text;
        };
        for (QLabel* label : arabic->findChildren<QLabel*>())
            check(label->objectName(), label->text());
        for (QAbstractButton* button : arabic->findChildren<QAbstractButton*>())
            check(button->objectName(), button->text());
        for (QGroupBox* box : arabic->findChildren<QGroupBox*>())
            check(box->objectName(), box->title());
        // The English language action is the one action left out of this check.
        for (QAction* action : arabic->findChildren<QAction*>())
            if (action->objectName() != "LanguageEnglish")
                check(action->objectName(), action->text());
        QCOMPARE(english.join("; "), QString());
    }

    void qtButtonsAreArabic() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        // ApplyLanguage must also change the texts Qt itself gives its standard buttons; a box
        // built after the switch shows them.
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QString("موافق"));
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QString("إلغاء"));
    }

    // Figures typed in any digits give the same results, in either language.
    void arabicIndicInput_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("zakah");
        QTest::addColumn<QString>("grams");
        // Rows: the amount typed in any digit set, or mixed, reads as 100 and gives the same zakah
        // and weight. English shows them in Western digits even with Arabic digits chosen; Arabic
        // shows them in Arabic-Indic digits.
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
        QTest::newRow("mixed digits, English") << Language::English << Digits::Arabic << "1٠۰"
                                               << "2.5"
                                               << "12.5";
        QTest::newRow("Arabic-Indic digits, Arabic") << Language::Arabic << Digits::Arabic << "١٠٠"
                                                     << "٢٫٥"
                                                     << "١٢٫٥";
        QTest::newRow("Western digits, Arabic") << Language::Arabic << Digits::Arabic << "100"
                                                << "٢٫٥"
                                                << "١٢٫٥";
        // With Western digits chosen the Arabic interface shows Western results, and a full stop
        // typed between Arabic-Indic digits is read as the regional decimal.
        QTest::newRow("decimal in Arabic-Indic, Arabic with Western digits")
            << Language::Arabic << Digits::Western << "٢٠٠.٠"
            << "5"
            << "25";
    }
    void arabicIndicInput() {
        QFETCH(Language, language);
        QFETCH(Digits, digits);
        QFETCH(QString, typed);
        QFETCH(QString, zakah);
        QFETCH(QString, grams);
        ui::ApplyLanguage(language, digits);
        QWidget* main = Show("main");
        TypeText(main->findChild<QLineEdit*>("Edit1"), typed);
        // Button2 runs the calculation. No box may appear, so every row's text must be accepted as
        // a number.
        test::Click(main, "Button2");
        QCOMPARE(log_->messages.size(), 0);
        QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), zakah);
        QCOMPARE(main->findChild<QLabel*>("Label16")->text(), grams);
    }

    void digitTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("western");
        QTest::addColumn<QString>("arabic");
        // WesternDigits turns both Arabic-Indic and Eastern Arabic-Indic digits into Western ones.
        // ArabicIndicDigits then turns Western digits into Arabic-Indic ones. Neither touches
        // separators, signs or letters.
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
        // With a comma-decimal region, "1.250,5" beside Arabic-Indic digits takes U+066C for
        // grouping and U+066B for the decimal. The comma after "ring" is not between two digits
        // and stays, and the unit is translated.
        QTest::newRow("comma region, Arabic digits") << ","
                                                     << "." << Digits::Arabic << "1.250,5 $"
                                                     << "١٬٢٥٠٫٥ $";
        // Going back to Western digits turns the Arabic separators into the region's ones.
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

    // The menu switches the main window in place, keeping the amount and the results.
    void switchingKeepsTypedTextAndResults() {
        auto* main = static_cast<ui::MainWindow*>(Show("main"));
        auto* button = main->findChild<QPushButton*>("Button2");
        // The English geometry is kept for the mirror check and for the exact comparison after
        // switching back.
        const QRect englishButton = button->geometry();
        TypeText(main->findChild<QLineEdit*>("Edit1"), "100");
        test::Click(main, "Button2");
        // Triggering the menu action switches the existing window, with no new Show.
        main->findChild<QAction*>("LanguageArabic")->trigger();
        QApplication::processEvents();
        // The labels whose texts changed are fitted when their holders lay out again.
        QApplication::processEvents();
        QCOMPARE(button->text(), QString("احسب"));
        QCOMPARE(main->layoutDirection(), Qt::RightToLeft);
        // Mirrored in the client area, which grows with the Arabic text (13 pixels for 11).
        QCOMPARE(button->x(), button->parentWidget()->width() -
                                  qRound((englishButton.x() + englishButton.width()) * 13.0 / 11));
        // The amount the user typed is redrawn in the digits of the new interface, not left as
        // typed.
        QCOMPARE(main->findChild<QLineEdit*>("Edit1")->text(), QString("١٠٠"));
        QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), QString("٢٫٥"));
        // The menu choice is stored at once, with no separate save step.
        QVERIFY(config_->readStore().contains("\"Language\"=\"ar\""));
        QCOMPARE(Clipped(main), QString());

        main->findChild<QAction*>("DigitsWestern")->trigger();
        // A digits switch redraws the result without a new calculation.
        QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), QString("2.5"));
        QVERIFY(config_->readStore().contains("\"Digits\"=\"western\""));

        main->findChild<QAction*>("LanguageEnglish")->trigger();
        QApplication::processEvents();
        QCOMPARE(button->text(), QString("Calculate"));
        // English restores the designed geometry exactly, not only approximately.
        QCOMPARE(button->geometry(), englishButton);
        QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), QString("2.5"));
        QVERIFY(config_->readStore().contains("\"Language\"=\"en\""));
        QCOMPARE(log_->messages.size(), 0);
    }

    // The digits of plain texts and of the grade items follow the choice; a grade typed with
    // either kind of digits selects its item.
    void gradesAndPlainTextsFollowTheDigits() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* converter = Show("grade-converter");
        auto* grades = converter->findChild<QComboBox*>("ComboBox1");
        // The grade items follow the digits choice, with item 0 being 24.
        QCOMPARE(grades->itemText(0), QString("٢٤"));
        // A typed grade selects its item whichever digits it was written in; 21 is item 1 in both
        // cases.
        for (const QString typed : {"21", "٢١"}) {
            grades->setEditText(typed);
            ui::SelectTypedItem(grades);
            QCOMPARE(grades->currentIndex(), 1);
        }
        // Changing only the digits redraws the items of an open combo box.
        ui::ApplyLanguage(Language::Arabic, Digits::Western);
        QCOMPARE(grades->itemText(0), QString("24"));
        // Replaces the converter, so grades must not be used after this line.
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
        main->findChild<QAction*>("LanguageEnglish")->trigger();
        // Going through English and back keeps the stored Western digits: the language switch does
        // not reset the digits choice.
        main->findChild<QAction*>("LanguageArabic")->trigger();
        QApplication::processEvents();
        QCOMPARE(grade24->text(), QString("سعر عيار 24:"));
        QCOMPARE(Clipped(main), QString());
    }

    // The zakah-year date field and its calendar, in the language and digits chosen before the
    // settings open or while they are open. The week of the Arabic calendar is Iraq's; an Arabic
    // locale writes the day first (the field's text starts from the right).
    void dateFieldFollowsTheInterface_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<bool>("whileOpen");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("firstDayName");
        QTest::addColumn<QList<int>>("weekend");
        // The Arabic rows expect a Friday and Saturday weekend with Saturday first. English
        // expects Saturday and Sunday, and takes the first day from the system locale.
        const QList<int> fridaySaturday = {Qt::Friday, Qt::Saturday};
        const QList<int> saturdaySunday = {Qt::Saturday, Qt::Sunday};
        // Each case runs twice: once chosen before the dialog opens and once switched while it is
        // open.
        for (const bool whileOpen : {false, true}) {
            const char* when = whileOpen ? ", switched while open" : ", at opening";
            QTest::addRow("English%s", when)
                << Language::English << Digits::Arabic << whileOpen << "2026-12-17"
                << "December"
                << "2026"
                << "17" << QLocale().dayName(QLocale().firstDayOfWeek(), QLocale::ShortFormat)
                << saturdaySunday;
            QTest::addRow("Arabic-Indic digits%s", when)
                << Language::Arabic << Digits::Arabic << whileOpen << "١٧-١٢-٢٠٢٦"
                << "كانون الأول"
                << "٢٠٢٦"
                << "١٧"
                << "السبت" << fridaySaturday;
            QTest::addRow("Western digits%s", when)
                << Language::Arabic << Digits::Western << whileOpen << "17-12-2026"
                << "كانون الأول"
                << "2026"
                << "17"
                << "السبت" << fridaySaturday;
        }
    }
    void dateFieldFollowsTheInterface() {
        QFETCH(Language, language);
        QFETCH(Digits, digits);
        QFETCH(bool, whileOpen);
        QFETCH(QString, date);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, day);
        QFETCH(QString, firstDayName);
        QFETCH(QList<int>, weekend);
        // In the at-opening case the language is applied before Show, so the dialog is built in
        // it.
        if (!whileOpen) ui::ApplyLanguage(language, digits);
        QWidget* settings = Show("settings");
        auto* field = settings->findChild<QDateEdit*>("HawlDate");
        // A fixed date, so the expected texts can be written out.
        field->setDate(QDate(2026, 12, 17));
        if (whileOpen) {
            // From the other language and digits.
            ui::ApplyLanguage(language == Language::Arabic ? Language::English : Language::Arabic,
                              digits == Digits::Arabic ? Digits::Western : Digits::Arabic);
            QApplication::processEvents();
            ui::ApplyLanguage(language, digits);
            QApplication::processEvents();
        }
        QCOMPARE(field->text(), date);
        // A day in figures in a text reads as in the field: in Arabic the field's text, isolated
        // right to left as the field is.
        QCOMPARE(ui::DayInFigures("2026-12-17"),
                 language == Language::Arabic ? u'\u2067' + date + u'\u2069' : date);
        QCalendarWidget* calendar = field->calendarWidget();
        // Shows December 2026, so the month and year buttons hold known texts.
        calendar->setCurrentPage(2026, 12);
        // These object names belong to the calendar's internal children inside Qt.
        QCOMPARE(calendar->findChild<QToolButton*>("qt_calendar_monthbutton")->text(), month);
        QCOMPARE(calendar->findChild<QToolButton*>("qt_calendar_yearbutton")->text(), year);
        // The day table writes each day with its locale's digits.
        QCOMPARE(
            calendar->findChild<QTableView*>("qt_calendar_calendarview")->locale().toString(17),
            day);
        QCOMPARE(calendar->locale().dayName(calendar->firstDayOfWeek(), QLocale::ShortFormat),
                 firstDayName);
        // Wednesday is a workday in every row, so its foreground colour is the reference. Any day
        // drawn in another colour counts as weekend.
        const QTextCharFormat workday = calendar->weekdayTextFormat(Qt::Wednesday);
        QList<int> shownAsWeekend;
        // Monday (1) to Sunday (7), so the list comes out in that order; Friday and Saturday give
        // {5, 6}.
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            if (calendar->weekdayTextFormat(Qt::DayOfWeek(d)).foreground() != workday.foreground())
                shownAsWeekend << d;
        QCOMPARE(shownAsWeekend, weekend);
        QCOMPARE(log_->messages.size(), 0);
    }

    // What an input field reads, whatever the regional separators: the Arabic separators become
    // the regional ones in the Arabic interface only.
    void inputTextSeparators_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        // In Arabic, U+066B and U+066C read as the region's decimal and grouping separators:
        // "1,200.5" for a full-stop region and "1.200,5" for a comma region.
        QTest::newRow("full-stop region") << Language::Arabic << "."
                                          << ","
                                          << "١٬٢٠٠٫٥"
                                          << "1,200.5";
        QTest::newRow("comma region") << Language::Arabic << ","
                                      << "."
                                      << "١٬٢٠٠٫٥"
                                      << "1.200,5";
        QTest::newRow("Arabic region") << Language::Arabic << "٫"
                                       << "٬"
                                       << "١٬٢٠٠٫٥"
                                       << "1٬200٫5";
        // With no regional grouping, U+066C is left as it is while the decimal separator still
        // becomes the regional one.
        QTest::newRow("region without grouping") << Language::Arabic << "."
                                                 << ""
                                                 << "١٬٢٠٠٫٥"
                                                 << "1٬200.5";
        QTest::newRow("Arabic region, the separators shown beside Western digits")
            << Language::Arabic << "٫"
            << "٬"
            << "1,200.5"
            << "1٬200٫5";
        QTest::newRow("regional ones kept") << Language::Arabic << ","
                                            << "."
                                            << "1.200,5"
                                            << "1.200,5";
        // The English interface converts the digits only and leaves the Arabic separators
        // unchanged.
        QTest::newRow("English") << Language::English << "."
                                 << ","
                                 << "١٬٢٠٠٫٥"
                                 << "1٬200٫5";
    }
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
        // TypedText undoes the reading in Arabic, so a quoted text shows what was typed. In
        // English it returns its input unchanged.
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
        const auto row = [](const char* name, Language language, const QString& decimal,
                            const QString& grouping, const QString& typed, const QString& read) {
            QTest::newRow(name) << language << decimal << grouping << typed << read;
        };
        // The surrounding spaces are trimmed and U+066C grouping between groups of three is
        // removed.
        row("Arabic grouping", Language::Arabic, ".", ",", " ٥٠٬٠٠٠ ", "50000");
        row("Arabic grouping and decimal", Language::Arabic, ".", ",", "١٬٢٣٤٬٥٦٧٫٥", "1234567.5");
        row("Arabic region, Western separators", Language::Arabic, "٫", "٬", "50,000.5", "50000.5");
        row("comma region, its separators", Language::Arabic, ",", ".", "50.000,5", "50000.5");
        row("comma region, the point form", Language::Arabic, ",", ".", "2.5", "2.5");
        // The grouping sign does not stand before three digits, so it is not read. Only the digits
        // change, and the rules then refuse the text.
        row("grouping out of place", Language::Arabic, ".", ",", "١٢٬٣٤", "12٬34");
        // A grouping comma after the decimal point leaves the whole text unread, as typed.
        row("grouping after the decimals", Language::Arabic, ".", ",", "1.234,567", "1.234,567");
        // English reads no grouping at all, so "50,000" stays as it is and is refused later.
        row("English: no grouping read", Language::English, ".", ",", "50,000", "50,000");
        row("English: regional decimal", Language::English, ",", ".", "2,5", "2.5");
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
        // TypedText of the result gives back the typed text without its surrounding spaces in
        // Arabic.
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
        QTest::newRow("Arabic decimal, full-stop region") << Language::Arabic << "."
                                                          << "١٠٠٫٠"
                                                          << "٢٫٥" << QString();
        QTest::newRow("Arabic decimal with Western digits") << Language::Arabic << "."
                                                            << "100٫0"
                                                            << "٢٫٥" << QString();
        QTest::newRow("regional decimal") << Language::Arabic << "."
                                          << "١٠٠.٠"
                                          << "٢٫٥" << QString();
        QTest::newRow("refused, quoted as typed")
            << Language::Arabic << "."
            << "١٠٠٫٠x" << QString() << "«١٠٠٫٠x» رقم غير صالح.";
        QTest::newRow("grouping refused, quoted as typed")
            << Language::Arabic << "."
            << "١٬٠٠٠" << QString() << "«١٬٠٠٠» رقم غير صالح.";
        QTest::newRow("English: regional only")
            << Language::English << "."
            << "100٫0" << QString() << "'100٫0' is not a valid floating point value.";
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
        // Grouping is the other one of "." and ",", so the two separators never coincide.
        ui::SetCurrentFormat(MakeFormatSettings(decimal.toStdString(), decimal == "." ? "," : "."));
        ui::ApplyLanguage(language, Digits::Arabic);
        QWidget* main = Show("main");
        TypeText(main->findChild<QLineEdit*>("Edit1"), typed);
        test::Click(main, "Button2");
        if (message.isEmpty()) {
            QCOMPARE(log_->messages.size(), 0);
            QCOMPARE(main->findChild<QLineEdit*>("Edit2")->text(), zakah);
        } else {
            QCOMPARE(log_->messages.size(), 1);
            // The typed text stands isolated in an Arabic message, so that it reads in its own
            // order; the words around it are the message's.
            QString shown = log_->messages[0].text;
            if (language == Language::Arabic)
                QVERIFY(shown.contains(QChar(0x2068) + typed + QChar(0x2069)));
            shown.remove(
                QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]")));
            QCOMPARE(shown, message);
        }
    }

    // The settings save what was typed with the Arabic decimal separator with the regional one.
    void settingsReadTheArabicDecimalSeparator() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* settings = Show("settings");
        TypeText(settings->findChild<QLineEdit*>("Edit1"), "٥٥٫٥");
        test::Click(settings, "Button1");
        const QByteArray store = config_->readStore();
        // Saved with the regional decimal separator set in init, a full stop, whatever separator
        // was typed.
        QVERIFY2(store.contains("\"goldprice\"=\"55.5\""), store.constData());
        QCOMPARE(log_->messages.size(), 0);
    }

    // The menus from the keyboard: F10 opens the first, Alt with a menu's marked letter opens
    // that menu, an Arabic letter in the Arabic interface.
    void menusFromTheKeyboard_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("menu");
        QTest::newRow("F10, English")
            << Language::English << int(Qt::Key_F10) << "" << int(Qt::NoModifier) << "Actions1";
        QTest::newRow("F10, Arabic")
            << Language::Arabic << int(Qt::Key_F10) << "" << int(Qt::NoModifier) << "Actions1";
        QTest::newRow("Alt+A, English")
            << Language::English << int(Qt::Key_A) << "a" << int(Qt::AltModifier) << "Actions1";
        QTest::newRow("Alt+H, English")
            << Language::English << int(Qt::Key_H) << "h" << int(Qt::AltModifier) << "Help1";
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
        QVERIFY(QTest::qWaitForWindowActive(main));
        // As a keyboard with that letter on the key sends it (an Arabic layout for Arabic).
        QTest::sendKeyEvent(QTest::Click, main, Qt::Key(key), text,
                            Qt::KeyboardModifiers(modifiers));
        // The menu bar's active action is the one whose menu the key opened. Without it the test
        // fails before the name check.
        QAction* active = main->menuBar()->activeAction();
        QVERIFY(active && active->menu());
        QCOMPARE(active->menu()->objectName(), menu);
        // The menu is closed, so that the open popup does not count as a leftover window at
        // cleanup.
        active->menu()->close();
    }

    // What the settings dialog saves reads the same in every language: Western digits.
    void settingsStoreWesternDigits() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* settings = Show("settings");
        // The stored gold price appears in Arabic-Indic digits.
        QCOMPARE(settings->findChild<QLineEdit*>("Edit1")->text(), QString("٥٢"));
        TypeText(settings->findChild<QLineEdit*>("Edit1"), "٥٥.٥");
        // Eastern Arabic-Indic digits are saved as Western too: "1300".
        TypeText(settings->findChild<QLineEdit*>("Edit3"), "۱۳۰۰");
        test::Click(settings, "Button1");
        const QByteArray store = config_->readStore();
        QVERIFY2(store.contains("\"goldprice\"=\"55.5\""), store.constData());
        QVERIFY2(store.contains("\"dolarprice\"=\"1300\""), store.constData());
    }

    // The zakah-year and gold-price lines in Arabic: Arabic month names, Arabic plurals, the
    // chosen digits.
    void statusLinesInArabic_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // The same instant SetClock fixes in the test: noon on 17 December 2026.
        const QDateTime now(QDate(2026, 12, 17), QTime(12, 0));
        // The price date is stored in UTC and ISO form, three days before the fixed instant.
        const QByteArray threeDaysAgo = now.addDays(-3).toUTC().toString(Qt::ISODate).toLatin1();
        // Each due date falls 355 days after its start. A start of 2025-12-27 is due on
        // 2026-12-17, the clock's own day, so the line ends with "today"; a start of 2026-01-06 is
        // due ten days later.
        QTest::newRow("due today")
            << QByteArray("\"HawlStart\"=\"2025-12-27\"\n") << Digits::Arabic << "ZakahYearLine"
            << "الحول: تجب الزكاة في ٧ رجب ١٤٤٨ (١٧ كانون الأول ٢٠٢٦)، أي اليوم";
        QTest::newRow("due tomorrow")
            << QByteArray("\"HawlStart\"=\"2025-12-28\"\n") << Digits::Arabic << "ZakahYearLine"
            << "الحول: تجب الزكاة في ٨ رجب ١٤٤٨ (١٨ كانون الأول ٢٠٢٦)، غدًا";
        QTest::newRow("two days left")
            << QByteArray("\"HawlStart\"=\"2025-12-29\"\n") << Digits::Arabic << "ZakahYearLine"
            << "الحول: تجب الزكاة في ٩ رجب ١٤٤٨ (١٩ كانون الأول ٢٠٢٦)، بعد يومين";
        QTest::newRow("ten days left, Western digits")
            << QByteArray("\"HawlStart\"=\"2026-01-06\"\n") << Digits::Western << "ZakahYearLine"
            << "الحول: تجب الزكاة في 17 رجب 1448 (27 كانون الأول 2026)، بعد 10 أيام";
        QTest::newRow("price three days old")
            << ("\"GoldPriceDate\"=\"" + threeDaysAgo + "\"\n") << Digits::Arabic << "GoldPriceLine"
            << "سعر الذهب بتاريخ ١٤ كانون الأول ٢٠٢٦: عمر السعر ٣ أيام؛ حدّثه من الإعدادات";
        // With no stored price date the line says the date is unknown instead of showing an age.
        QTest::newRow("price date unknown") << QByteArray() << Digits::Arabic << "GoldPriceLine"
                                            << "سعر الذهب: تاريخه غير معروف؛ حدّثه من الإعدادات";
    }
    void statusLinesInArabic() {
        QFETCH(QByteArray, line);
        QFETCH(Digits, digits);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // Fixes "now" for everything the main window computes while it is being built.
        ui::SetClock([] { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); });
        config_->writeStore(StoreWith(line));
        ui::ApplyLanguage(Language::Arabic, digits);
        QWidget* main = Show("main");
        const QString shown = main->findChild<QLabel*>(control)->text();
        // The clock is reset before the comparison, so that a failing QCOMPARE returning early
        // cannot leave the fixed time set for later tests.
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
        // A count of -1 means no %n form: the literal source "in 1 day" is translated as a plain
        // string.
        QTest::newRow("tomorrow") << QByteArray("ZakahStatusPanel") << QByteArray("in 1 day") << -1
                                  << "غدًا";
    }
    void countsInArabic() {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(int, count);
        QFETCH(QString, arabic);
        ui::ApplyLanguage(Language::Arabic, Digits::Western);
        // The count chooses among the translation's singular, dual and plural forms.
        QCOMPARE(QCoreApplication::translate(context, source, nullptr, count), arabic);
    }

    // A core failure reaches the user in Arabic.
    void failuresInArabic() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* main = Show("main");
        TypeText(main->findChild<QLineEdit*>("Edit1"), "abc");
        test::Click(main, "Button2");
        QCOMPARE(log_->messages.size(), 1);
        // The message starts with U+200F (right-to-left mark), and the typed text is isolated
        // inside the quotes.
        QCOMPARE(log_->messages[0].text, QString("\u200f«\u2068abc\u2069» رقم غير صالح."));
    }

    // Every message the core can raise has an Arabic text, with the same arguments as its English
    // one: no message reaches an Arabic user in English.
    void everyMessageHasArabic() {
        QTranslator arabic;
        // The Arabic catalogue is loaded from the resources directly, independently of
        // ApplyLanguage.
        QVERIFY(arabic.load(QStringLiteral(":/i18n/myrtavo_ar.qm")));
        // Only %1 to %9 are compared, as sorted sets without duplicates, so a translation may use
        // the arguments in another order or repeat one.
        const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        const auto placeholders = [&](const QString& text) {
            QStringList found;
            for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
                found << match.captured();
            found.sort();
            found.removeDuplicates();
            return found;
        };
        // Runs over the ids from 1 to kMessageIdCount - 1; each must have a translation that is
        // not blank.
        for (int i = 1; i < kMessageIdCount; ++i) {
            const char* english = EnglishTemplate(static_cast<MessageId>(i));
            const QString translated = arabic.translate("Message", english);
            QVERIFY2(!translated.trimmed().isEmpty(), english);
            QVERIFY2(placeholders(translated) == placeholders(QString::fromUtf8(english)), english);
        }
        // And the windows find them.
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        // TranslatedTemplate must return what the catalogue holds once the language is applied.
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
        // Figure values follow the digits choice; Typed values are quoted in guillemets exactly as
        // typed, as the day row keeps "2026-13-01" in Western digits.
        const Message lira(MessageId::LiraGradeOnly22, {Figure("21")});
        QTest::newRow("grade, Arabic-Indic digits")
            << lira << Digits::Arabic << "الليرة الذهبية عيار ٢٢، لا ٢١";
        QTest::newRow("grade, Western digits")
            << lira << Digits::Western << "الليرة الذهبية عيار 22، لا 21";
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
        // The region's separators are U+066B and U+066C in this test. Beside Western digits a
        // figure such as "1" U+066B "00" is shown as "1.00".
        QTest::newRow("figures of the region beside Western digits")
            << Message(MessageId::StoredNisabOutOfRange,
                       {Typed("0.5"), Name("NisabGrams"), Figure("1٫00"), Figure("100000٫00")})
            << Digits::Western
            << "«0.5» المحفوظ في NisabGrams لا يمكن استعماله: يجب أن يكون النصاب من 1.00 إلى "
               "100000.00 غرام ذهب خالص";
        // The Latin run keeps "5.00" in Western digits even with Arabic-Indic digits chosen.
        QTest::newRow("Latin run keeps its digits")
            << Message(MessageId::NotARegistryFile) << Digits::Arabic
            << "ليس ملف سجل (المتوقع «Windows Registry Editor Version 5.00» أو «REGEDIT4»)";
    }
    void numbersInArabicMessages() {
        QFETCH(Message, message);
        QFETCH(Digits, digits);
        QFETCH(QString, arabic);
        // An Arabic regional format for every row, so that the figures' separators depend on the
        // digits alone.
        ui::SetCurrentFormat(MakeFormatSettings("٫", "٬"));
        // Before the switch the translation must equal the core's English text exactly.
        QCOMPARE(ui::TranslatedMessage(message), QString::fromStdString(message.English()));
        ui::ApplyLanguage(Language::Arabic, digits);
        QString shown = ui::TranslatedMessage(message);
        // The direction marks and isolates are removed, so the expected text can be written
        // without them.
        shown.remove(QRegularExpression(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]")));
        QCOMPARE(shown, arabic);
    }

    // Latin runs and inserted parts of an Arabic message read in their own order: each is
    // isolated. The English texts stay as they are.
    void latinRunsAreIsolated_data() {
        QTest::addColumn<Message>("message");
        QTest::addColumn<QStringList>("isolated");
        QTest::newRow("typed text")
            << Message(MessageId::NotAFloat, {Typed("abc def")}) << QStringList{"abc def"};
        QTest::newRow("typed Arabic")
            << Message(MessageId::NotAFloat, {Typed("أأأ آآآ")}) << QStringList{"أأأ آآآ"};
        QTest::newRow("address") << Message(MessageId::ChartAddressNoHost)
                                 << QStringList{"http://"};
        QTest::newRow("two addresses")
            << Message(MessageId::ChartAddressNotHttp) << QStringList{"http://", "https://"};
        QTest::newRow("file and reason")
            << Message(
                   MessageId::SettingsFileUnusable,
                   {Name("/tmp/x y/settings.reg"),
                    Message(MessageId::AtLine, {Figure(1), Message(MessageId::NotARegistryFile)})})
            << QStringList{"/tmp/x y/settings.reg", "١", "Windows Registry Editor Version 5.00",
                           "REGEDIT4"};
        QTest::newRow("name, figures and a reason of the system")
            << Message(MessageId::FailedToSetDataBecause,
                       {Name("goldprice"),
                        Message(MessageId::FileAndReason,
                                {Name("/home/u/settings.reg"),
                                 Message(MessageId::FileWouldBeTooLarge, {Figure(1024)})})})
            << QStringList{"goldprice", "/home/u/settings.reg", "١٠٢٤"};
    }
    void latinRunsAreIsolated() {
        QFETCH(Message, message);
        QFETCH(QStringList, isolated);
        QCOMPARE(ui::TranslatedMessage(message), QString::fromStdString(message.English()));
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        const QString arabic = ui::TranslatedMessage(message);
        for (const QString& run : isolated)
            QVERIFY2(arabic.contains(u'\u2068' + run + u'\u2069'), qPrintable(arabic));
        // Nothing else: every isolate holds one of these runs.
        QCOMPARE(arabic.count(u'\u2068'), isolated.size());
        QCOMPARE(arabic.count(u'\u2069'), isolated.size());
    }

    // A wrapped Arabic text is drawn in the Arabic font's line pitch: a row of background
    // between each two of its lines, and its last line whole inside the label's box. The same
    // labels in English are drawn as before.
    void wrappedLabelsLeaveRoomBetweenLines_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::newRow("main important") << "main"
                                        << "Label22";
        QTest::newRow("settings Label7") << "settings"
                                         << "Label7";
        QTest::newRow("settings Label6") << "settings"
                                         << "Label6";
    }
    void wrappedLabelsLeaveRoomBetweenLines() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        auto* shown = Show(window);
        // The label is grabbed only after it has been exposed, so the image holds its drawn text.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        auto* wrapped = shown->findChild<QLabel*>(label);
        QVERIFY(wrapped);
        QVERIFY(wrapped->wordWrap());
        QVERIFY(wrapped->text().contains(QRegularExpression("[\\x{0600}-\\x{06FF}]")));
        const QImage image = wrapped->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The colour of the label's background role, against which each pixel is compared.
        const QRgb background = wrapped->palette().color(wrapped->backgroundRole()).rgb();
        const auto hasText = [&](int y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // A row holds text if any pixel's summed red, green and blue difference from the
                // background is over 24, so faint antialiasing near the background does not count.
                if (std::abs(qRed(pixel) - qRed(background)) +
                        std::abs(qGreen(pixel) - qGreen(background)) +
                        std::abs(qBlue(pixel) - qBlue(background)) >
                    24)
                    return true;
            }
            return false;
        };
        // The runs of rows with text; a line whose dots stand apart may count twice, but lines
        // drawn touching count once.
        QList<std::pair<int, int>> runs;
        // Consecutive text rows join into one band; a row with no text ends it.
        for (int y = 0; y < image.height(); ++y) {
            if (!hasText(y)) continue;
            if (!runs.isEmpty() && runs.last().second == y - 1)
                runs.last().second = y;
            else
                runs.append({y, y});
        }
        // The bottom row must be background, otherwise the last line reaches the label's edge.
        QVERIFY2(!hasText(image.height() - 1), "the last line is cut at the bottom");
        // Lines as the label's text lays out in its width.
        QTextLayout layout(wrapped->text(), wrapped->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        int lines = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Each line is laid out in the label's contents width, which gives the number of lines
            // the label wraps into.
            line.setLineWidth(wrapped->contentsRect().width());
            ++lines;
        }
        layout.endLayout();
        QVERIFY2(lines >= 2, qPrintable(wrapped->text()));
        // Lines drawn touching merge into a single band, so fewer bands than lines means there is
        // no gap between some of them.
        QVERIFY2(
            runs.size() >= lines,
            qPrintable(QString("%1 lines drawn in %2 separate bands").arg(lines).arg(runs.size())));
    }

    // Names and numbers of Latin letters inserted into the Arabic texts of windows read in their
    // own order: isolated. English keeps its texts as they are.
    void latinPartsOfWindowTextsAreIsolated() {
        // The about window's version is copied before Show("gold-price") replaces that window.
        const auto texts = [this] {
            Show("about");
            const QString version = window_->findChild<QLabel*>("Label2")->text();
            auto* chart = Show("gold-price");
            return std::pair{version, chart->findChild<QLabel*>("Label1")->text()};
        };
        const auto [englishVersion, englishCredit] = texts();
        // English shows "V " and the version, unchanged.
        QCOMPARE(englishVersion, QString("V " MYRTAVO_VERSION));
        QCOMPARE(englishCredit, QString("Data Imported from " MYRTAVO_PRICE_SITE_NAME));
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        const auto [arabicVersion, arabicCredit] = texts();
        // The version in the digits chosen, named in Arabic (a Latin "V" beside Arabic-Indic
        // digits reads as a "٧").
        QCOMPARE(
            arabicVersion,
            QString("الإصدار ") + ui::ArabicIndicDigits(MYRTAVO_VERSION).replace(u'.', u'\u066B'));
        // The price site's name ends the Arabic credit, enclosed in U+2068 and U+2069.
        QVERIFY2(arabicCredit.endsWith(u'\u2068' + QString(MYRTAVO_PRICE_SITE_NAME) + u'\u2069'),
                 qPrintable(arabicCredit));
        QVERIFY(arabicCredit.startsWith(QString("البيانات")));
        // Back in English on a switch, without closing the window.
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        // QTRY_COMPARE retries while events run, since the window relabels after the switch and is
        // not reopened.
        QTRY_COMPARE(window_->findChild<QLabel*>("Label1")->text(), englishCredit);
    }

    // The chart's progress window is mirrored: Cancel on the left, the texts on the right.
    void progressWindowIsMirrored() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        // The second argument reports a size, 1234 here, for the dialog to show.
        ui::ChartProgressDialog dialog(nullptr, [] { return std::size_t(1234); });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* cancel = dialog.findChild<QPushButton*>("Button1");
        for (const char* name : {"Label1", "Label2"}) {
            auto* label = dialog.findChild<QLabel*>(name);
            QVERIFY(label);
            // Mirrored: Cancel's right edge lies to the left of each label's right edge.
            QVERIFY2(cancel->geometry().right() < label->geometry().right(), name);
            // 12 pixels from the edge as designed, grown with the Arabic text (13 for 11).
            QCOMPARE(label->geometry().right(), dialog.width() - qRound(12 * 13.0 / 11) - 1);
            QVERIFY(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
                    Qt::AlignRight);
        }
        // Cancel sits at the scaled margin of 14 pixels from the left, within one pixel.
        QVERIFY2(qAbs(cancel->x() - qRound(12 * 13.0 / 11)) <= 1,
                 qPrintable(QString::number(cancel->x())));
    }

    // A damaged settings file: the message and the reader's reason, its line in the digits
    // chosen, each reason in Arabic.
    void damagedSettingsFileInArabic_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("dword") << QByteArray("\"Grade\"=dword:xyz\n")
                               << "القيمة \u2068dword\u2069 تحتاج من ١ إلى ٨ أرقام ست عشرية";
        QTest::newRow("unknown root key") << QByteArray("[HKEY_NOWHERE\\Software]\n")
                                          << "مفتاح جذر غير معروف «\u2068HKEY_NOWHERE\u2069»";
        QTest::newRow("bad byte") << QByteArray("\"Pad\"=hex:0g\n")
                                  << "بايت غير صالح «\u20680g\u2069» في البيانات الست عشرية";
        QTest::newRow("misplaced backslash")
            << QByteArray("\"Pad\"=hex:01,\\\n  \\\n") << "شرطة مائلة عكسية للمتابعة في غير موضعها";
    }
    void damagedSettingsFileInArabic() {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        // The damaged line follows valid defaults, so the reader fails on it and not on the
        // earlier lines.
        config_->writeStore(StoreWith(line));
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        Show("main");
        // Opening the main window must report the damaged file through a message, not fail
        // silently.
        QVERIFY(!log_->messages.isEmpty());
        const QString text = log_->messages[0].text;
        QVERIFY2(text.startsWith(QString("لا يمكن استعمال ملف الإعدادات ")), qPrintable(text));
        // The line number must be in Arabic-Indic digits inside isolates, with an optional column
        // also isolated, followed by the reason.
        QVERIFY2(text.contains(
                     QRegularExpression(QStringLiteral("السطر \u2068[\u0660-\u0669]+\u2069(، "
                                                       "العمود \u2068[\u0660-\u0669]+\u2069)?: ") +
                                        QRegularExpression::escape(reason))),
                 qPrintable(text));
        // No two lowercase Latin words of three or more letters may follow each other, so no
        // sentence of the message is left in English.
        QVERIFY2(!text.contains(QRegularExpression("[a-z]{3,} [a-z]{3,}")), qPrintable(text));
    }
};

QTEST_MAIN(TestArabic)
#include "tst_arabic.moc"
