#include "ui/layout/typed_combo_box.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/text/digits.h"

namespace myrtavo::ui {

void PrepareTypedComboBox(QComboBox* comboBox) {
    comboBox->setEditable(true);
    comboBox->setInsertPolicy(QComboBox::NoInsert);
    comboBox->setCompleter(nullptr);
}

void SelectTypedItem(QComboBox* comboBox) {
    // The items may be shown in Arabic-Indic digits; the user may type either kind.
    const QString typed = comboBox->currentText();
    const QString wanted = WesternDigits(typed);
    int match = -1;
    for (int i = 0; i < comboBox->count() && match == -1; ++i)
        if (WesternDigits(comboBox->itemText(i)) == wanted) match = i;
    if (match == comboBox->currentIndex()) return;
    QLineEdit* edit = comboBox->lineEdit();
    const int cursor = edit->cursorPosition();
    comboBox->setCurrentIndex(match);
    if (match == -1) comboBox->setEditText(typed);  // selecting nothing clears the text
    edit->setCursorPosition(cursor);
}

}  // namespace myrtavo::ui
