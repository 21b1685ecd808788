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

// The Arabic blocks, first and last character of each.
constexpr char32_t kArabicBlocks[][2] = {
    {0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};

bool IsArabicLetter(char32_t c) {
    return std::any_of(std::begin(kArabicBlocks), std::end(kArabicBlocks),
                       [c](const auto& block) { return c >= block[0] && c <= block[1]; });
}

void AppendBig32(QByteArray& bytes, quint32 value) {
    char big[4];
    qToBigEndian(value, big);
    bytes.append(big, 4);
}

// The character map of the TrueType font `font` as one Windows Unicode table (format 12) that
// leaves out the Arabic letters; empty when the font has no Windows Unicode map of the Basic
// Multilingual Plane (format 4) or the map is damaged. Read from the bytes, at start-up, a
// segment of the map at a time: opening the font through the toolkit, or any per-character work
// over the whole plane, costs noticeable time there.
QByteArray CharacterMapWithoutArabic(const QByteArray& font) {
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    const qint64 size = font.size();
    const auto u16 = [bytes, size](qint64 at) -> qint64 {
        if (at < 0 || at + 2 > size) return -1;
        return qFromBigEndian<quint16>(bytes + at);
    };
    const auto u32 = [bytes, size](qint64 at) -> qint64 {
        if (at < 0 || at + 4 > size) return -1;
        return qFromBigEndian<quint32>(bytes + at);
    };
    qint64 cmap = -1;
    for (qint64 i = 0, tables = u16(4); i < tables; ++i)
        if (font.mid(12 + 16 * i, 4) == "cmap") cmap = u32(12 + 16 * i + 8);
    if (cmap < 0) return {};
    qint64 table = -1;
    for (qint64 i = 0, count = u16(cmap + 2); i < count; ++i) {
        const qint64 record = cmap + 4 + 8 * i;
        if (u16(record) == 3 && u16(record + 2) == 1) table = cmap + u32(record + 4);
    }
    if (table < 0 || u16(table) != 4) return {};
    const qint64 segments = u16(table + 6) / 2;
    const qint64 ends = table + 14, starts = ends + 2 * segments + 2;
    const qint64 deltas = starts + 2 * segments, offsets = deltas + 2 * segments;
    // Groups of consecutive characters drawn by consecutive glyphs: first character, last
    // character, glyph of the first. The segments come in the order of their characters.
    QByteArray groups;
    quint32 groupCount = 0;
    qint64 first = -1, last = -1, firstGlyph = 0;
    const auto close = [&] {
        if (first < 0) return;
        AppendBig32(groups, quint32(first));
        AppendBig32(groups, quint32(last));
        AppendBig32(groups, quint32(firstGlyph));
        ++groupCount;
    };
    qint64 previousEnd = -1;
    for (qint64 i = 0; i < segments; ++i) {
        const qint64 end = u16(ends + 2 * i), start = u16(starts + 2 * i);
        const qint64 delta = u16(deltas + 2 * i), offset = u16(offsets + 2 * i);
        if (end < 0 || start < 0 || delta < 0 || offset < 0 || start <= previousEnd) return {};
        previousEnd = end;
        for (qint64 c = start; c <= end; ++c) {
            const qint64 index = offset == 0 ? c : u16(offsets + 2 * i + offset + 2 * (c - start));
            if (index < 0) return {};
            const quint16 glyph = quint16(index + delta);
            if (index == 0 || glyph == 0 || (c >= 0xD800 && c < 0xE000) || IsArabicLetter(c))
                continue;
            if (first >= 0 && c == last + 1 && glyph == quint16(firstGlyph + (c - first))) {
                last = c;
                continue;
            }
            close();
            first = last = c;
            firstGlyph = glyph;
        }
    }
    close();
    QByteArray map;
    map.append("\0\0\0\1\0\3\0\12", 8);  // version 0, one table: Windows, Unicode full
    AppendBig32(map, 12);                // its offset
    map.append("\0\14\0\0", 4);          // format 12
    AppendBig32(map, quint32(16 + groups.size()));
    AppendBig32(map, 0);
    AppendBig32(map, groupCount);
    map.append(groups);
    return map;
}

// Loads the TrueType font in `file` as an application font, its character map replaced by one
// without Arabic letters.
void LoadWithoutArabic(const QString& file) {
    QFile fontFile(file);
    if (!fontFile.open(QIODevice::ReadOnly)) return;
    QByteArray font = fontFile.readAll();
    const QByteArray map = CharacterMapWithoutArabic(font);
    const auto at = [&font](qsizetype offset) {
        return qFromBigEndian<quint16>(font.constData() + offset);
    };
    if (map.isEmpty() || font.size() < 12) {
        QFontDatabase::addApplicationFontFromData(font);
        return;
    }
    const int tableCount = at(4);
    for (int i = 0; i < tableCount && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const qsizetype record = 12 + 16 * i;
        if (font.mid(record, 4) != "cmap") continue;
        font.append(QByteArray((4 - font.size() % 4) % 4, '\0'));
        quint32 sum = 0;
        QByteArray padded = map + QByteArray((4 - map.size() % 4) % 4, '\0');
        for (qsizetype j = 0; j < padded.size(); j += 4)
            sum += qFromBigEndian<quint32>(padded.constData() + j);
        qToBigEndian(sum, font.data() + record + 4);
        qToBigEndian(quint32(font.size()), font.data() + record + 8);
        qToBigEndian(quint32(map.size()), font.data() + record + 12);
        font.append(padded);
        break;
    }
    QFontDatabase::addApplicationFontFromData(font);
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
