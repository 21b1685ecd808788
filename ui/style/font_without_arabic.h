// Tahoma without its Arabic letters: the interface's Latin font, so that Arabic text falls back
// to the Arabic font while Latin text keeps Tahoma. The font's character map is rewritten in its
// bytes, at start-up: opening the font through the toolkit, or any per-character work over the
// whole plane, costs noticeable time there.
#pragma once

#include <QByteArray>

namespace myrtavo {

// A letter of the Arabic blocks (Arabic, its supplement and extended-A, the presentation forms).
bool IsArabicLetter(char32_t c);

// The character map of the TrueType font `font` as one Windows Unicode table (format 12) that
// leaves out the Arabic letters; empty when the font has no Windows Unicode map of the Basic
// Multilingual Plane (format 4) or the map is damaged. Read from the bytes, a segment
// of the map at a time.
QByteArray CharacterMapWithoutArabic(const QByteArray& font);

// The TrueType font `font` with its character map replaced by CharacterMapWithoutArabic (appended
// at the end, the table record pointing at it); the font as it is when that is empty.
QByteArray FontWithoutArabic(QByteArray font);

}  // namespace myrtavo
