#include "ui/FixedDialog.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ui/layout/designed_font.h"
#include "ui/layout/frame_hints.h"

#include "ui/layout/label_fit.h"

namespace myrtavo::ui {
namespace {

// Selects the whole text of an input field that gets the focus, by Tab or by a click, so that
// what the user types replaces it (the "0" a field starts with included). A click would put the
// cursor where it lands: the selection comes after the press, and the press and moves of that
// click do not change it.
class SelectOnFocus : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = static_cast<QLineEdit*>(watched);
        switch (event->type()) {
            case QEvent::FocusIn:
                if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                    clicked_ = edit;
                SelectLater(edit);
                break;
            case QEvent::FocusOut:
                if (clicked_ == edit) clicked_ = nullptr;
                break;
            case QEvent::MouseMove:
                // Dragging with the button of the focusing click held would select from the
                // press on: the whole text stays selected.
                if (clicked_ == edit) return true;
                break;
            case QEvent::MouseButtonRelease:
                if (clicked_ == edit) {
                    clicked_ = nullptr;
                    SelectLater(edit);
                }
                break;
            default:
                break;
        }
        return false;
    }

  private:
    static void SelectLater(QLineEdit* edit) {
        QTimer::singleShot(0, edit, [edit] {
            if (edit->hasFocus()) edit->selectAll();
        });
    }

    QPointer<QLineEdit> clicked_;
};

}  // namespace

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
    SelectInputOnFocus(this);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Escape closes the dialog as its close box does: nothing is kept.
            reject();
            event->accept();
            return;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            // Only a focused push button answers Enter.
            PressFocusedButton(this, event);
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void FixedDialog::showEvent(QShowEvent* event) {
    SetFixedFrameHints(this, MinimizeBox::No);
    SelectInputOnFocus(this);  // the fields added after the design too
    QDialog::showEvent(event);
}

void FixedDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isModal() && isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (isMinimized()) showNormal();
        });
}

void SelectInputOnFocus(QWidget* window) {
    const QString name = QStringLiteral("myrtavoSelectOnFocus");
    auto* filter = window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new SelectOnFocus(window);
        filter->setObjectName(name);
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // A drop-down's or a date field's edit follows its own control.
        if (qobject_cast<QComboBox*>(edit->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            continue;
        edit->installEventFilter(filter);
    }
}

bool PressFocusedButton(QWidget* window, const QKeyEvent* event) {
    if (event->key() != Qt::Key_Enter && event->key() != Qt::Key_Return) return false;
    if (event->isAutoRepeat()) return false;
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
}

}  // namespace myrtavo::ui
