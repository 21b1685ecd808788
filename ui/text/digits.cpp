#include "ui/text/digits.h"

#include <QLineEdit>
#include <utility>
#include <vector>

#include "core/number/number_text.h"
#include "ui/text/current_format.h"
#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

constexpr char16_t kArabicIndicZero = u'\u0660';
constexpr char16_t kEasternArabicIndicZero = u'\u06F0';
constexpr char16_t kArabicDecimalSeparator = u'\u066B';
constexpr char16_t kArabicThousandsSeparator = u'\u066C';
// How many of the texts last read are kept for TypedText.
constexpr std::size_t kTypedInputsKept = 16;

// The texts last read from input fields in the Arabic interface, each with the text as typed
// (read, typed), newest last.
std::vector<std::pair<QString, QString>>& TypedInputs() {
    static std::vector<std::pair<QString, QString>> inputs;
    return inputs;
}

// Keeps `typed` as what `read` was typed as, newest last.
void RememberTyped(const QString& read, const QString& typed) {
    auto& inputs = TypedInputs();
    std::erase_if(inputs, [&](const auto& input) { return input.first == read; });
    if (read != typed) inputs.emplace_back(read, typed);
    if (inputs.size() > kTypedInputsKept) inputs.erase(inputs.begin());
}

bool ArabicInterface() {
    return CurrentLanguage() == Language::Arabic;
}

bool ArabicDigitsShown() {
    return ArabicInterface() && CurrentDigits() == Digits::Arabic;
}

QString Regional(const std::string& symbol) {
    return QString::fromStdString(symbol);
}

// The separators beside Western digits in the Arabic interface: the regional ones, except that
// the Arabic ones of an Arabic region become "." and "," (never "٫" or "٬" beside Western digits).
QString WesternDecimalSeparator() {
    const QString regional = Regional(CurrentFormat().DecimalSeparator);
    return regional == QChar(kArabicDecimalSeparator) ? QStringLiteral(".") : regional;
}

QString WesternGroupingSeparator() {
    const QString regional = Regional(CurrentFormat().ThousandSeparator);
    return regional == QChar(kArabicThousandsSeparator) ? QStringLiteral(",") : regional;
}

// Each separator of a figure, a character between two digits (of either kind) that is one of
// `decimals` or one of `groupings`, becomes `decimal` or `grouping`; in one pass, so that
// separators that trade places (de_DE's "," and ".") are each read once. An empty `grouping`
// leaves the grouping separators as they are.
void ReplaceSeparators(QString& text, const QString& decimals, const QString& decimal,
                       const QString& groupings, const QString& grouping) {
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (!text.at(i - 1).isDigit() || !text.at(i + 1).isDigit()) continue;
        const QChar c = text.at(i);
        if (decimals.contains(c) && decimal.size() == 1)
            text[i] = decimal.at(0);
        else if (groupings.contains(c) && grouping.size() == 1)
            text[i] = grouping.at(0);
    }
}

// A figure's separators as the digits shown need them. `decimals` and `groupings` are the
// separators the figure may hold besides the Arabic ones.
void ShowSeparators(QString& figure, const QString& decimals, const QString& groupings) {
    const QString arabicDecimal{QChar(kArabicDecimalSeparator)};
    const QString arabicGrouping{QChar(kArabicThousandsSeparator)};
    if (ArabicDigitsShown())
        ReplaceSeparators(figure, decimals, arabicDecimal, groupings, arabicGrouping);
    else if (ArabicInterface())
        ReplaceSeparators(figure, decimals + arabicDecimal, WesternDecimalSeparator(),
                          groupings + arabicGrouping, WesternGroupingSeparator());
    else
        ReplaceSeparators(figure, arabicDecimal, decimals.left(1), arabicGrouping,
                          groupings.left(1));
}

// A figure of the core (the regional separators, or the ones shown beside either digits) with
// its separators as the digits shown need them.
void ShowRegionalSeparators(QString& figure) {
    const QString decimal = Regional(CurrentFormat().DecimalSeparator);
    const QString grouping = Regional(CurrentFormat().ThousandSeparator);
    if (ArabicInterface())
        ShowSeparators(figure, decimal + WesternDecimalSeparator(),
                       grouping + WesternGroupingSeparator());
    else
        ShowSeparators(figure, decimal, grouping);
}

// `text` without `grouping` where it stands between groups of three digits at the start of a
// number ("50٬000", "1٬234٬567.5"); the text as it is when any other use of it is found.
QString WithoutGrouping(const QString& text, QChar grouping) {
    if (!text.contains(grouping)) return text;
    qsizetype i = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    qsizetype run = 0;  // digits since the start or the last grouping separator
    bool grouped = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= u'0' && c <= u'9') {
            ++run;
        } else if (c == grouping) {
            if (run == 0 || run > 3 || (grouped && run != 3)) return text;
            grouped = true;
            run = 0;
        } else {
            break;
        }
    }
    if (run != 3 || text.indexOf(grouping, i) >= 0) return text;
    return QString(text).remove(grouping);
}

}  // namespace

QString WesternDigits(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= kArabicIndicZero && u <= kArabicIndicZero + 9)
            c = QChar(u'0' + (u - kArabicIndicZero));
        else if (u >= kEasternArabicIndicZero && u <= kEasternArabicIndicZero + 9)
            c = QChar(u'0' + (u - kEasternArabicIndicZero));
    }
    return text;
}

QString ArabicIndicDigits(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') c = QChar(char16_t(kArabicIndicZero + (u - u'0')));
    }
    return text;
}

QString ShownFigure(const QString& text) {
    // The gram sign after a figure is a word of the language.
    const QString englishGram = QStringLiteral(" g");
    const QString arabicGram = QStringLiteral(" غم");
    QString shown = text;
    if (CurrentLanguage() == Language::Arabic && shown.endsWith(englishGram))
        shown = shown.chopped(englishGram.size()) + arabicGram;
    else if (CurrentLanguage() == Language::English && shown.endsWith(arabicGram))
        shown = shown.chopped(arabicGram.size()) + englishGram;
    shown = ShownDigits(shown);
    ShowRegionalSeparators(shown);
    return shown;
}

QString ShownDigits(const QString& text) {
    return ArabicDigitsShown() ? ArabicIndicDigits(text) : WesternDigits(text);
}

QString ShownPointFigure(const QString& text) {
    QString shown = ShownDigits(text);
    if (ArabicDigitsShown())
        ReplaceSeparators(shown, QStringLiteral("."), QString(QChar(kArabicDecimalSeparator)),
                          QStringLiteral(","), QString(QChar(kArabicThousandsSeparator)));
    else
        ReplaceSeparators(shown, QString(QChar(kArabicDecimalSeparator)), QStringLiteral("."),
                          QString(QChar(kArabicThousandsSeparator)), QStringLiteral(","));
    return shown;
}

QString ShownPointNumber(const QString& text) {
    QString shown = ShownDigits(text);
    ShowSeparators(shown, QStringLiteral("."), QStringLiteral(","));
    return shown;
}

QString GroupedFigure(double value, int decimals) {
    const QString grouping = ShownGroupingSeparator();
    const std::string pattern = (ArabicInterface() && grouping.isEmpty() ? "0" : "#,##0") +
                                (decimals > 0 ? "." + std::string(decimals, '0') : "");
    return ShownPointNumber(
        QString::fromStdString(FormatFloat(pattern, value, MakeFormatSettings(".", ","))));
}

QString ShownDecimalSeparator() {
    if (ArabicDigitsShown()) return QString(QChar(kArabicDecimalSeparator));
    if (ArabicInterface()) return WesternDecimalSeparator();
    return Regional(CurrentFormat().DecimalSeparator);
}

QString ShownGroupingSeparator() {
    const QString regional = Regional(CurrentFormat().ThousandSeparator);
    if (ArabicDigitsShown() && !regional.isEmpty())
        return QString(QChar(kArabicThousandsSeparator));
    if (ArabicInterface()) return WesternGroupingSeparator();
    return regional;
}

QString InputText(const QLineEdit* field) {
    const QString typed = field->text();
    QString read = WesternDigits(typed);
    if (CurrentLanguage() != Language::Arabic) return read;
    const TFormatSettings& format = CurrentFormat();
    const QString decimal = Regional(format.DecimalSeparator);
    const QString grouping = Regional(format.ThousandSeparator);
    // The separators shown beside Western digits where the region's are the Arabic ones.
    if (decimal == QChar(kArabicDecimalSeparator)) read.replace(u'.', kArabicDecimalSeparator);
    if (grouping == QChar(kArabicThousandsSeparator)) read.replace(u',', kArabicThousandsSeparator);
    read.replace(kArabicDecimalSeparator, decimal);
    // Without a regional grouping symbol the Arabic one stays, refused as any grouping is.
    if (!grouping.isEmpty()) read.replace(kArabicThousandsSeparator, grouping);
    RememberTyped(read, typed);
    return read;
}

QString PointInputText(const QString& typed) {
    const QString trimmed = typed.trimmed();
    QString read = WesternDigits(trimmed);
    const QString regionalDecimal = Regional(CurrentFormat().DecimalSeparator);
    QString decimals = QString(QChar(kArabicDecimalSeparator)) + regionalDecimal;
    if (ArabicInterface()) {
        decimals += WesternDecimalSeparator();
        // The grouping shown in the Arabic interface, where it stands between groups of three.
        for (const QString& grouping :
             {QString(QChar(kArabicThousandsSeparator)), WesternGroupingSeparator()})
            if (grouping.size() == 1) read = WithoutGrouping(read, grouping.at(0));
    }
    for (QChar& c : read)
        if (decimals.contains(c)) c = u'.';
    RememberTyped(read, trimmed);
    return read;
}

QString TypedText(const QString& read) {
    if (CurrentLanguage() != Language::Arabic) return read;
    const auto& inputs = TypedInputs();
    for (auto input = inputs.rbegin(); input != inputs.rend(); ++input)
        if (input->first == read) return input->second;
    return read;
}

std::string InputString(const QLineEdit* field) {
    return InputText(field).toStdString();
}

}  // namespace myrtavo::ui
