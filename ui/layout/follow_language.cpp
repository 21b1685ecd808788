#include "ui/layout/follow_language.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

#include "ui/layout/designed_font.h"
#include "ui/layout/label_fit.h"
#include "ui/layout/mirror.h"
#include "ui/text/digits.h"

namespace myrtavo::ui {
namespace {

constexpr const char* kFigureProperty = "myrtavoFigure";
constexpr const char* kTextProperty = "myrtavoText";

bool HoldsLatinLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
}

// The digits of a plain text change with the choice, a decimal point with them, unless the text
// holds Latin letters: a version "V 0.1" or an address keeps its digits (an Arabic-Indic 7 looks
// like a V).
QString ShownPlainDigits(const QString& text) {
    return HoldsLatinLetters(text) ? text : ShownPointFigure(text);
}

}  // namespace

void MarkFigure(QWidget* control) {
    control->setProperty(kFigureProperty, true);
}

void MarkText(QWidget* field) {
    field->setProperty(kTextProperty, true);
}

void RedrawFigures(QWidget* window) {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // The text of a drop-down or a date field is the control's own.
        if (qobject_cast<QComboBox*>(edit->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            continue;
        // An address, a path or a note is text: an Arabic-Indic digit in "127.0.0.1" would
        // change what it says.
        if (edit->property(kTextProperty).toBool()) continue;
        const QString whole = WholeText(edit);
        if (HoldsLatinLetters(whole)) continue;
        const QString shown = ShownFigure(whole);
        if (IsResult(edit))
            SetResultText(edit, shown);  // the room for the figure changes with its digits
        else if (shown != whole)
            edit->setText(shown);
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
        const QString whole = WholeText(label);
        const QString shown = figure ? ShownFigure(whole) : ShownPlainDigits(whole);
        if (shown != whole) SetLabelText(label, shown);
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

void FollowLanguage(QWidget* window) {
    FollowDesignedFonts(window);
    if (FollowLayoutDirection(window))
        for (QLabel* label : window->findChildren<QLabel*>()) FitLabel(label);
    RedrawFigures(window);
}

void ApplyLanguage(Language language, Digits digits) {
    InstallLanguage(language, digits);
    FollowApplicationFont();
    for (QWidget* window : QApplication::topLevelWidgets()) FollowLanguage(window);
}

}  // namespace myrtavo::ui
