#include "ui/text/digits.h"

#include <QLineEdit>

#include "ui/state/app_state.h"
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

// Keeps `typed` as what `read` was typed as, newest last.
void RememberTyped(const QString& read, const QString& typed) {
    auto& inputs = TheAppState().typedInputs;
    std::erase_if(inputs, [&](const auto& input) { return input.first == read; });
    if (read != typed) inputs.emplace_back(read, typed);
    if (inputs.size() > kTypedInputsKept) inputs.erase(inputs.begin());
}

bool ArabicDigitsShown() {
    return CurrentLanguage() == Language::Arabic && CurrentDigits() == Digits::Arabic;
}

// Each `from` that stands between two digits (of either kind) becomes `to`.
void ReplaceBetweenDigits(QString& text, QChar from, QChar to) {
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text.at(i) == from && text.at(i - 1).isDigit() && text.at(i + 1).isDigit())
            text[i] = to;
}

// One separator of a figure as the digits shown need it: with Arabic-Indic digits `arabic`
// stands for `western`, with Western digits `western` for `arabic`. Only a separator between two
// digits is a figure's.
void ShowSeparator(QString& figure, const QString& western, QChar arabic) {
    if (western.size() != 1 || western.at(0) == arabic) return;
    if (ArabicDigitsShown())
        ReplaceBetweenDigits(figure, western.at(0), arabic);
    else
        ReplaceBetweenDigits(figure, arabic, western.at(0));
}

// A figure's decimal and thousands separators as the digits shown need them: the Arabic ones
// with Arabic-Indic digits, the regional ones with Western digits.
void ShowSeparators(QString& figure) {
    const TFormatSettings& format = CurrentFormat();
    ShowSeparator(figure, QString::fromStdString(format.DecimalSeparator), kArabicDecimalSeparator);
    ShowSeparator(figure, QString::fromStdString(format.ThousandSeparator),
                  kArabicThousandsSeparator);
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
    const QString arabicGram = QStringLiteral(" غ");
    QString shown = text;
    if (CurrentLanguage() == Language::Arabic && shown.endsWith(englishGram))
        shown = shown.chopped(englishGram.size()) + arabicGram;
    else if (CurrentLanguage() == Language::English && shown.endsWith(arabicGram))
        shown = shown.chopped(arabicGram.size()) + englishGram;
    shown = ArabicDigitsShown() ? ArabicIndicDigits(shown) : WesternDigits(shown);
    ShowSeparators(shown);
    return shown;
}

QString ShownDigits(const QString& text) {
    return ArabicDigitsShown() ? ArabicIndicDigits(text) : WesternDigits(text);
}

QString ShownPointFigure(const QString& text) {
    QString shown = ShownDigits(text);
    ShowSeparator(shown, QStringLiteral("."), kArabicDecimalSeparator);
    return shown;
}

QString ShownDecimalSeparator() {
    if (ArabicDigitsShown()) return QString(QChar(kArabicDecimalSeparator));
    return QString::fromStdString(CurrentFormat().DecimalSeparator);
}

QString ShownGroupingSeparator() {
    const QString regional = QString::fromStdString(CurrentFormat().ThousandSeparator);
    if (ArabicDigitsShown() && !regional.isEmpty())
        return QString(QChar(kArabicThousandsSeparator));
    return regional;
}

QString InputText(const QLineEdit* field) {
    const QString typed = field->text();
    QString read = WesternDigits(typed);
    if (CurrentLanguage() != Language::Arabic) return read;
    const TFormatSettings& format = CurrentFormat();
    read.replace(kArabicDecimalSeparator, QString::fromStdString(format.DecimalSeparator));
    // Without a regional grouping symbol the Arabic one stays, refused as any grouping is.
    if (!format.ThousandSeparator.empty())
        read.replace(kArabicThousandsSeparator, QString::fromStdString(format.ThousandSeparator));
    RememberTyped(read, typed);
    return read;
}

QString TypedText(const QString& read) {
    if (CurrentLanguage() != Language::Arabic) return read;
    const auto& inputs = TheAppState().typedInputs;
    for (auto input = inputs.rbegin(); input != inputs.rend(); ++input)
        if (input->first == read) return input->second;
    return read;
}

std::string InputString(const QLineEdit* field) {
    return InputText(field).toStdString();
}

}  // namespace myrtavo::ui
