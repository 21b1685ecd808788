// The interface's Latin font loses its Arabic letters: the character map is rewritten from the
// font's bytes. A small hand-made font shows what is kept, what is left out and what is refused.
#include <QTest>
#include <QtEndian>

#include "ui/style/font_without_arabic.h"

using myrtavo::CharacterMapWithoutArabic;
using myrtavo::FontWithoutArabic;
using myrtavo::IsArabicLetter;

namespace {

void Put16(QByteArray& bytes, quint16 value) {
    char big[2];
    qToBigEndian(value, big);
    bytes.append(big, 2);
}

void Put32(QByteArray& bytes, quint32 value) {
    char big[4];
    qToBigEndian(value, big);
    bytes.append(big, 4);
}

quint32 Get32(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// One segment of a format 4 map: characters `start`..`end`, glyph = character + delta (mod 2^16).
struct Segment {
    quint16 start, end;
    qint16 delta;
};

// A font of two tables, "cmap" (a Windows Unicode format 4 map of these segments, then the
// closing 0xFFFF segment) and "glyf" (four bytes), the cmap record first.
QByteArray Font(std::initializer_list<Segment> given, quint16 platform = 3) {
    std::vector<Segment> segments(given);
    segments.push_back({0xFFFF, 0xFFFF, 1});
    QByteArray sub;
    const auto count = static_cast<quint16>(segments.size());
    Put16(sub, 4);
    Put16(sub, static_cast<quint16>(16 + 8 * count));
    Put16(sub, 0);
    Put16(sub, static_cast<quint16>(2 * count));
    Put16(sub, 0);
    Put16(sub, 0);
    Put16(sub, 0);
    for (const Segment& s : segments) Put16(sub, s.end);
    Put16(sub, 0);
    for (const Segment& s : segments) Put16(sub, s.start);
    for (const Segment& s : segments) Put16(sub, static_cast<quint16>(s.delta));
    for (std::size_t i = 0; i < segments.size(); ++i) Put16(sub, 0);
    QByteArray cmap;
    Put16(cmap, 0);
    Put16(cmap, 1);
    Put16(cmap, platform);
    Put16(cmap, 1);
    Put32(cmap, 12);
    cmap += sub;
    while (cmap.size() % 4) cmap.append('\0');
    QByteArray font;
    Put32(font, 0x00010000);
    Put16(font, 2);
    Put16(font, 32);
    Put16(font, 1);
    Put16(font, 0);
    const quint32 cmapAt = 12 + 2 * 16;
    font += "cmap";
    Put32(font, 0);
    Put32(font, cmapAt);
    Put32(font, static_cast<quint32>(cmap.size()));
    font += "glyf";
    Put32(font, 0);
    Put32(font, cmapAt + static_cast<quint32>(cmap.size()));
    Put32(font, 4);
    font += cmap;
    font += "GLYF";
    return font;
}

// The groups of a format 12 map: first character, last character, first glyph.
using Groups = QList<QList<quint32>>;
Groups GroupsOf(const QByteArray& map) {
    Groups groups;
    if (map.size() < 28) return groups;
    const quint32 count = Get32(map, 24);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype at = 28 + 12 * i;
        groups.append({Get32(map, at), Get32(map, at + 4), Get32(map, at + 8)});
    }
    return groups;
}

}  // namespace

class TestFontWithoutArabic : public QObject {
    Q_OBJECT

  private slots:
    void arabicBlocks() {
        for (char32_t c : {U'\u0627', U'\u06F5', U'\u0750', U'\u08A0', U'\uFB50', U'\uFEFF'})
            QVERIFY(IsArabicLetter(c));
        for (char32_t c : {U'A', U'\u05D0', U'\u0700', U'\u0800', U'\uFE00', U'\uFF10'})
            QVERIFY(!IsArabicLetter(c));
    }

    void mapKeepsAllButArabic_data() {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<Groups>("groups");
        QTest::newRow("Latin and Arabic")
            << Font({{0x41, 0x43, -0x40}, {0x0627, 0x0628, -0x0623}}) << Groups{{0x41, 0x43, 1}};
        QTest::newRow("Arabic digits inside a run split it")
            << Font({{0x0600, 0x0700, -0x05FF}}) << Groups{{0x0700, 0x0700, 0x101}};
        QTest::newRow("glyph 0 is no glyph")
            << Font({{0x30, 0x31, -0x30}}) << Groups{{0x31, 0x31, 1}};
        QTest::newRow("two segments of consecutive glyphs join")
            << Font({{0x41, 0x42, -0x40}, {0x43, 0x44, -0x40}}) << Groups{{0x41, 0x44, 1}};
    }
    void mapKeepsAllButArabic() {
        QFETCH(QByteArray, font);
        QFETCH(Groups, groups);
        const QByteArray map = CharacterMapWithoutArabic(font);
        QVERIFY(!map.isEmpty());
        QCOMPARE(qFromBigEndian<quint16>(map.constData() + 12), quint16(12));  // format 12
        QCOMPARE(GroupsOf(map), groups);
    }

    // Nothing the rewriting cannot read is rewritten: no Windows Unicode map, segments out of
    // order, a font cut short.
    void unreadableFontsStayAsTheyAre_data() {
        QTest::addColumn<QByteArray>("font");
        QTest::newRow("Macintosh map only") << Font({{0x41, 0x43, -0x40}}, 1);
        QTest::newRow("segments out of order") << Font({{0x50, 0x52, -0x40}, {0x41, 0x43, -0x40}});
        QTest::newRow("cut short") << Font({{0x41, 0x43, -0x40}}).left(60);
        QTest::newRow("empty") << QByteArray();
    }
    void unreadableFontsStayAsTheyAre() {
        QFETCH(QByteArray, font);
        QVERIFY(CharacterMapWithoutArabic(font).isEmpty());
        QCOMPARE(FontWithoutArabic(font), font);
    }

    // The new map is appended, four-byte aligned, and the cmap record points at it with its
    // length and checksum; the other tables stay where they were.
    void fontPointsAtTheNewMap() {
        const QByteArray font = Font({{0x41, 0x43, -0x40}, {0x0627, 0x0628, -0x0623}});
        const QByteArray map = CharacterMapWithoutArabic(font);
        const QByteArray rewritten = FontWithoutArabic(font);
        QCOMPARE(rewritten.left(12 + 4), font.left(12 + 4));  // header and the record's tag
        QCOMPARE(rewritten.mid(12 + 16, font.size() - 28), font.mid(28));
        const quint32 offset = Get32(rewritten, 12 + 8), length = Get32(rewritten, 12 + 12);
        QCOMPARE(offset % 4, 0u);
        QCOMPARE(length, quint32(map.size()));
        QCOMPARE(rewritten.mid(offset, length), map);
        quint32 sum = 0;
        for (qsizetype at = offset; at < rewritten.size(); at += 4) sum += Get32(rewritten, at);
        QCOMPARE(Get32(rewritten, 12 + 4), sum);
        QCOMPARE(GroupsOf(CharacterMapWithoutArabic(rewritten)), Groups{});  // format 12 now
    }
};

QTEST_APPLESS_MAIN(TestFontWithoutArabic)
#include "tst_font_without_arabic.moc"
