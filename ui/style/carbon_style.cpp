#include "ui/style/carbon_style.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>
#include <QtEndian>

#include "ui/layout/designed_font.h"
#include "ui/messages/message_box.h"
#include "ui/style/deferred_icon.h"
#include "ui/style/font_without_arabic.h"

static void InitMyrtavoResources() {
    Q_INIT_RESOURCE(myrtavo);
}

namespace myrtavo {
namespace {

QPalette CarbonPalette() {
    const QColor face(0x2b, 0x2d, 0x30);
    const QColor base(0x1e, 0x1f, 0x22);
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor disabled(0x80, 0x80, 0x80);
    QPalette palette;
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Highlight, QColor(0xc8, 0x9b, 0x2c));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, QColor(0xe0, 0xb8, 0x50));
    palette.setColor(QPalette::Light, face.lighter(150));
    palette.setColor(QPalette::Midlight, face.lighter(125));
    palette.setColor(QPalette::Mid, face.darker(120));
    palette.setColor(QPalette::Dark, face.darker(160));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

void ShowStyleNotFound(const QString& name) {
    const QString text =
        QCoreApplication::translate("CarbonStyle", "Style '%1' not found").arg(name);
    const QString title = QCoreApplication::translate("CarbonStyle", "Error");
    if (RecordMessage({MessageKind::StyleError, title, text})) return;
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("StyleError"));
    KeepTitleWhole(&box);
    QPushButton* close =
        box.addButton(QCoreApplication::translate("CarbonStyle", "Close"), QMessageBox::AcceptRole);
    box.setDefaultButton(close);
    box.setEscapeButton(close);
    box.exec();
}

// Loads the TrueType font in `file` as an application font, its character map replaced by one
// without Arabic letters.
void LoadWithoutArabic(const QString& file) {
    QFile fontFile(file);
    if (!fontFile.open(QIODevice::ReadOnly)) return;
    QFontDatabase::addApplicationFontFromData(FontWithoutArabic(fontFile.readAll()));
}

// The pixels added between two lines of a wrapped Arabic text, when its box has room for them.
constexpr qreal kArabicLeading = 2;

bool HasArabicLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return IsArabicLetter(c.unicode()); });
}

// The font Arabic letters of `font` are drawn with.
QFont ArabicFont(const QFont& font) {
    QFont arabic(kArabicFontFamily);
    if (font.pixelSize() > 0)
        arabic.setPixelSize(font.pixelSize());
    else
        arabic.setPointSizeF(font.pointSizeF());
    return arabic;
}

// Fusion, but a word-wrapped text with Arabic letters is drawn at the line pitch of the Arabic
// font (taller than the Tahoma the layouts are made for) with a little leading, as much of it as
// the text's box has room for; lines of other texts are drawn as Fusion draws them.
class CarbonStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    // Every menu bar asks for its overflow arrow when it is made, and reading the arrow's images
    // costs a few per cent of the time to the main window's first show; our menus always fit,
    // so the arrow is read only if it is ever drawn, as it would have been for the direction of
    // now.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton &&
            icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        QStyleOption own;
        own.direction = option ? option->direction : QGuiApplication::layoutDirection();
        return DeferredIcon([base = QPointer<QStyle>(baseStyle()), icon, own] {
            return base ? base->standardIcon(icon, &own) : QIcon();
        });
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole) const override {
        if (!HasArabicLetter(text) || rect.width() <= 0) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        if (!(flags & Qt::TextWordWrap)) {
            // A group's title has the height of Tahoma; the Arabic letters below their line
            // reach further, and are drawn whole, the text where it was.
            QRect room = rect;
            if (dynamic_cast<QGroupBox*>(painter->device())) {
                const int missing =
                    QFontMetrics(ArabicFont(painter->font())).height() - rect.height();
                if (missing > 0) room.adjust(0, -(missing + 1) / 2, 0, (missing + 1) / 2);
            }
            QProxyStyle::drawItemText(painter, room, flags, palette, enabled, text, textRole);
            return;
        }
        const QPen pen = painter->pen();
        if (textRole != QPalette::NoRole)
            painter->setPen(QPen(palette.brush(textRole), pen.widthF()));
        DrawWrappedArabic(painter, rect, flags, text);
        painter->setPen(pen);
    }

    static void DrawWrappedArabic(QPainter* painter, const QRect& rect, int flags,
                                  const QString& text) {
        const QFontMetricsF own(painter->font());
        const QFontMetricsF drawn(ArabicFont(painter->font()));
        const qreal ascent = std::max(own.ascent(), drawn.ascent());
        const qreal height = ascent + std::max(own.descent(), drawn.descent());

        QTextLayout layout(text, painter->font());
        const Qt::LayoutDirection direction = (flags & Qt::TextForceRightToLeft) ? Qt::RightToLeft
                                              : (flags & Qt::TextForceLeftToRight)
                                                  ? Qt::LeftToRight
                                                  : painter->layoutDirection();
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(direction);
        option.setAlignment(
            QStyle::visualAlignment(direction, Qt::Alignment(flags & Qt::AlignHorizontal_Mask)));
        layout.setTextOption(option);
        QList<QTextLine> lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(rect.width());
            lines.append(line);
        }
        layout.endLayout();
        const auto count = qreal(lines.size());
        qreal leading = kArabicLeading;
        if (count > 1)
            leading = std::clamp((rect.height() - count * height) / (count - 1), 0.0, leading);
        const qreal pitch = std::ceil(height + leading);
        const qreal total = (count - 1) * pitch + height;
        qreal top = rect.top();
        if (flags & Qt::AlignBottom)
            top = rect.bottom() + 1 - total;
        else if (flags & Qt::AlignVCenter)
            top = rect.top() + (rect.height() - total) / 2;
        painter->save();
        if (!(flags & Qt::TextDontClip)) painter->setClipRect(rect, Qt::IntersectClip);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Each line sits on its own baseline, whatever the height the fonts of its
            // letters give it.
            QTextLine& line = lines[i];
            line.setPosition(QPointF(0, top + i * pitch + ascent - line.ascent()));
            line.draw(painter, QPointF(rect.left(), 0));
        }
        painter->restore();
    }
};

}  // namespace

bool ApplyCarbonStyle(const QString& styleSheetPath) {
    InitResources();
    QFile sheet(styleSheetPath);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowStyleNotFound(QStringLiteral("Carbon"));
        return false;
    }
    const QString styleSheet = QString::fromUtf8(sheet.readAll());
    QApplication::setStyle(new CarbonStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setPalette(CarbonPalette());
    qApp->setStyleSheet(styleSheet);
    return true;
}

void InitResources() {
    static const bool done = (InitMyrtavoResources(), true);
    (void)done;
}

bool EnsureTahoma() {
    // The list of families, not hasFamily(): hasFamily resolves the name through fontconfig's
    // substitution rules, which costs a noticeable part of the start-up.
    const auto installed = [] {
        return QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    };
    bool found = installed();
#ifndef Q_OS_WIN
    // Windows has its own Tahoma; elsewhere Debian's fonts-wine may have one. Its Arabic letters
    // lack their hamza and madda, so it is loaded without them, and Arabic text comes from a font
    // made for Arabic: every font of the family Tahoma falls back to it.
    if (!found) {
        for (const char* file :
             {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            LoadWithoutArabic(QString::fromLatin1(file));
        found = installed();
    }
    QFont::insertSubstitution(QStringLiteral("Tahoma"), kArabicFontFamily);
#endif
    QApplication::setFont(ui::TahomaFont(ui::kDesignedPixelSize));
    return found;
}

}  // namespace myrtavo
