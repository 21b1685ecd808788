/*
 * Builds the fixed frame for dialogs and a FixedDialog on it: FixedFrameFlags gives a fixed-size
 * frame whose title bar holds the close box plus any moreButtons, ApplyDesign freezes the size and
 * applies Tahoma, and keyPressEvent swallows Escape and Enter.
 */
#include "ui/common/fixed_window.h"

#include <QKeyEvent>

#include "ui/common/label_fit.h"

namespace myrtavo::ui {

Qt::WindowFlags FixedFrameFlags(Qt::WindowType type, Qt::WindowFlags moreButtons) {
    // The customize hint drops the default title-bar buttons, so only the listed ones appear.
    return type | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | moreButtons;
}

FixedDialog::FixedDialog(QWidget* owner) : QDialog(owner, FixedFrameFlags(Qt::Dialog)) {}

void FixedDialog::ApplyDesign() {
    // The dialog's current size becomes its fixed size, so the design must be set before this
    // call.
    setFixedSize(size());
    if (const QVariant size = property("tahomaPixelSize"); size.isValid())
        SetTahoma(this, size.toInt());
    for (QWidget* child : findChildren<QWidget*>()) {
        if (const QVariant size = child->property("tahomaPixelSize"); size.isValid())
            SetTahoma(child, size.toInt());
    }
    // Called after the fonts are set, so the labels are sized for Tahoma.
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

}  // namespace myrtavo::ui
