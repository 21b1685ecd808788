/*
 * Makes a drop-down editable, without completion or insertion, and moves its selection to the item
 * that the typed text matches exactly.
 */
#include "ui/common/typed_combo_box.h"

#include <QComboBox>
#include <QLineEdit>

namespace myrtavo::ui {

void PrepareTypedComboBox(QComboBox* comboBox) {
    comboBox->setEditable(true);
    comboBox->setInsertPolicy(QComboBox::NoInsert);
    comboBox->setCompleter(nullptr);
}

void SelectTypedItem(QComboBox* comboBox) {
    const QString typed = comboBox->currentText();
    const int match = comboBox->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When nothing matches, findText gives -1, so a drop-down already showing no item is left as
    // it is.
    if (match == comboBox->currentIndex()) return;
    QLineEdit* edit = comboBox->lineEdit();
    // Changing the index moves the edit's cursor, so the cursor is saved here and restored after.
    const int cursor = edit->cursorPosition();
    comboBox->setCurrentIndex(match);
    if (match == -1) comboBox->setEditText(typed);  // selecting nothing clears the text
    edit->setCursorPosition(cursor);
}

}  // namespace myrtavo::ui
