#include "ui/layout/mirror.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QRect>
#include <QWidget>

#include "ui/layout/designed_font.h"

namespace myrtavo::ui {
namespace {

constexpr const char* kMirroredProperty = "myrtavoMirrored";
constexpr const char* kScaleProperty = "myrtavoScale";
constexpr const char* kStartEdgeProperty = "myrtavoStartEdge";
// The geometry (left to right, unscaled) of a control placed by coordinates, and the designed
// size of a control of a fixed size, as they were before the first change.
constexpr const char* kDesignedGeometryProperty = "myrtavoDesignedGeometry";
constexpr const char* kDesignedFixedSizeProperty = "myrtavoDesignedFixedSize";

// Controls that place their own parts; only holders of controls are entered.
bool HoldsControls(const QWidget* widget) {
    return !(qobject_cast<const QAbstractButton*>(widget) ||
             qobject_cast<const QAbstractScrollArea*>(widget) ||
             qobject_cast<const QAbstractSpinBox*>(widget) ||
             qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
             qobject_cast<const QLabel*>(widget) || qobject_cast<const QMenuBar*>(widget));
}

int Scaled(int designed, double scale) {
    return qRound(designed * scale);
}

// The designed value of `property` of `widget`, kept the first time it is asked for.
QVariant Designed(QWidget* widget, const char* property, const QVariant& now) {
    QVariant designed = widget->property(property);
    if (!designed.isValid()) {
        designed = now;
        widget->setProperty(property, designed);
    }
    return designed;
}

void ScaleFixedSize(QWidget* widget, double scale) {
    if (widget->minimumSize() != widget->maximumSize()) return;
    const QSize designed =
        Designed(widget, kDesignedFixedSizeProperty, widget->minimumSize()).toSize();
    widget->setFixedSize(Scaled(designed.width(), scale), Scaled(designed.height(), scale));
}

void PlaceChildren(QWidget* holder, bool rightToLeft, double scale) {
    const int width = holder->width();
    const QLayout* layout = holder->layout();
    for (QObject* object : holder->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) continue;
        ScaleFixedSize(child, scale);
        if (!(layout && layout->indexOf(child) >= 0)) {
            // Kept when the control is first laid out, as it was designed (or placed by the code
            // that made it).
            const QRect designed =
                Designed(child, kDesignedGeometryProperty, child->geometry()).toRect();
            const int left = Scaled(designed.left(), scale);
            const int right = Scaled(designed.left() + designed.width(), scale);
            const int top = Scaled(designed.top(), scale);
            const int bottom = Scaled(designed.top() + designed.height(), scale);
            // A one-line label is sized to its text (FitLabel): it keeps its width and starts
            // from its designed left edge, the mirrored one right to left.
            const auto* label = qobject_cast<QLabel*>(child);
            const bool fitted = label && !label->wordWrap();
            const int childWidth = fitted ? child->width() : right - left;
            const int x = !rightToLeft ? left : fitted ? width - left - childWidth : width - right;
            if (fitted) {
                child->move(x, top);
            } else {
                child->setGeometry(x, top, childWidth, bottom - top);
            }
            if (label)
                child->setProperty(kStartEdgeProperty,
                                   rightToLeft ? QVariant(width - left) : QVariant());
        }
        if (HoldsControls(child)) PlaceChildren(child, rightToLeft, scale);
    }
}

}  // namespace

bool FollowLayoutDirection(QWidget* window) {
    const bool rightToLeft = window->layoutDirection() == Qt::RightToLeft;
    const double scale = InterfaceScale();
    const QVariant laidOutScale = window->property(kScaleProperty);
    if (window->property(kMirroredProperty).toBool() == rightToLeft &&
        (laidOutScale.isValid() ? laidOutScale.toDouble() : 1.0) == scale)
        return false;
    ScaleFixedSize(window, scale);
    PlaceChildren(window, rightToLeft, scale);
    // A window sized by its layout takes the size of its grown controls now, not when it shows.
    if (QLayout* layout = window->layout()) layout->activate();
    window->setProperty(kMirroredProperty, rightToLeft);
    window->setProperty(kScaleProperty, scale);
    return true;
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
