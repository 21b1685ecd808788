#include "ui/text/digits.h"

#include <QLineEdit>

#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

constexpr char16_t kArabicIndicZero = u'\u0660';
constexpr char16_t kEasternArabicIndicZero = u'\u06F0';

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
    if (CurrentLanguage() == Language::Arabic && CurrentDigits() == Digits::Arabic)
        return ArabicIndicDigits(shown);
    return WesternDigits(shown);
}

QString ShownDigits(const QString& text) {
    if (CurrentLanguage() == Language::Arabic && CurrentDigits() == Digits::Arabic)
        return ArabicIndicDigits(text);
    return WesternDigits(text);
}

QString InputText(const QLineEdit* field) {
    return WesternDigits(field->text());
}

std::string InputString(const QLineEdit* field) {
    return InputText(field).toStdString();
}

}  // namespace myrtavo::ui
