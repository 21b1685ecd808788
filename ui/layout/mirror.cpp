#include "ui/layout/mirror.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QWidget>

namespace myrtavo::ui {
namespace {

constexpr const char* kMirroredProperty = "myrtavoMirrored";
constexpr const char* kStartEdgeProperty = "myrtavoStartEdge";

// Controls that place their own parts; only holders of controls are entered.
bool HoldsControls(const QWidget* widget) {
    return !(qobject_cast<const QAbstractButton*>(widget) ||
             qobject_cast<const QAbstractScrollArea*>(widget) ||
             qobject_cast<const QAbstractSpinBox*>(widget) ||
             qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
             qobject_cast<const QLabel*>(widget) || qobject_cast<const QMenuBar*>(widget));
}

void MirrorChildren(QWidget* holder) {
    const int width = holder->width();
    const QLayout* layout = holder->layout();
    for (QObject* object : holder->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        if (!(layout && layout->indexOf(child) >= 0)) {
            child->move(width - child->x() - child->width(), child->y());
            // A label sized to its text keeps this edge, the one it starts from.
            if (qobject_cast<QLabel*>(child))
                child->setProperty(kStartEdgeProperty, holder->isRightToLeft()
                                                           ? QVariant(child->x() + child->width())
                                                           : QVariant());
        }
        if (HoldsControls(child)) MirrorChildren(child);
    }
}

}  // namespace

void FollowLayoutDirection(QWidget* window) {
    const bool rightToLeft = window->layoutDirection() == Qt::RightToLeft;
    if (window->property(kMirroredProperty).toBool() == rightToLeft) return;
    MirrorChildren(window);
    window->setProperty(kMirroredProperty, rightToLeft);
}

std::optional<int> MirroredRightEdge(const QWidget* label) {
    const QVariant edge = label->property(kStartEdgeProperty);
    if (!edge.isValid() || !IsMirrored(label->window())) return std::nullopt;
    return edge.toInt();
}

bool IsMirrored(const QWidget* window) {
    return window->property(kMirroredProperty).toBool();
}

}  // namespace myrtavo::ui
