/*
 * Reads a figure into its sign, integer, fraction, exponent and unit, then builds ever shorter
 * forms of it that end in a lone "…", and picks the first form that fits. ParseFigure feeds
 * ShorterFigures, which feeds FittedFigure. All three take the same separators, and digits may be
 * Western or Arabic-Indic throughout.
 */
#include "ui/layout/short_figure.h"

#include <algorithm>

namespace myrtavo::ui {
namespace {

// U+0660; the next nine code points are the digits one to nine, which both range tests and
// DigitsOf rely on.
constexpr char16_t kArabicIndicZero = u'\u0660';
const QString kEllipsis = QStringLiteral("\u2026");
const QString kLeftToRightMark = QStringLiteral("\u200E");

bool IsDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= kArabicIndicZero && u <= kArabicIndicZero + 9);
}

bool IsArabicIndic(QChar c) {
    return c.unicode() >= kArabicIndicZero && c.unicode() <= kArabicIndicZero + 9;
}

bool StartsAt(const QString& text, qsizetype at, const QString& part) {
    return !part.isEmpty() && QStringView(text).sliced(at).startsWith(part);
}

// `number` in decimal digits, Arabic-Indic ones when `arabic`.
QString DigitsOf(int number, bool arabic) {
    // Only called with a count of one or more, so the text holds digits alone, each shifted by its
    // offset from '0'.
    QString text = QString::number(number);
    if (arabic)
        for (QChar& c : text)
            if (c.isDigit()) c = QChar(char16_t(kArabicIndicZero + (c.unicode() - u'0')));
    return text;
}

}  // namespace

std::optional<FigureParts> ParseFigure(const QString& text, const QString& decimal,
                                       const QString& grouping) {
    FigureParts parts;
    qsizetype i = 0;
    const qsizetype size = text.size();
    if (i < size && text[i] == u'-') parts.sign = text[i++];
    // The text must begin with a digit after the optional sign, so "-" alone or ".5" is not a
    // figure.
    if (i >= size || !IsDigit(text[i])) return std::nullopt;
    while (i < size) {
        // A grouping separator counts only when a digit follows it, so a trailing "," is left out
        // of the integer and becomes the unit.
        if (IsDigit(text[i])) {
            parts.integer += text[i++];
        } else if (StartsAt(text, i, grouping) && i + grouping.size() < size &&
                   IsDigit(text[i + grouping.size()])) {
            parts.integer += grouping;
            i += grouping.size();
        } else {
            break;
        }
    }
    if (StartsAt(text, i, decimal)) {
        parts.point = true;
        i += decimal.size();
        while (i < size && IsDigit(text[i])) parts.fraction += text[i++];
    }
    if (i < size && text[i] == u'E') {
        qsizetype j = i + 1;
        if (j < size && (text[j] == u'-' || text[j] == u'+')) ++j;
        if (j < size && IsDigit(text[j])) {
            while (j < size && IsDigit(text[j])) ++j;
            parts.exponent = text.sliced(i, j - i);
            i = j;
        }
    }
    // Whatever is left is the unit; a digit in it, as in "12 34", means the text is more than one
    // figure.
    parts.unit = text.sliced(i);
    for (QChar c : parts.unit)
        if (IsDigit(c)) return std::nullopt;
    return parts;
}

QStringList ShorterFigures(const QString& text, const QString& decimal, const QString& grouping,
                           bool rightToLeft) {
    const std::optional<FigureParts> parts = ParseFigure(text, decimal, grouping);
    if (!parts) return {};
    const QString more = rightToLeft ? kLeftToRightMark + kEllipsis + kLeftToRightMark : kEllipsis;
    QStringList forms;
    // 1. Fraction digits left out.
    for (qsizetype kept = parts->fraction.size() - 1; kept >= 0; --kept)
        forms << parts->sign + parts->integer + decimal + parts->fraction.left(kept) + more +
                     parts->exponent + parts->unit;
    // 2. The exponent form of a figure written without one.
    if (parts->exponent.isEmpty()) {
        // With "." and ",": "0,012,300.50 $" gives integer "12300", digits "123005" and exponent
        // "E4", so the forms are "1.23005E4 $", then "1.2300…E4 $" down to "1.…E4 $".
        QString integer = parts->integer;
        if (!grouping.isEmpty()) integer.remove(grouping);
        // At least one digit always stays, so "0" or "00" is left with one digit and gets no
        // exponent form.
        while (integer.size() > 1 && (integer[0] == u'0' || integer[0] == kArabicIndicZero))
            integer.remove(0, 1);
        if (integer.size() >= 2) {
            const bool arabic = std::any_of(integer.begin(), integer.end(), IsArabicIndic);
            QString digits = integer + parts->fraction;
            // The exponent comes from the integer's length, not from these digits, so "1200" still
            // becomes "1.2E3".
            while (digits.size() > 1 &&
                   (digits.back() == u'0' || digits.back() == kArabicIndicZero))
                digits.chop(1);
            const QString exponent =
                QStringLiteral("E") + DigitsOf(static_cast<int>(integer.size() - 1), arabic);
            const QString lead = parts->sign + digits[0];
            forms << lead + (digits.size() > 1 ? decimal + digits.sliced(1) : QString()) +
                         exponent + parts->unit;
            for (qsizetype kept = digits.size() - 2; kept >= 0; --kept)
                forms << lead + decimal + digits.sliced(1, kept) + more + exponent + parts->unit;
        }
    }
    // 3. No figure.
    forms << kEllipsis;
    return forms;
}

QString FittedFigure(const QString& text, int room, const std::function<int(const QString&)>& width,
                     const QString& decimal, const QString& grouping, bool rightToLeft) {
    if (width(text) <= room) return text;
    const QStringList forms = ShorterFigures(text, decimal, grouping, rightToLeft);
    // Not a figure: returned unchanged even though it is too wide.
    if (forms.isEmpty()) return text;
    for (const QString& form : forms)
        if (width(form) <= room) return form;
    // Nothing fits: the last form is always the lone "…", returned even if it is wider than room.
    return forms.back();
}

}  // namespace myrtavo::ui
