/*
 * Rebuilds a TrueType font's character map without the Arabic blocks by reading the font bytes
 * directly. CharacterMapWithoutArabic finds the cmap table in the table directory, picks the
 * Windows Unicode BMP subtable (platform 3, encoding 1) and requires it to be format 4. It then
 * walks each segment's characters to their glyphs and writes the kept mappings as the groups of a
 * new format 12 table. FontWithoutArabic appends that table, padded to four bytes, and repoints
 * the cmap record's checksum, offset and length at it; the old table stays in the bytes but is no
 * longer referenced.
 */
#include "ui/style/font_without_arabic.h"

#include <QtEndian>
#include <algorithm>
#include <iterator>

namespace myrtavo {
namespace {

// The Arabic blocks, first and last character of each.
constexpr char32_t kArabicBlocks[][2] = {
    {0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};

void AppendBig32(QByteArray& bytes, quint32 value) {
    char big[4];
    qToBigEndian(value, big);
    bytes.append(big, 4);
}

}  // namespace

bool IsArabicLetter(char32_t c) {
    return std::any_of(std::begin(kArabicBlocks), std::end(kArabicBlocks),
                       [c](const auto& block) { return c >= block[0] && c <= block[1]; });
}

QByteArray CharacterMapWithoutArabic(const QByteArray& font) {
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    const qint64 size = font.size();
    // Returns -1 when the read would run past the end, so each caller stops on a truncated font
    // instead of reading out of range.
    const auto u16 = [bytes, size](qint64 at) -> qint64 {
        if (at < 0 || at + 2 > size) return -1;
        return qFromBigEndian<quint16>(bytes + at);
    };
    const auto u32 = [bytes, size](qint64 at) -> qint64 {
        if (at < 0 || at + 4 > size) return -1;
        return qFromBigEndian<quint32>(bytes + at);
    };
    qint64 cmap = -1;
    // Table records start at byte 12 and are 16 bytes each, with the table offset 8 bytes into the
    // record. A font too short for the count at byte 4 gives -1, and the loop does not run.
    for (qint64 i = 0, tables = u16(4); i < tables; ++i)
        if (font.mid(12 + 16 * i, 4) == "cmap") cmap = u32(12 + 16 * i + 8);
    if (cmap < 0) return {};
    qint64 table = -1;
    for (qint64 i = 0, count = u16(cmap + 2); i < count; ++i) {
        const qint64 record = cmap + 4 + 8 * i;
        // A later matching record overrides an earlier one. The subtable offset is relative to the
        // start of the cmap table.
        if (u16(record) == 3 && u16(record + 2) == 1) table = cmap + u32(record + 4);
    }
    if (table < 0 || u16(table) != 4) return {};
    const qint64 segmentsTimesTwo = u16(table + 6);
    if (segmentsTimesTwo < 0) return {};
    const qint64 segments = segmentsTimesTwo / 2;
    // Format 4 layout: endCode starts at byte 14, then a two-byte pad, then the startCode, idDelta
    // and idRangeOffset arrays, each 2 * segments bytes long.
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
        // Each segment must start after the previous one ended, which also keeps the grouping
        // below in character order.
        if (end < 0 || start < 0 || delta < 0 || offset < 0 || start <= previousEnd) return {};
        previousEnd = end;
        for (qint64 c = start; c <= end; ++c) {
            // A zero range offset maps the character code itself. Otherwise the offset, counted
            // from this segment's own idRangeOffset entry, points into the glyph index array.
            const qint64 index = offset == 0 ? c : u16(offsets + 2 * i + offset + 2 * (c - start));
            if (index < 0) return {};
            // The addition wraps modulo 65536: index 0x41 with delta 0xFFE3 gives 0x10024, which
            // truncates to glyph 0x24.
            const quint16 glyph = quint16(index + delta);
            // Skips unmapped characters (index or glyph 0), surrogate code points and Arabic
            // letters.
            if (index == 0 || glyph == 0 || (c >= 0xD800 && c < 0xE000) || IsArabicLetter(c))
                continue;
            // Extends the open group while character and glyph both step by one: 'A'→5 and 'B'→6
            // form one group, and 'C'→9 starts a new one.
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
    // The format 12 length is the 16-byte header plus 12 bytes per group. The zero written next is
    // the language field.
    AppendBig32(map, quint32(16 + groups.size()));
    AppendBig32(map, 0);
    AppendBig32(map, groupCount);
    map.append(groups);
    return map;
}

QByteArray FontWithoutArabic(QByteArray font) {
    const QByteArray map = CharacterMapWithoutArabic(font);
    const auto at = [&font](qsizetype offset) {
        return qFromBigEndian<quint16>(font.constData() + offset);
    };
    if (map.isEmpty() || font.size() < 12) return font;
    const int tableCount = at(4);
    for (int i = 0; i < tableCount && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const qsizetype record = 12 + 16 * i;
        if (font.mid(record, 4) != "cmap") continue;
        // Pads the font to a multiple of four so the appended table starts on a four-byte
        // boundary.
        font.append(QByteArray((4 - font.size() % 4) % 4, '\0'));
        quint32 sum = 0;
        QByteArray padded = map + QByteArray((4 - map.size() % 4) % 4, '\0');
        // The checksum sums the padded table as big-endian 32-bit words, wrapping on overflow.
        for (qsizetype j = 0; j < padded.size(); j += 4)
            sum += qFromBigEndian<quint32>(padded.constData() + j);
        qToBigEndian(sum, font.data() + record + 4);
        // The new offset is the font's length after padding, which is exactly where the table is
        // appended.
        qToBigEndian(quint32(font.size()), font.data() + record + 8);
        qToBigEndian(quint32(map.size()), font.data() + record + 12);
        font.append(padded);
        break;
    }
    return font;
}

}  // namespace myrtavo
