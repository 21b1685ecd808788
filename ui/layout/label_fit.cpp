#include "ui/layout/label_fit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>
#include <optional>

#include "ui/layout/mirror.h"
#include "ui/layout/short_figure.h"
#include "ui/text/digits.h"

namespace myrtavo::ui {
namespace {

// The alignment a label had before its text was cut (see FitLabel).
constexpr const char* kDesignedAlignment = "myrtavoDesignedAlignment";

// The whole text of a control that shows a shorter form of it, and the form shown.
constexpr const char* kWholeText = "myrtavoWholeText";
constexpr const char* kShownForm = "myrtavoShownForm";
// A label's plain text, the font and the flags it was measured with, and its extent.
constexpr const char* kMeasuredText = "myrtavoMeasuredText";
// Marks an edit field that shows results.
constexpr const char* kResult = "myrtavoResult";

QString ShownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    return {};
}

// Shows `form` in `control` in place of `whole`, remembering the whole text.
void ShowText(QWidget* control, const QString& whole, const QString& form) {
    control->setProperty(kWholeText, form == whole ? QVariant() : QVariant(whole));
    control->setProperty(kShownForm, form == whole ? QVariant() : QVariant(form));
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(form);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(form);
}

QString FormatDecimal() {
    return ShownDecimalSeparator();
}

QString FormatGrouping() {
    return ShownGroupingSeparator();
}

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

// The size QLabel's size hint gives `label`, for a label of plain text that does not wrap and has
// no frame, indent or buddy, measured with one layout of its text where QLabel, working out its
// minimum size hint alongside, lays out the same text three times. nullopt for any other label.
std::optional<QSize> PlainTextSize(QLabel* label) {
    const QString text = label->text();
    const Qt::TextFormat format = label->textFormat();
    if (label->wordWrap() || label->buddy() || label->indent() > 0 || label->frameWidth() > 0 ||
        !label->pixmap().isNull() || format == Qt::RichText || format == Qt::MarkdownText ||
        (format == Qt::AutoText && Qt::mightBeRichText(text)))
        return std::nullopt;
    const int extra = 2 * label->margin();
    const QMargins margins = label->contentsMargins();
    const int width = label->minimumWidth() > 0 ? label->minimumWidth() : 2000;
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, label->alignment()) &
                          ~(Qt::AlignVCenter | Qt::AlignHCenter)) |
                      Qt::TextExpandTabs;
    // The text's extent, kept with what it depends on: fitting again a label whose text and font
    // did not change (its holder fits all its labels when one of them changes) measures nothing.
    const QVariantList key{text, label->font(), flags, label->logicalDpiY()};
    const QVariantList kept = label->property(kMeasuredText).toList();
    QRect bounds;
    if (kept.size() == key.size() + 1 && kept.mid(0, key.size()) == key) {
        bounds = kept.back().toRect();
    } else {
        bounds = label->fontMetrics().boundingRect(
            0, 0, width - (extra + margins.left() + margins.right()), 2000, flags, text);
        label->setProperty(kMeasuredText, QVariantList(key) << bounds);
    }
    return QSize(bounds.width() + extra + margins.left() + margins.right(),
                 bounds.height() + extra + margins.top() + margins.bottom())
        .expandedTo(label->minimumSize());
}

// What QWidget::adjustSize does for a label, measuring a plain text once.
void SizeToText(QLabel* label) {
    label->ensurePolished();
    if (const std::optional<QSize> size = PlainTextSize(label))
        label->resize(*size);
    else
        label->adjustSize();
}

}  // namespace

void FitLabel(QLabel* label) {
    if (!FitsItsText(label)) return;
    const QString whole = WholeText(label);
    const QWidget* holder = label->parentWidget();
    // Resizes only: the top stays, and the left edge (the right one in a mirrored window).
    SizeToText(label);
    const std::optional<int> right = MirroredRightEdge(label);
    const auto place = [label, right](bool measure) {
        if (measure) SizeToText(label);
        if (right) label->move(*right - label->width(), label->y());
    };
    place(false);
    const QRect room = holder ? holder->contentsRect() : QRect();
    const int roomWidth = right ? *right - room.left() : room.right() + 1 - label->x();
    bool fits = !holder || label->width() <= roomWidth;
    // A figure too wide for the room left in its holder shows a shorter form of itself (see
    // ShorterFigures), measured in the label's own font; the first form that fits is shown.
    if (!fits || label->text() != whole) {
        label->ensurePolished();
        const QFontMetrics metrics = label->fontMetrics();
        const int margins = label->width() - metrics.horizontalAdvance(label->text());
        QStringList forms{whole};
        if (metrics.horizontalAdvance(whole) + margins > roomWidth)
            forms << ShorterFigures(whole, FormatDecimal(), FormatGrouping(),
                                    label->isRightToLeft());
        for (const QString& form : forms) {
            const bool last = &form == &forms.back();
            if (!last && metrics.horizontalAdvance(form) + margins > roomWidth) continue;
            ShowText(label, whole, form);
            place(true);
            fits = !holder || label->width() <= roomWidth;
            if (fits || last) break;
        }
    }
    // A text that still does not fit (one that is no figure) is cut at the holder's edge, its
    // start shown (whatever the label's own alignment).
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
    // Whatever is not shown whole is offered whole as the tooltip.
    label->setToolTip(fits && label->text() == whole ? QString() : whole);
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

QString WholeText(const QWidget* control) {
    const QString shown = ShownText(control);
    const QVariant form = control->property(kShownForm);
    return form.isValid() && form.toString() == shown ? control->property(kWholeText).toString()
                                                      : shown;
}

void SetResultText(QLineEdit* edit, const QString& text) {
    edit->setProperty(kResult, true);
    edit->ensurePolished();
    // The room for text in the edit: its contents as the style lays them out, less the margin
    // QLineEdit keeps on each side of its text and the pixel it adds to the text's width.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit) -
        edit->textMargins();
    const int room = contents.width() - 2 * 2 - 1;
    const QFontMetrics metrics = edit->fontMetrics();
    const QString form = FittedFigure(
        text, room, [&metrics](const QString& form) { return metrics.horizontalAdvance(form); },
        FormatDecimal(), FormatGrouping(), edit->isRightToLeft());
    ShowText(edit, text, form);
    // A text that is no figure and does not fit shows its start.
    edit->setCursorPosition(0);
    edit->setToolTip(form != text || metrics.horizontalAdvance(text) > room ? text : QString());
}

bool IsResult(const QLineEdit* edit) {
    return edit->property(kResult).toBool();
}

}  // namespace myrtavo::ui
