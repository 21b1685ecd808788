#include "ui/FixedDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ui/layout/frame_hints.h"

#include "ui/layout/label_fit.h"

namespace myrtavo::ui {

Qt::WindowFlags FixedFrameFlags(Qt::WindowType type, Qt::WindowFlags moreButtons) {
    return type | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | moreButtons;
}

FixedDialog::FixedDialog(QWidget* owner) : QDialog(owner, FixedFrameFlags(Qt::Dialog)) {}

void FixedDialog::ApplyDesign() {
    setFixedSize(size());
    if (const QVariant size = property("tahomaPixelSize"); size.isValid())
        SetTahoma(this, size.toInt());
    for (QWidget* child : findChildren<QWidget*>()) {
        if (const QVariant size = child->property("tahomaPixelSize"); size.isValid())
            SetTahoma(child, size.toInt());
    }
    KeepLabelsFitted(this);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Enter:
        case Qt::Key_Return:
            // Only a focused push button answers Enter; nothing answers Escape.
            PressFocusedButton(this, event);
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void FixedDialog::showEvent(QShowEvent* event) {
    SetFixedFrameHints(this, MinimizeBox::No);
    QDialog::showEvent(event);
}

void FixedDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isModal() && isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (isMinimized()) showNormal();
        });
}

bool PressFocusedButton(QWidget* window, const QKeyEvent* event) {
    if (event->key() != Qt::Key_Enter && event->key() != Qt::Key_Return) return false;
    if (event->isAutoRepeat()) return false;
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
}

void SetTahoma(QWidget* widget, int pixelSize) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    widget->setFont(font);
    // The edit of an editable drop-down does not take its font from the drop-down under a style
    // sheet: give it the same one, so the closed drop-down shows its text at the designed size.
    if (auto* comboBox = qobject_cast<QComboBox*>(widget); comboBox && comboBox->lineEdit())
        comboBox->lineEdit()->setFont(font);
}

}  // namespace myrtavo::ui
