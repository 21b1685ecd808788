#include "ui/common/digits.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

#include "ui/common/label_fit.h"
#include "ui/common/language.h"

namespace myrtavo::ui {
namespace {

constexpr char16_t kArabicIndicZero = u'\u0660';
constexpr char16_t kEasternArabicIndicZero = u'\u06F0';
constexpr const char* kFigureProperty = "myrtavoFigure";

// The digits of a plain text change with the choice unless the text holds Latin letters: a
// version "V 0.1" or an address keeps its digits (an Arabic-Indic 7 looks like a V).
QString ShownPlainDigits(const QString& text) {
    const bool latin = std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
    return latin ? text : ShownDigits(text);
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

void MarkFigure(QWidget* control) {
    control->setProperty(kFigureProperty, true);
}

void RedrawFigures(QWidget* window) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // The text of a drop-down or a date field is the control's own.
        if (qobject_cast<QComboBox*>(edit->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            continue;
        const QString shown = ShownFigure(edit->text());
        if (shown != edit->text()) edit->setText(shown);
    }
    // The items of the drop-downs (grades); what is typed in them stays as typed.
    for (QComboBox* comboBox : window->findChildren<QComboBox*>()) {
        for (int i = 0; i < comboBox->count(); ++i) {
            const QString shown = ShownFigure(WesternDigits(comboBox->itemText(i)));
            if (shown == comboBox->itemText(i)) continue;
            const QString typed = comboBox->currentText();
            const bool current = i == comboBox->currentIndex();
            comboBox->setItemText(i, shown);
            if (!current && comboBox->isEditable()) comboBox->setEditText(typed);
        }
    }
    // Figures get the digits and the gram sign of the language; the digits in other plain
    // texts (grades, the version) follow the digits too. A rich text (a link) is left alone.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const bool figure = label->property(kFigureProperty).toBool();
        const bool rich =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (!figure && rich) continue;
        const QString shown = figure ? ShownFigure(label->text()) : ShownPlainDigits(label->text());
        if (shown != label->text()) SetLabelText(label, shown);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString shown = ShownPlainDigits(button->text());
        if (shown != button->text()) button->setText(shown);
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        const QString shown = ShownPlainDigits(group->title());
        if (shown != group->title()) group->setTitle(shown);
    }
}

}  // namespace myrtavo::ui
