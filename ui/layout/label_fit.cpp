#include "ui/layout/label_fit.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "ui/layout/mirror.h"

namespace myrtavo::ui {
namespace {

// The alignment a label had before its text was cut (see FitLabel).
constexpr const char* kDesignedAlignment = "myrtavoDesignedAlignment";

bool FitsItsText(const QLabel* label) {
    if (label->wordWrap() || label->text().isEmpty()) return false;
    const QWidget* parent = label->parentWidget();
    return !(parent && parent->layout() && parent->layout()->indexOf(label) >= 0);
}

void FitChildLabels(QWidget* parent, Qt::FindChildOptions options) {
    for (QLabel* label : parent->findChildren<QLabel*>(options)) FitLabel(label);
}

// On the window: fits every label when the window shows. On each widget holding labels: a
// label whose text or font changed asks its holder to lay out again, and the holder then fits
// its labels (those requests come only while the window is visible).
class LabelFitter : public QObject {
  public:
    explicit LabelFitter(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == window_)
            FitChildLabels(window_, Qt::FindChildrenRecursively);
        else if (event->type() == QEvent::LayoutRequest && watched->isWidgetType())
            FitChildLabels(static_cast<QWidget*>(watched), Qt::FindDirectChildrenOnly);
        return false;
    }

  private:
    QWidget* window_;
};

}  // namespace

void FitLabel(QLabel* label) {
    if (!FitsItsText(label)) return;
    // Resizes only: the top stays, and the left edge (the right one in a mirrored window).
    label->adjustSize();
    const std::optional<int> right = MirroredRightEdge(label);
    if (right) label->move(*right - label->width(), label->y());
    // A text wider than the room left in its holder is cut at the holder's edge, its start
    // shown (whatever the label's own alignment), and the whole text offered as a tooltip.
    const QWidget* holder = label->parentWidget();
    const QRect room = holder ? holder->contentsRect() : QRect();
    const bool fits =
        !holder || (right ? label->x() >= room.left() : label->geometry().right() <= room.right());
    const QVariant designed = label->property(kDesignedAlignment);
    if (!fits) {
        if (right)
            label->setGeometry(room.left(), label->y(), *right - room.left(), label->height());
        else
            label->resize(room.right() + 1 - label->x(), label->height());
        if (!designed.isValid())
            label->setProperty(kDesignedAlignment, static_cast<int>(label->alignment()));
        label->setAlignment((label->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeading);
    } else if (designed.isValid()) {
        label->setAlignment(Qt::Alignment(designed.toInt()));
        label->setProperty(kDesignedAlignment, QVariant());
    }
    label->setToolTip(fits ? QString() : label->text());
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    FitLabel(label);
}

void KeepLabelsFitted(QWidget* window) {
    auto* fitter = new LabelFitter(window);
    window->installEventFilter(fitter);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* holder = label->parentWidget();
        if (holder && holder != window) holder->installEventFilter(fitter);
    }
}

}  // namespace myrtavo::ui
