// Figures too wide for their place, shortened without saying another number: the sign, the
// exponent and the unit stay whole, and only digits after the decimal separator are left out,
// marked by "…".
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace myrtavo::ui {

// A figure as the windows write it: an optional "-", integer digits (Western or Arabic-Indic)
// with grouping separators between them, optionally the decimal separator and fraction digits,
// optionally an exponent "E" with an optional "-" and digits, then a unit without digits
// (" $", " g", " غ"; possibly nothing).
struct FigureParts {
    QString sign;        // "-" or empty
    QString integer;     // as written, grouping separators included
    bool point = false;  // the decimal separator is written
    QString fraction;    // the digits after it
    QString exponent;    // "E301", "E-5" or empty
    QString unit;
};

// The parts of `text` read with these separators; nothing when the text is not one figure.
std::optional<FigureParts> ParseFigure(const QString& text, const QString& decimal,
                                       const QString& grouping);

// The shorter forms of the figure `text`, longest first, each saying no other number:
//   1. fraction digits left out from the end, one at a time, down to none; the decimal separator
//      stays and "…" follows the digits kept ("7.0310570…E301 $", "123456789012345678.… $");
//   2. for a figure without exponent whose integer part has two digits or more: the same digits
//      in exponent form, one integer digit, the exponent of the value ("1.2345678…E17 $"), first
//      whole (trailing zeros left out, no "…"), then fraction digits left out as in 1;
//   3. "…" alone: no figure at all rather than a wrong one.
// Digits written in the exponent form are of the figure's own digit set. With `rightToLeft`,
// "…" is held between left-to-right marks, so that it stays inside the number's run.
// Empty when `text` is not a figure.
QStringList ShorterFigures(const QString& text, const QString& decimal, const QString& grouping,
                           bool rightToLeft);

// `text` when `width(text) <= room`, otherwise the first of its shorter forms that fits, or the
// last one; a text that is no figure comes back unchanged.
QString FittedFigure(const QString& text, int room, const std::function<int(const QString&)>& width,
                     const QString& decimal, const QString& grouping, bool rightToLeft);

}  // namespace myrtavo::ui
