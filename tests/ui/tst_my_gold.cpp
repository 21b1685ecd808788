// The "My gold" window over a real database (in a temporary XDG_DATA_HOME, found as the program
// finds it) and a real settings file: items added and edited through the window are stored,
// refused input stores nothing, the total shows TotalOf's figures, the Arabic interface mirrors
// and shows Arabic-Indic digits, and a database that cannot be used keeps the window closed.
#include <sqlite3.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <functional>
#include <memory>

#include "core/number/number_text.h"
#include "ledger/database/database.h"
#include "ledger/holdings.h"
#include "tests/support/window_support.h"
#include "ui/MainWindow.h"
#include "ui/MyGoldWindow.h"
#include "ui/OpenWindow.h"
#include "ui/layout/follow_language.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"
#include "ui/text/language.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

// Language and Digits must be declared metatypes for QTest::addColumn and QFETCH to carry them.
Q_DECLARE_METATYPE(ui::Language)
Q_DECLARE_METATYPE(ui::Digits)

namespace {

// Puts extra name=value lines inside the default key. Chopping the final newline moves the key's
// closing blank line to after the extra lines; for example, "\"WornJewellery\"=\"exempt\"\n"
// becomes the key's last value, followed by a blank line.
QByteArray WithValues(const QByteArray& extra) {
    QByteArray store = test::DefaultStoreText();
    store.chop(1);  // the blank line that ends the key
    return store + extra + "\n";
}

// Opens its own database on every call, so it shows what is on disk and not what the window's
// model holds.
std::vector<HoldingItem> StoredItems() {
    LedgerDatabase database;
    return database.Items();
}

// A wrong name stops the whole run with that name instead of a null dereference later.
template <typename T>
T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(name);
    if (!child) qFatal("no %s", name);
    return child;
}

QTableView* Table(QWidget* window) {
    return Child<QTableView>(window, "ItemsView");
}

// Fills the row of inputs and clicks Add, or presses Enter in the weight.
void AddItem(QWidget* window, const QString& description, const QString& weight, int unit,
             int grade, int kind, bool byEnter = false) {
    // Set as a paste would: key clicks carry Latin-1 text only.
    Child<QLineEdit>(window, "DescriptionEdit")->setText(description);
    // The weight goes in as typed, spaces included; the window is left to trim it.
    Child<QLineEdit>(window, "WeightEdit")->setText(weight);
    Child<QComboBox>(window, "UnitBox")->setCurrentIndex(unit);
    Child<QComboBox>(window, "GradeBox")->setCurrentIndex(grade);
    Child<QComboBox>(window, "KindBox")->setCurrentIndex(kind);
    // Enter in the weight field must add the item just as the Add button does; the byEnter rows
    // check this.
    if (byEnter)
        QTest::keyClick(Child<QLineEdit>(window, "WeightEdit"), Qt::Key_Return);
    else
        QTest::mouseClick(Child<QPushButton>(window, "AddButton"), Qt::LeftButton);
}

// The eight value labels in the order ExpectedFigures writes its figures.
const char* const kFigureLabels[] = {"PureValue",     "ValueUsdValue",   "ValueIqdValue",
                                     "NisabValue",    "ZakahGramsValue", "ZakahMsqalValue",
                                     "ZakahUsdValue", "ZakahIqdValue"};

QStringList FigureTexts(QWidget* window) {
    QStringList texts;
    for (const char* name : kFigureLabels) texts << Child<QLabel>(window, name)->text();
    return texts;
}

// The first and last pixel columns `label` inks, in the coordinates of its holder.
std::pair<int, int> InkColumns(QLabel* label) {
    // RGB32 makes every grabbed pixel comparable with qGray, whatever format the grab gives.
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The top-left pixel is taken as the background.
    const QRgb background = image.pixel(0, 0);
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            // A pixel counts as ink only if its grey level differs from the background by more
            // than 40, so faint edge pixels do not widen the extent.
            if (std::abs(qGray(pixel) - qGray(background)) > 40) {
                if (first < 0) first = x;
                last = x;
                // One ink pixel is enough to mark a column, so the rest of that column is skipped.
                break;
            }
        }
    // With no ink at all, both values come out as label->x() − 1.
    return {label->x() + first, label->x() + last};
}

// TotalOf's figures as myrtavo-calc writes them, grouped by thousands with ",", in the order of
// kFigureLabels.
QStringList ExpectedFigures(const std::vector<HoldingItem>& items) {
    // Always "." and ",", whatever the current format; the tests rewrite them afterwards for
    // Arabic-Indic digits or another region.
    const TFormatSettings figures{".", ","};
    const HoldingsTotal total =
        TotalOf(items, ReadHoldingsPrices(StoreLocation{}, ui::CurrentFormat()));
    QStringList texts;
    for (const double value : {total.pure, total.valueUsd, total.valueIqd, total.nisab,
                               total.zakahGrams, total.zakahMsqal, total.zakahUsd, total.zakahIqd})
        texts << QString::fromStdString(FormatFloat("#,##0.00", value, figures));
    // The two Iqd figures, at indices 2 and 7, are written with no fraction digits.
    texts[2] = QString::fromStdString(FormatFloat("#,##0", total.valueIqd, figures));
    texts[7] = QString::fromStdString(FormatFloat("#,##0", total.zakahIqd, figures));
    return texts;
}

// A figure written with "." and "," in Arabic-Indic digits, with "٫" and "٬".
QString InArabicDigits(const QString& figure) {
    // Digits are swapped first and then "." and "," become the Arabic decimal and grouping signs.
    return ui::ArabicIndicDigits(figure).replace(u'.', u'\u066B').replace(u',', u'\u066C');
}

}  // namespace

class TestMyGold : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;
    // A temporary data directory per test, so every test starts with no database file.
    std::unique_ptr<test::TempData> data_;

    // Shows the window directly rather than opening it as a modal, so the test keeps control and
    // can drive it.
    std::unique_ptr<ui::MyGoldWindow> Opened() {
        std::unique_ptr<ui::MyGoldWindow> window(ui::New<ui::MyGoldWindow>(nullptr));
        window->show();
        return window;
    }

  private slots:
    // Every test starts in English with Digits::Arabic and the "." / "," format; tests that need
    // another language or region set it themselves.
    void init() {
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
        data_ = std::make_unique<test::TempData>();
        ui::SetCurrentFormat(MakeFormatSettings(".", ","));
        ui::ApplyLanguage(Language::English, Digits::Arabic);
    }

    // The language is set back before the data and config go, so no test's language carries into
    // the next.
    void cleanup() {
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        data_.reset();
        config_.reset();
        QCOMPARE(test::LeftOverWindows(), QStringList());
    }

    // The menu item sits after Sell Gold; the database is created only once the window opens.
    void openedFromTheMainMenuOnly() {
        test::MessageLog log;
        std::unique_ptr<ui::MainWindow> main(ui::New<ui::MainWindow>(nullptr));
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // The database file must not exist until My gold opens, even with the main window already
        // up.
        QVERIFY(!QFile::exists(data_->databaseFile()));
        const QList<QAction*> actions = main->findChild<QMenu*>("Actions1")->actions();
        const auto at = [&](const char* name) {
            for (int i = 0; i < actions.size(); ++i)
                if (actions[i]->objectName() == name) return i;
            return -1;
        };
        // MyGold1 directly follows SellGold1, and N1 comes somewhere after it.
        QCOMPARE(at("MyGold1"), at("SellGold1") + 1);
        QVERIFY(at("N1") > at("MyGold1"));
        QCOMPARE(actions[at("MyGold1")]->text(), QString("&My gold…"));
        QString opened;
        // The window opens as a modal from the menu; the handler records which window appeared.
        test::WhenModalAppears([&](QWidget* window) { opened = window->objectName(); });
        main->findChild<QAction*>("MyGold1")->trigger();
        QCOMPARE(opened, QString("MyGoldWindow"));
        QVERIFY(QFile::exists(data_->databaseFile()));
        QVERIFY(log.messages.isEmpty());
    }

    // Unit, grade and kind are combo indices. stored is the weight text in the database, shown is
    // table column 1. " 12 " is stored trimmed; "2,5" in a comma region is stored "2.5"; an
    // Arabic-Indic weight is stored with Western digits but shown as typed.
    void addedItemIsStored_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("decimal");  // the regional decimal separator
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("grams of 21, kept") << Language::English << "7.5" << 0 << 2 << 0 << "7.5"
                                           << "7.5"
                                           << "." << false;
        QTest::newRow("msqal of 18, worn, Enter")
            << Language::English << " 12 " << 1 << 3 << 1 << "12"
            << "12"
            << "." << true;
        QTest::newRow("lira coins") << Language::English << "3" << 2 << 1 << 0 << "3"
                                    << "3"
                                    << "." << false;
        QTest::newRow("regional decimal comma")
            << Language::English << "2,5" << 0 << 0 << 0 << "2.5"
            << "2.5"
            << "," << true;
        QTest::newRow("Arabic digits and separator")
            << Language::Arabic << "٢٫٥" << 0 << 0 << 0 << "2.5"
            << "٢٫٥"
            << "." << true;
        QTest::newRow("Western digits in Arabic")
            << Language::Arabic << "10.25" << 1 << 4 << 1 << "10.25"
            << "١٠٫٢٥"
            << "." << false;
    }

    void addedItemIsStored() {
        QFETCH(Language, language);
        QFETCH(QString, weight);
        QFETCH(int, unit);
        QFETCH(int, grade);
        QFETCH(int, kind);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, decimal);
        QFETCH(bool, byEnter);
        test::MessageLog log;
        // The grouping separator is always the other one of "." and ",", so the two never
        // coincide.
        ui::SetCurrentFormat(MakeFormatSettings(decimal.toStdString(), decimal == "," ? "." : ","));
        ui::ApplyLanguage(language, Digits::Arabic);
        auto window = Opened();
        // An Arabic description checks that non-Latin text reaches the database unchanged.
        AddItem(window.get(), "طقم الزفاف", weight, unit, grade, kind, byEnter);
        QVERIFY(log.messages.isEmpty());
        const std::vector<HoldingItem> items = StoredItems();
        QCOMPARE(items.size(), std::size_t(1));
        // Combo index order: unit 0, 1, 2 are Gram, Msqal and Lira; the grade index is looked up
        // in kHoldingGrades; kind 1 means worn.
        const WeightUnit units[] = {WeightUnit::Gram, WeightUnit::Msqal, WeightUnit::Lira};
        QCOMPARE(QString::fromStdString(items[0].description), QString("طقم الزفاف"));
        QCOMPARE(QString::fromStdString(items[0].weightText), stored);
        QVERIFY(items[0].unit == units[unit]);
        QCOMPARE(items[0].grade, kHoldingGrades[grade]);
        QCOMPARE(items[0].worn, kind == 1);
        QCOMPARE(Table(window.get())->model()->rowCount(), 1);
        QCOMPARE(Table(window.get())->model()->index(0, 1).data().toString(), shown);
        // A successful add empties the description field.
        QCOMPARE(Child<QLineEdit>(window.get(), "DescriptionEdit")->text(), QString());
        // In Arabic the expected figures are in Arabic-Indic digits, since init chose
        // Digits::Arabic.
        QStringList expected = ExpectedFigures(items);
        if (language == Language::Arabic)
            for (QString& figure : expected) figure = InArabicDigits(figure);
        QCOMPARE(FigureTexts(window.get()), expected);
    }

    // A negative weight gets the not-a-number message, not the zero one. The Arabic messages wrap
    // the quoted input in U+2068 and U+2069 so it keeps its own direction inside right-to-left
    // text.
    void refusedInputStoresNothing_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("message");
        QTest::newRow("no description") << Language::English << "  "
                                        << "5" << 0 << 0 << "The description is empty.";
        QTest::newRow("zero") << Language::English << "ring"
                              << "0" << 0 << 0 << "The weight must be more than zero, not '0'";
        QTest::newRow("negative") << Language::English << "ring"
                                  << "-1" << 0 << 0
                                  << "The weight '-1' is not a number (digits, with \".\" before "
                                     "any decimals)";
        QTest::newRow("empty weight") << Language::English << "ring"
                                      << "" << 0 << 0
                                      << "The weight '' is not a number (digits, with \".\" "
                                         "before any decimals)";
        QTest::newRow("too large") << Language::English << "ring" << QString(400, '9') << 0 << 0
                                   << "The weight '" + QString(400, '9') + "' is too large.";
        QTest::newRow("lira of 21") << Language::English << "coins"
                                    << "2" << 2 << 2 << "Lira coins are grade 22, not 21.";
        QTest::newRow("Arabic: zero as typed")
            << Language::Arabic << "خاتم"
            << "٠٫٠" << 0 << 0 << "يجب أن يكون الوزن أكبر من صفر، لا «\u2068٠٫٠\u2069».";
        QTest::newRow("Arabic: lira of 18")
            << Language::Arabic << "ليرات"
            << "٢" << 2 << 3 << "الليرة الذهبية عيار ٢٢، لا \u2068١٨\u2069.";
    }

    // Exactly one Error, nothing stored, no table row, and the weight text left in the field.
    void refusedInputStoresNothing() {
        QFETCH(Language, language);
        QFETCH(QString, description);
        QFETCH(QString, weight);
        QFETCH(int, unit);
        QFETCH(int, grade);
        QFETCH(QString, message);
        test::MessageLog log;
        ui::ApplyLanguage(language, Digits::Arabic);
        auto window = Opened();
        AddItem(window.get(), description, weight, unit, grade, 0);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].kind, MessageKind::Error);
        QCOMPARE(log.messages[0].text, message);
        QVERIFY(StoredItems().empty());
        QCOMPARE(Table(window.get())->model()->rowCount(), 0);
        // What was typed stays for the user to correct.
        QCOMPARE(Child<QLineEdit>(window.get(), "WeightEdit")->text(), weight);
    }

    // Each figure of the total is TotalOf's, as myrtavo-calc prints it, in the digits chosen; the
    // line below names the rule for worn jewellery.
    void totalIsTotalOf_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<Language>("language");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("rule");
        QTest::newRow("counted") << QByteArray() << Language::English << Digits::Arabic << "due"
                                 << "Worn jewellery is counted in the total.";
        QTest::newRow("exempt, below the nisab")
            << QByteArray("\"WornJewellery\"=\"exempt\"\n") << Language::English << Digits::Arabic
            << "not due (below the nisab)"
            << "Worn jewellery is exempt: it is not counted.";
        QTest::newRow("Arabic digits")
            << QByteArray() << Language::Arabic << Digits::Arabic << "واجبة"
            << "الحُليّ الملبوسة تُحسب في المجموع.";
        QTest::newRow("Arabic, Western digits")
            << QByteArray("\"WornJewellery\"=\"exempt\"\n") << Language::Arabic << Digits::Western
            << "غير واجبة (دون النصاب)"
            << "الحُليّ الملبوسة مُعفاة: لا تُحسب.";
    }

    // The store gets the row's extra values. The items are added in a scope so that database is
    // closed before the window opens its own.
    void totalIsTotalOf() {
        QFETCH(QByteArray, extra);
        QFETCH(Language, language);
        QFETCH(Digits, digits);
        QFETCH(QString, due);
        QFETCH(QString, rule);
        config_->writeStore(WithValues(extra));
        std::vector<HoldingItem> items = {
            MakeHoldingItem("set", "100.5", "msqal", "21", true),
            MakeHoldingItem("bar", "20", "g", "24", false),
            MakeHoldingItem("coins", "3", "lira", "22", false),
        };
        {
            LedgerDatabase database;
            database.AddItems(items);
        }
        test::MessageLog log;
        ui::ApplyLanguage(language, digits);
        auto window = Opened();
        // Built from the stored items, so the comparison is against what TotalOf gives for exactly
        // what the window reads.
        QStringList expected = ExpectedFigures(StoredItems());
        // Arabic-Indic digits only when both the language and the digits are Arabic.
        if (language == Language::Arabic && digits == Digits::Arabic)
            for (QString& figure : expected) figure = InArabicDigits(figure);
        QCOMPARE(FigureTexts(window.get()), expected);
        QCOMPARE(Child<QLabel>(window.get(), "DueValue")->text(), due);
        QCOMPARE(Child<QLabel>(window.get(), "WornRuleLabel")->text(), rule);
        // An empty result means no label had its text cut off.
        QCOMPARE(test::ClippedLabels(window.get()), QString());
        QVERIFY(log.messages.isEmpty());
        // Mirrored in Arabic: the description comes first from the right.
        const bool mirrored = language == Language::Arabic;
        QCOMPARE(window->isRightToLeft(), mirrored);
        QCOMPARE(Child<QLineEdit>(window.get(), "DescriptionEdit")->x() >
                     Child<QLineEdit>(window.get(), "WeightEdit")->x(),
                 mirrored);
        // An edit in the table goes to the database and the total follows it.
        QAbstractItemModel* model = Table(window.get())->model();
        // Row 1 column 1 is the weight of "bar"; ShownDigits gives "2000" in the digits in use,
        // and the edit must change the stored weight and the total.
        QVERIFY(model->setData(model->index(1, 1), ui::ShownDigits("2000")));
        QCOMPARE(QString::fromStdString(StoredItems()[1].weightText), QString("2000"));
        expected = ExpectedFigures(StoredItems());
        if (language == Language::Arabic && digits == Digits::Arabic)
            for (QString& figure : expected) figure = InArabicDigits(figure);
        QCOMPARE(FigureTexts(window.get()), expected);
        QVERIFY(log.messages.isEmpty());
    }

    // The figures of the window beside Western digits in Arabic have the region's separators, as
    // the other windows' figures have ("." and "," for an Arabic region's); a switch of the digits
    // or of the language writes them again, "٫" and "٬" beside Arabic-Indic digits, grouped with
    // "," in English.
    void figuresFollowTheDigitsAndTheRegion_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouping");
        QTest::newRow("Arabic region") << "٫"
                                       << "٬";
        QTest::newRow("comma region") << ","
                                      << ".";
    }
    void figuresFollowTheDigitsAndTheRegion() {
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        // Beside Western digits, the Arabic region's "٫" and "٬" become "." and ","; a comma
        // region keeps its own separators.
        const QString western = decimal == "٫" ? "." : decimal;
        const QString westernGrouping = grouping == "٬" ? "," : grouping;
        {
            LedgerDatabase database;
            database.AddItems({MakeHoldingItem("set", "100.5", "msqal", "21", true),
                               MakeHoldingItem("bar", "2000", "g", "24", false)});
        }
        test::MessageLog log;
        ui::SetCurrentFormat(MakeFormatSettings(decimal.toStdString(), grouping.toStdString()));
        ui::ApplyLanguage(Language::Arabic, Digits::Western);
        auto window = Opened();
        const QStringList english = ExpectedFigures(StoredItems());
        QStringList expected;
        // Swaps character by character in one pass, so a "." turned into "," is not swapped again.
        // For example, "1,234.50" becomes "1.234,50" in the comma region.
        for (const QString& figure : english) {
            QString shown = figure;
            for (QChar& c : shown)
                if (c == u'.')
                    c = western.at(0);
                else if (c == u',')
                    c = westernGrouping.at(0);
            expected << shown;
        }
        QCOMPARE(FigureTexts(window.get()), expected);
        QAbstractItemModel* model = Table(window.get())->model();
        QCOMPARE(model->index(0, 1).data().toString(), "100" + western + "5");
        // An edit as shown reads back.
        QVERIFY(model->setData(model->index(0, 1), "100" + western + "25"));
        QCOMPARE(QString::fromStdString(StoredItems()[0].weightText), QString("100.25"));
        // Switching to Arabic-Indic digits writes the open window's figures and table again.
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QStringList arabic;
        for (const QString& figure : ExpectedFigures(StoredItems()))
            arabic << InArabicDigits(figure);
        QCOMPARE(FigureTexts(window.get()), arabic);
        QCOMPARE(model->index(0, 1).data().toString(), QString("١٠٠٫٢٥"));
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        // Polls until the figures have been written again in English.
        QTRY_COMPARE(FigureTexts(window.get()), ExpectedFigures(StoredItems()));
        QCOMPARE(model->index(0, 1).data().toString(), QString("100.25"));
        QVERIFY(log.messages.isEmpty());
    }

    // Each figure of the total stands beside its caption on the reading side, in both languages
    // and however wide the window: no further from it than the column of captions makes it, and
    // clear of the caption of the next pair.
    void figuresStandBesideTheirCaptions_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<int>("width");
        // Two widths, 680 and 1400, check that a wider window does not pull figures away from
        // their captions.
        QTest::newRow("English") << Language::English << Digits::Western << 680;
        QTest::newRow("English, wide") << Language::English << Digits::Western << 1400;
        QTest::newRow("Arabic") << Language::Arabic << Digits::Arabic << 680;
        QTest::newRow("Arabic, wide") << Language::Arabic << Digits::Arabic << 1400;
        QTest::newRow("Arabic, Western digits") << Language::Arabic << Digits::Western << 680;
    }
    void figuresStandBesideTheirCaptions() {
        QFETCH(Language, language);
        QFETCH(Digits, digits);
        QFETCH(int, width);
        {
            LedgerDatabase database;
            database.AddItems({MakeHoldingItem("set", "100.5", "msqal", "21", true),
                               MakeHoldingItem("bar", "20", "g", "24", false)});
        }
        ui::ApplyLanguage(language, digits);
        auto window = Opened();
        // Only the width changes; the tests check the figures' placement, not the height.
        window->resize(width, window->height());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Lets the layout settle at the new width before any label is grabbed.
        QApplication::processEvents();
        const bool rtl = language == Language::Arabic;
        // The pairs in their two columns, each caption with its figure.
        const QList<QList<std::pair<const char*, const char*>>> columns = {
            {{"PureCaption", "PureValue"},
             {"ValueUsdCaption", "ValueUsdValue"},
             {"ValueIqdCaption", "ValueIqdValue"},
             {"NisabCaption", "NisabValue"},
             {"DueCaption", "DueValue"}},
            {{"ZakahGramsCaption", "ZakahGramsValue"},
             {"ZakahMsqalCaption", "ZakahMsqalValue"},
             {"ZakahUsdCaption", "ZakahUsdValue"},
             {"ZakahIqdCaption", "ZakahIqdValue"}}};
        // Where each column of pairs starts and ends, in the reading direction.
        QList<std::pair<int, int>> extents;
        for (const auto& pairs : columns) {
            // The widest caption ink in the column sets how far any figure may stand from its
            // caption.
            int widest = 0;
            for (const auto& [caption, value] : pairs) {
                const auto [first, last] = InkColumns(Child<QLabel>(window.get(), caption));
                widest = std::max(widest, last - first + 1);
            }
            int start = rtl ? 0 : INT_MAX, end = rtl ? INT_MAX : 0;
            for (const auto& [caption, value] : pairs) {
                const auto [captionFirst, captionLast] =
                    InkColumns(Child<QLabel>(window.get(), caption));
                const auto [valueFirst, valueLast] = InkColumns(Child<QLabel>(window.get(), value));
                // The space between caption ink and figure ink on the reading side: to the right
                // in English, to the left in Arabic.
                const int gap = rtl ? captionFirst - valueLast : valueFirst - captionLast;
                // A shorter caption leaves more room. With a widest caption of 120 and this one
                // 80, room is 40 and the gap must be 1 to 56.
                const int room = widest - (captionLast - captionFirst + 1);
                QVERIFY2(gap > 0 && gap <= room + 16,
                         qPrintable(QStringLiteral("%1 is %2 px from %3 (its column of captions "
                                                   "leaves %4)")
                                        .arg(value)
                                        .arg(gap)
                                        .arg(caption)
                                        .arg(room)));
                // The outer edge of the column is the furthest caption start; its inner edge is
                // the furthest figure end, both in reading direction.
                start = rtl ? std::max(start, captionLast) : std::min(start, captionFirst);
                end = rtl ? std::min(end, valueFirst) : std::max(end, valueLast);
            }
            extents.append({start, end});
        }
        // The second column of pairs comes after the first, apart from it.
        const int between =
            rtl ? extents[0].second - extents[1].first : extents[1].first - extents[0].second;
        // The second column must start at least 16 pixels past the end of the first.
        QVERIFY2(between >= 16, qPrintable(QString::number(between)));
    }

    // Settings the total cannot be worked out with leave the figures empty and say why; the
    // items can still be added.
    void totalWithUnusableSettings() {
        // "sometimes" is neither counted nor exempt.
        config_->writeStore(WithValues("\"WornJewellery\"=\"sometimes\"\n"));
        test::MessageLog log;
        auto window = Opened();
        // All eight figures are empty, and the reason is shown in the TotalProblem label.
        QCOMPARE(FigureTexts(window.get()), QStringList(std::size(kFigureLabels), QString()));
        QVERIFY(Child<QLabel>(window.get(), "TotalProblem")->isVisible());
        QCOMPARE(Child<QLabel>(window.get(), "TotalProblem")->text(),
                 QString("No total: 'sometimes' is not a valid WornJewellery: it is counted or "
                         "exempt."));
        // Adding an item still works and stores it.
        AddItem(window.get(), "ring", "5", 0, 0, 0);
        QCOMPARE(StoredItems().size(), std::size_t(1));
        // A change of language says it again in the new one.
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        // Polls until the label is rewritten in Arabic. The setting's name stays, but the English
        // sentence does not.
        QTRY_VERIFY2(Child<QLabel>(window.get(), "TotalProblem")
                         ->text()
                         .startsWith(QString("تعذّر حساب المجموع: ")),
                     qPrintable(Child<QLabel>(window.get(), "TotalProblem")->text()));
        QVERIFY(
            Child<QLabel>(window.get(), "TotalProblem")->text().contains(QString("WornJewellery")));
        QVERIFY(!Child<QLabel>(window.get(), "TotalProblem")
                     ->text()
                     .contains(QString("is not a valid")));
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        // The problem appears only in the label; no message box is logged.
        QVERIFY(log.messages.isEmpty());
    }

    // A refused edit and a removal that is not confirmed change nothing; a confirmed one removes
    // the selected items only.
    void editAndRemove() {
        {
            LedgerDatabase database;
            database.AddItems({MakeHoldingItem("a", "1", "g", "24", false),
                               MakeHoldingItem("b", "2", "g", "24", false),
                               MakeHoldingItem("c", "3", "g", "24", false)});
        }
        const std::vector<HoldingItem> before = StoredItems();
        test::MessageLog log;
        auto window = Opened();
        QAbstractItemModel* model = Table(window.get())->model();
        // "1,5" is refused when "." is the decimal separator; a lira unit (combo value 2) is
        // refused for grade 24. Each refusal logs one message, two in all, and the stored items
        // stay as before.
        QVERIFY(!model->setData(model->index(0, 1), "1,5"));
        QVERIFY(!model->setData(model->index(0, 2), 2));  // lira of grade 24
        QCOMPARE(log.messages.size(), 2);
        QVERIFY(StoredItems() == before);
        // Column 4 set to 1 marks item "c" as worn.
        QVERIFY(model->setData(model->index(2, 4), 1));
        QVERIFY(StoredItems()[2].worn);

        QTableView* table = Table(window.get());
        // Selects whole rows 0 and 1, the items "a" and "b".
        table->selectionModel()->select(
            QItemSelection(model->index(0, 0), model->index(1, 4)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The removal is answered No, so all three items stay.
        test::AnswerNextBox(QMessageBox::No);
        QTest::mouseClick(Child<QPushButton>(window.get(), "RemoveButton"), Qt::LeftButton);
        QCOMPARE(StoredItems().size(), std::size_t(3));
        // The Delete key of the table asks the same.
        window->activateWindow();
        // The window must be active for the Delete key to reach the table.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        table->setFocus();
        // Answered Yes, so only the selected "a" and "b" go, leaving "c".
        test::AnswerNextBox(QMessageBox::Yes);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(StoredItems().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(StoredItems()[0].description), QString("c"));
        QCOMPARE(model->rowCount(), 1);
    }

    // A file the database refuses is named in the message, left as it was, and the window never
    // opens.
    void unusableDatabaseKeepsTheWindowClosed_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // 4096 bytes of "x" are not a database at all; the "newer" row sets user_version 9 on a
        // database the program has just created.
        QTest::newRow("not a database") << QString() << QByteArray(4096, 'x')
                                        << "The file '%1' is not a Myrtavo database; it was left "
                                           "as it is. Move it away or choose another file.";
        QTest::newRow("newer") << "PRAGMA user_version = 9" << QByteArray()
                               << "The database '%1' was written by a newer Myrtavo (version 9; "
                                  "this one reads up to 3); it was left as it is.";
    }

    void unusableDatabaseKeepsTheWindowClosed() {
        QFETCH(QString, sql);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // The database directory may not exist before any LedgerDatabase has been opened.
        QDir().mkpath(QFileInfo(data_->databaseFile()).path());
        if (sql.isEmpty()) {
            QFile file(data_->databaseFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        } else {
            { LedgerDatabase database; }
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(data_->databaseFile().toUtf8().constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        QFile file(data_->databaseFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file's bytes are kept to show that a failed open leaves them untouched.
        const QByteArray kept = file.readAll();
        file.close();
        test::MessageLog log;
        std::unique_ptr<QWidget> owner(new QWidget);
        ui::Open<ui::MyGoldWindow>(owner.get());  // returns at once: nothing is shown
        // No MyGoldWindow may be alive after the refusal.
        QCOMPARE(test::LiveWidgets("myrtavo::ui::MyGoldWindow"), 0);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].kind, MessageKind::Error);
        // The file name fills %1, after the fixed first sentence and a blank line.
        QCOMPARE(log.messages[0].text,
                 "My gold cannot be opened.\n\n" + message.arg(data_->databaseFile()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kept);
    }
};

// Creates the application and runs the private slots in order, with init and cleanup around each
// test.
QTEST_MAIN(TestMyGold)
#include "tst_my_gold.moc"
