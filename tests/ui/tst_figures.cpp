// Figures too wide for their place: the shorter forms a figure may take, and the results of the
// windows (labels and result fields, in English and in Arabic), which never show another number
// than the one calculated and offer it whole as their tooltip.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "core/number/number_text.h"
#include "tests/support/window_support.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/label_fit.h"
#include "ui/layout/short_figure.h"
#include "ui/style/carbon_style.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

Q_DECLARE_METATYPE(ui::Language)
Q_DECLARE_METATYPE(ui::Digits)

namespace {

const QString kMore = QStringLiteral("\u2026");
const QString kMark = QStringLiteral("\u200E");  // left-to-right mark

// The value of a figure's digits: Western digits, no separators, no unit. "1.25E3 $" -> the
// digits "125" and the power of ten of the first one, 3.
struct FigureValue {
    QString digits;  // without leading or trailing zeros
    int power = 0;
};

std::optional<FigureValue> ReadValue(QString text, const QString& decimal,
                                     const QString& grouping) {
    text = ui::WesternDigits(text);
    if (!grouping.isEmpty()) text.remove(grouping);
    text.replace(decimal, QStringLiteral("."));
    static const QRegularExpression figure(
        QStringLiteral(R"(^-?(\d+)(?:\.(\d*))?(?:E(-?\d+))?(?: .*)?$)"));
    const QRegularExpressionMatch match = figure.match(text);
    if (!match.hasMatch()) return std::nullopt;
    FigureValue value;
    QString integer = match.captured(1);
    const QString fraction = match.captured(2);
    value.power = static_cast<int>(integer.size()) - 1 + match.captured(3).toInt();
    value.digits = integer + fraction;
    while (value.digits.startsWith(u'0')) {
        value.digits.remove(0, 1);
        --value.power;
    }
    while (value.digits.endsWith(u'0')) value.digits.chop(1);
    return value;
}

// Empty when `shown` says no other number than `whole`: the same text, the same value written
// otherwise, or a start of the same digits ending in one "…" after the decimal separator, with
// the same sign, power of ten and unit; otherwise what differs.
QString SameFigure(const QString& shown, const QString& whole, const QString& decimal,
                   const QString& grouping) {
    if (shown == whole) return {};
    QString plain = shown;
    plain.remove(kMark);
    if (plain.count(kMore) > 1) return QStringLiteral("more than one … in '%1'").arg(shown);
    const bool more = plain.contains(kMore);
    const auto unit = [](const QString& text) {
        const qsizetype space = text.indexOf(u' ');
        return space < 0 ? QString() : text.sliced(space);
    };
    if (unit(plain) != unit(whole)) return QStringLiteral("unit of '%1'").arg(shown);
    if (plain.startsWith(u'-') != whole.startsWith(u'-'))
        return QStringLiteral("sign of '%1'").arg(shown);
    // What stands before the mark is a figure of its own once the mark is gone.
    const std::optional<FigureValue> kept =
        ReadValue(QString(plain).remove(kMore), decimal, grouping);
    const std::optional<FigureValue> value = ReadValue(whole, decimal, grouping);
    if (!kept || !value) return QStringLiteral("'%1' or '%2' unread").arg(shown, whole);
    if (!more)
        return kept->digits == value->digits && kept->power == value->power
                   ? QString()
                   : QStringLiteral("value of '%1'").arg(shown);
    // The digits before the mark reach past the integer part: only fraction digits are left out.
    if (!plain.left(plain.indexOf(kMore)).contains(decimal))
        return QStringLiteral("integer digits cut in '%1'").arg(shown);
    if (!kept->digits.isEmpty() && kept->power != value->power)
        return QStringLiteral("power of ten of '%1'").arg(shown);
    if (!value->digits.startsWith(kept->digits)) return QStringLiteral("digits of '%1'").arg(shown);
    return {};
}

// Whether a label shows its whole text within its holder.
bool LabelFits(const QLabel* label) {
    const QRect room = label->parentWidget()->contentsRect();
    return label->width() >= label->sizeHint().width() && label->x() >= room.left() &&
           label->geometry().right() <= room.right();
}

// Whether an edit field shows its whole text: no wider than the field less its frame and the
// margins a line edit keeps around its text.
bool EditFits(const QLineEdit* edit) {
    return edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * 2 + 2 * 2 <= edit->width();
}

QString Shown(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    return static_cast<QLineEdit*>(control)->text();
}

}  // namespace

class TestFigures : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;
    std::unique_ptr<test::MessageLog> log_;
    std::unique_ptr<QWidget> window_;

  private slots:
    void initTestCase() {
        EnsureTahoma();
        ApplyCarbonStyle();
    }

    void init() {
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
        log_ = std::make_unique<test::MessageLog>();
    }

    void cleanup() {
        window_.reset();
        ui::SetCurrentFormat(MakeFormatSettings(".", ","));
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        log_.reset();
        config_.reset();
        QCOMPARE(test::LeftOverWindows(), QStringList());
    }

    void shorterForms_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("grouping");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QStringList>("forms");
        const QString m = kMark + kMore + kMark;
        QTest::newRow("exponent: fraction digits go")
            << "1.25E301 $"
            << "."
            << "," << false << QStringList{"1.2…E301 $", "1.…E301 $", "…"};
        QTest::newRow("negative value, negative exponent")
            << "-7.5E-5"
            << "."
            << "," << false << QStringList{"-7.…E-5", "…"};
        QTest::newRow("no exponent: fraction digits, then the exponent form")
            << "123,456.50 $"
            << "."
            << "," << false
            << QStringList{
                   "123,456.5… $", "123,456.… $", "1.234565E5 $", "1.23456…E5 $", "1.2345…E5 $",
                   "1.234…E5 $",   "1.23…E5 $",   "1.2…E5 $",     "1.…E5 $",      "…"};
        QTest::newRow("grouped whole figure") << "650,000"
                                              << "."
                                              << "," << false << QStringList{"6.5E5", "6.…E5", "…"};
        QTest::newRow("other separators")
            << "1.234,5 g"
            << ","
            << "." << false << QStringList{"1.234,… g", "1,2345E3 g", "1,234…E3 g", "1,23…E3 g",
                                           "1,2…E3 g",  "1,…E3 g",    "…"};
        QTest::newRow("Arabic exponent")
            << "١٫٢٥E٣٠١ $"
            << "٫"
            << "٬" << true << QStringList{"١٫٢" + m + "E٣٠١ $", "١٫" + m + "E٣٠١ $", "…"};
        QTest::newRow("Arabic grouped whole figure")
            << "٦٥٬٠٠٠"
            << "٫"
            << "٬" << true << QStringList{"٦٫٥E٤", "٦٫" + m + "E٤", "…"};
        QTest::newRow("Arabic gram figure")
            << "٠٫٠٠١٢٥ غم"
            << "٫"
            << "٬" << true
            << QStringList{"٠٫٠٠١٢" + m + " غم", "٠٫٠٠١" + m + " غم", "٠٫٠٠" + m + " غم",
                           "٠٫٠" + m + " غم",    "٠٫" + m + " غم",    "…"};
        for (const char* text : {"Amount in Gram", "17/12/2026", "INF", "-", "12 of 30", ""})
            QTest::newRow(qPrintable(QStringLiteral("no figure: '%1'").arg(text)))
                << text << "."
                << "," << false << QStringList{};
    }

    // Every shorter form says the same number, and the list ends in "…" alone.
    void shorterForms() {
        QFETCH(QString, figure);
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        QFETCH(bool, rightToLeft);
        QFETCH(QStringList, forms);
        const QStringList shorter = ui::ShorterFigures(figure, decimal, grouping, rightToLeft);
        QCOMPARE(shorter, forms);
        for (const QString& form : shorter.mid(0, shorter.size() - 1))
            QCOMPARE(SameFigure(form, figure, decimal, grouping), QString());
    }

    // The figures of every window beside the digits shown: a figure of the core (written with
    // the regional separators), a figure the program works out for the household (grouped) and a
    // number of the database ("." before its decimals) all show the same separators: "٫" and
    // "٬" beside Arabic-Indic digits, the region's beside Western digits in Arabic ("." and ","
    // for an Arabic region's "٫" and "٬"), and in English as they always were.
    void separatorsBesideTheDigits_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Digits>("digits");
        QTest::addColumn<QString>("decimal");   // the region's
        QTest::addColumn<QString>("grouping");  // the region's
        QTest::addColumn<QString>("core");      // 1234.5 as shown
        QTest::addColumn<QString>("grouped");   // 1234.5 with two decimals
        QTest::addColumn<QString>("point");     // "2.5125"
        const auto row = [](const char* name, Language language, Digits digits,
                            const QString& decimal, const QString& grouping, const QString& core,
                            const QString& grouped, const QString& point) {
            QTest::newRow(name) << language << digits << decimal << grouping << core << grouped
                                << point;
        };
        row("English, full-stop region", Language::English, Digits::Arabic, ".", ",", "1,234.5",
            "1,234.50", "2.5125");
        row("English, comma region", Language::English, Digits::Arabic, ",", ".", "1.234,5",
            "1,234.50", "2.5125");
        row("English, Arabic region", Language::English, Digits::Arabic, "٫", "٬", "1٬234٫5",
            "1,234.50", "2.5125");
        row("Arabic-Indic digits, full-stop region", Language::Arabic, Digits::Arabic, ".", ",",
            "١٬٢٣٤٫٥", "١٬٢٣٤٫٥٠", "٢٫٥١٢٥");
        row("Arabic-Indic digits, Arabic region", Language::Arabic, Digits::Arabic, "٫", "٬",
            "١٬٢٣٤٫٥", "١٬٢٣٤٫٥٠", "٢٫٥١٢٥");
        row("Arabic-Indic digits, comma region", Language::Arabic, Digits::Arabic, ",", ".",
            "١٬٢٣٤٫٥", "١٬٢٣٤٫٥٠", "٢٫٥١٢٥");
        row("Arabic-Indic digits, no grouping", Language::Arabic, Digits::Arabic, ".", "", "١٢٣٤٫٥",
            "١٢٣٤٫٥٠", "٢٫٥١٢٥");
        row("Western digits, Arabic region", Language::Arabic, Digits::Western, "٫", "٬", "1,234.5",
            "1,234.50", "2.5125");
        row("Western digits, full-stop region", Language::Arabic, Digits::Western, ".", ",",
            "1,234.5", "1,234.50", "2.5125");
        row("Western digits, comma region", Language::Arabic, Digits::Western, ",", ".", "1.234,5",
            "1.234,50", "2,5125");
        row("Western digits, no grouping", Language::Arabic, Digits::Western, ".", "", "1234.5",
            "1234.50", "2.5125");
    }
    void separatorsBesideTheDigits() {
        QFETCH(Language, language);
        QFETCH(Digits, digits);
        QFETCH(QString, decimal);
        QFETCH(QString, grouping);
        QFETCH(QString, core);
        QFETCH(QString, grouped);
        QFETCH(QString, point);
        ui::SetCurrentFormat(MakeFormatSettings(decimal.toStdString(), grouping.toStdString()));
        ui::ApplyLanguage(language, digits);
        // The core writes with the regional separators.
        const QString regional =
            grouping.isEmpty() ? "1234" + decimal + "5" : "1" + grouping + "234" + decimal + "5";
        QCOMPARE(ui::ShownFigure(regional), core);
        QCOMPARE(ui::GroupedFigure(1234.5, 2), grouped);
        QCOMPARE(ui::ShownPointNumber("2.5125"), point);
        // The figure shown reads back as itself, from either digits: a switch of the digits
        // redraws it in the other form.
        QCOMPARE(ui::ShownFigure(core), core);
        QCOMPARE(ui::ShownFigure(ui::ArabicIndicDigits(regional)
                                     .replace(decimal, "\u066B")
                                     .replace(grouping.isEmpty() ? "\u066C" : grouping, "\u066C")),
                 core);
        // Label fitting reads a figure with the separators shown.
        if (language == Language::Arabic) {
            QVERIFY(core.contains(ui::ShownDecimalSeparator()));
            QCOMPARE(ui::ShownGroupingSeparator().isEmpty(), grouping.isEmpty());
            if (!grouping.isEmpty()) QVERIFY(core.contains(ui::ShownGroupingSeparator()));
        }
        // Never the Arabic separators beside Western digits, always beside Arabic-Indic ones.
        static const QRegularExpression western(QStringLiteral("[0-9][\u066B\u066C][0-9]"));
        static const QRegularExpression arabic(
            QStringLiteral("[\u0660-\u0669][.,][\u0660-\u0669]"));
        if (language == Language::Arabic)
            for (const QString& shown : {core, grouped, point}) {
                QVERIFY2(!shown.contains(western), qPrintable(shown));
                QVERIFY2(!shown.contains(arabic), qPrintable(shown));
            }
    }

    void fittedFigureTakesTheFirstFormThatFits() {
        const auto chars = [](const QString& text) { return static_cast<int>(text.size()); };
        const auto fitted = [&](int room) {
            return ui::FittedFigure("1.2345E301 $", room, chars, ".", ",", false);
        };
        QCOMPARE(fitted(12), QString("1.2345E301 $"));
        QCOMPARE(fitted(11), QString("1.23…E301 $"));
        QCOMPARE(fitted(9), QString("1.…E301 $"));
        QCOMPARE(fitted(8), QString("…"));
        QCOMPARE(fitted(0), QString("…"));
        QCOMPARE(ui::FittedFigure("Amount in Gram", 3, chars, ".", ",", false),
                 QString("Amount in Gram"));
    }

    void resultsTooWideShowAShorterFormOfTheSameFigure_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("arabic");
        QTest::addColumn<QString>("amountField");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shortened");  // controls whose figure must be shortened
        for (const bool arabic : {false, true}) {
            const char* language = arabic ? "Arabic" : "English";
            QTest::addRow("main window, %s", language) << "main" << arabic << "Edit1"
                                                       << "Button2" << QStringList{"Label2"};
            QTest::addRow("sell gold, %s", language) << "sell-gold" << arabic << "Edit1"
                                                     << "Button1" << QStringList{"dollar_edit"};
            QTest::addRow("buy gold, %s", language) << "buy-gold" << arabic << "Edit1"
                                                    << "Button1" << QStringList{};
            QTest::addRow("lira converter, %s", language)
                << "lira-converter" << arabic << "lira_edit"
                << "Button1" << QStringList{};
            QTest::addRow("grade converter, %s", language) << "grade-converter" << arabic << "edit1"
                                                           << "Button1" << QStringList{};
        }
    }

    // With an amount of 1.2345678901234567E301 the results run to hundreds of digits or an
    // exponent; each one shows its sign, digits before the decimal separator, exponent and unit
    // whole, fits its place, and has the whole figure as tooltip when it is shortened.
    void resultsTooWideShowAShorterFormOfTheSameFigure() {
        QFETCH(QString, window);
        QFETCH(bool, arabic);
        QFETCH(QString, amountField);
        QFETCH(QString, button);
        QFETCH(QStringList, shortened);
        const QString decimal = arabic ? "٫" : ".";
        const QString grouping = arabic ? "٬" : ",";
        ui::SetCurrentFormat(MakeFormatSettings(decimal.toStdString(), grouping.toStdString()));
        // The stored numbers are written with the user's decimal separator.
        static const QRegularExpression point(QStringLiteral("(=\"-?\\d+)\\.(\\d)"));
        config_->writeStore(QString::fromUtf8(test::DefaultStoreText())
                                .replace(point, "\\1" + decimal + "\\2")
                                .toUtf8());
        ui::ApplyLanguage(arabic ? Language::Arabic : Language::English, Digits::Arabic);
        window_.reset(test::EveryWindow().at(window)());
        window_->show();
        QApplication::processEvents();
        auto* amount = window_->findChild<QLineEdit*>(amountField);
        QVERIFY(amount);
        amount->setText("1" + decimal + "2345678901234567E301");
        QTest::mouseClick(window_->findChild<QPushButton*>(button), Qt::LeftButton);
        QApplication::processEvents();
        for (const auto& message : log_->messages) qWarning() << message.text;
        QCOMPARE(log_->messages.size(), 0);
        QStringList controls;
        for (QLabel* label : test::TextLabels(window_.get())) controls << label->objectName();
        for (QLineEdit* edit : window_->findChildren<QLineEdit*>())
            if (edit != amount && !edit->objectName().isEmpty() &&
                !edit->objectName().startsWith("qt_"))
                controls << edit->objectName();
        for (const QString& name : controls) {
            auto* control = window_->findChild<QWidget*>(name);
            const QString shown = Shown(control);
            const QString whole = control->toolTip().isEmpty() ? shown : control->toolTip();
            if (shown != whole) {
                QCOMPARE(SameFigure(shown, whole, decimal, grouping), QString());
                if (shown != kMore) QVERIFY2(shown.contains(kMark) == arabic, qPrintable(name));
            }
            if (auto* label = qobject_cast<QLabel*>(control))
                QVERIFY2(LabelFits(label), qPrintable(name + " '" + shown + "'"));
            else if (!shortened.contains(name) && shown == whole)
                continue;  // a field of the design that the results do not reach
            else
                QVERIFY2(EditFits(static_cast<QLineEdit*>(control)),
                         qPrintable(name + " '" + shown + "'"));
        }
        // A figure near the edge may fit in one language's digits and not in the other's: it is
        // then either shortened or shown whole within its place.
        const auto shortenedOrWhole = [](QWidget* control) {
            if (Shown(control) == ui::WholeText(control)) {
                if (auto* label = qobject_cast<QLabel*>(control)) return LabelFits(label);
                return EditFits(static_cast<QLineEdit*>(control));
            }
            return Shown(control).contains(kMore);
        };
        for (const QString& name : shortened) {
            auto* control = window_->findChild<QWidget*>(name);
            QVERIFY2(shortenedOrWhole(control), qPrintable(name + " '" + Shown(control) + "'"));
            if (Shown(control) != ui::WholeText(control))
                QVERIFY2(control->toolTip().contains("E" + ui::ShownDigits("30")),
                         qPrintable(control->toolTip()));
        }
        // In the other language the whole figures are redrawn in its digits and shortened again.
        QMap<QString, QString> before;
        for (const QString& name : shortened)
            before[name] = ui::WesternDigits(ui::WholeText(window_->findChild<QWidget*>(name)));
        ui::ApplyLanguage(arabic ? Language::English : Language::Arabic, Digits::Arabic);
        QApplication::processEvents();
        for (const QString& name : shortened) {
            auto* control = window_->findChild<QWidget*>(name);
            QVERIFY2(shortenedOrWhole(control), qPrintable(name));
            // The same figure, its separators those of the digits shown ("٫" beside
            // Arabic-Indic digits).
            QString whole = ui::WesternDigits(ui::WholeText(control));
            whole.replace(u'\u066B', decimal).replace(u'\u066C', grouping);
            QCOMPARE(whole, before[name]);
            if (Shown(control) != ui::WholeText(control))
                QCOMPARE(ui::WholeText(control), control->toolTip());
        }
    }
};

QTEST_MAIN(TestFigures)
#include "tst_figures.moc"
