#include "ui/layout/designed_font.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

constexpr const char* kDesignedSizeProperty = "myrtavoDesignedPixelSize";

void SetFont(QWidget* widget, const QFont& font) {
    widget->setFont(font);
    // The edit of an editable drop-down does not take its font from the drop-down under a style
    // sheet: give it the same one, so the closed drop-down shows its text at the designed size.
    if (auto* comboBox = qobject_cast<QComboBox*>(widget); comboBox && comboBox->lineEdit())
        comboBox->lineEdit()->setFont(font);
}

// Brings `widget` and the widgets in it to the sizes of the language now.
void Resize(QWidget* widget) {
    if (const QVariant designed = widget->property(kDesignedSizeProperty); designed.isValid()) {
        const QFont font = TahomaFont(designed.toInt());
        if (widget->font().pixelSize() != font.pixelSize()) SetFont(widget, font);
    } else if (widget->parentWidget() &&
               widget->font().pixelSize() != widget->parentWidget()->font().pixelSize()) {
        // Under a style sheet a widget keeps the font it was polished with, not its holder's
        // of now: polished again, it takes the new one (and its own rules on top).
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    for (QObject* child : widget->children())
        if (auto* inner = qobject_cast<QWidget*>(child); inner && !inner->isWindow()) Resize(inner);
}

}  // namespace

int ShownPixelSize(int designed) {
    return CurrentLanguage() == Language::Arabic ? std::max(designed, kArabicMinimumPixelSize)
                                                 : designed;
}

double InterfaceScale() {
    return double(ShownPixelSize(kDesignedPixelSize)) / kDesignedPixelSize;
}

QFont TahomaFont(int designed) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(ShownPixelSize(designed));
    return font;
}

void SetTahoma(QWidget* widget, int pixelSize) {
    widget->setProperty(kDesignedSizeProperty, pixelSize);
    SetFont(widget, TahomaFont(pixelSize));
}

void FollowApplicationFont() {
    if (QApplication::font().pixelSize() != ShownPixelSize(kDesignedPixelSize))
        QApplication::setFont(TahomaFont(kDesignedPixelSize));
}

void FollowDesignedFonts(QWidget* window) {
    Resize(window);
}

}  // namespace myrtavo::ui
