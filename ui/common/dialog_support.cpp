/*
 * Shared helpers for fixed-layout dialogs: FixedDialog with its frame, fonts and key handling,
 * Tahoma fonts, typed drop-downs, an output callback that fills controls by object name, and modal
 * show-and-destroy.
 */
#include "ui/common/dialog_support.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/common/label_fit.h"

namespace myrtavo::ui {

FixedDialog::FixedDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {}

void FixedDialog::ApplyDesign() {
    // Freezes whatever size the dialog has now, so the design must have set it before this call.
    setFixedSize(size());
    if (const QVariant size = property("tahomaPixelSize"); size.isValid())
        SetTahoma(this, size.toInt());
    for (QWidget* child : findChildren<QWidget*>()) {
        if (const QVariant size = child->property("tahomaPixelSize"); size.isValid())
            SetTahoma(child, size.toInt());
    }
    // This runs after the fonts are set, so the labels fit the text as drawn in Tahoma.
    KeepLabelsFitted(this);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Enter:
        case Qt::Key_Return:
            // A focused push button has taken Enter already; nothing else answers these keys.
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void SetTahoma(QWidget* widget, int pixelSize) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void PrepareTypedComboBox(QComboBox* comboBox) {
    comboBox->setEditable(true);
    comboBox->setInsertPolicy(QComboBox::NoInsert);
    comboBox->setCompleter(nullptr);
}

void SelectTypedItem(QComboBox* comboBox) {
    const QString typed = comboBox->currentText();
    // Matching is exact and case-sensitive: with items "Gram" and "Ounce", typing "Ounce" selects
    // index 1, while "ounce" or "Oun" gives -1.
    const int match = comboBox->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (match == comboBox->currentIndex()) return;
    QLineEdit* edit = comboBox->lineEdit();
    // Changing the index rewrites the edit text, which moves the cursor, so the cursor is saved
    // first and restored afterwards.
    const int cursor = edit->cursorPosition();
    comboBox->setCurrentIndex(match);
    if (match == -1) comboBox->setEditText(typed);  // selecting nothing clears the text
    edit->setCursorPosition(cursor);
}

Output OutputTo(QWidget* window) {
    // The callback holds the raw window pointer, so it must not be called after the window is
    // destroyed.
    return [window](const std::string& control, const std::string& text) {
        const QString name = QString::fromStdString(control);
        const QString value = QString::fromStdString(text);
        // A line edit takes precedence over a label of the same name; a name matching neither is
        // ignored.
        if (auto* edit = window->findChild<QLineEdit*>(name))
            edit->setText(value);
        else if (auto* label = window->findChild<QLabel*>(name))
            SetLabelText(label, value);
    };
}

void ExecAndDestroy(QDialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();  // exec() deletes a dialog marked delete-on-close once it returns
}

}  // namespace myrtavo::ui
