// The digits of figures: shown as Arabic-Indic digits in the Arabic interface when so chosen,
// and read back as Western digits from any input, whatever digits the user typed.
#pragma once

#include <QString>
#include <string>

class QLineEdit;

namespace myrtavo::ui {

// The text with each Arabic-Indic (U+0660..U+0669) and Eastern Arabic-Indic (U+06F0..U+06F9)
// digit replaced by its Western digit; every other character unchanged.
QString WesternDigits(QString text);
// The text with each Western digit replaced by its Arabic-Indic digit.
QString ArabicIndicDigits(QString text);
// A figure as the interface shows it now: Arabic-Indic digits in the Arabic interface with
// Arabic digits chosen, otherwise Western digits; a trailing gram sign " g" reads " غم" in Arabic.
// Its separators (the regional ones, or those shown beside either digits) are those of
// ShownDecimalSeparator and ShownGroupingSeparator; in English an Arabic one reads as the
// regional one.
QString ShownFigure(const QString& text);
// The text with its digits in the digits shown now (see ShownFigure), nothing else changed.
QString ShownDigits(const QString& text);
// A plain text of the windows (a grade, a version, a count), its digits as ShownDigits shows them
// and, between two digits, "." and "," as "٫" and "٬" beside Arabic-Indic digits and back beside
// Western ones.
QString ShownPointFigure(const QString& text);
// A number written with "." before its decimals and "," between groups (the database's and the
// command line's form), as the figures are shown now: as it is in English; in the Arabic
// interface with the separators of ShownDecimalSeparator and ShownGroupingSeparator.
QString ShownPointNumber(const QString& text);
// A figure the program works out for the household (My gold's total, a statement, the price
// plot), `decimals` after the separator, grouped by thousands: "1,234.50" in English, and in
// Arabic with the separators shown ("١٬٢٣٤٫٥٠"; beside Western digits the region's, ungrouped
// where the region groups none).
QString GroupedFigure(double value, int decimals);
// The two forms of the household's amounts: grams and dollars with two decimals ("1,234.50"),
// dinars whole ("1,234").
inline QString AmountFigure(double value) {
    return GroupedFigure(value, 2);
}
inline QString DinarsFigure(double value) {
    return GroupedFigure(value, 0);
}
// The decimal and grouping separators of the figures shown now: in English the regional ones
// (CurrentFormat()); in Arabic "٫" and "٬" beside Arabic-Indic digits (no grouping where the
// region groups none), and the regional ones beside Western digits, where "." and "," stand for
// an Arabic region's "٫" and "٬" (never those beside Western digits).
QString ShownDecimalSeparator();
QString ShownGroupingSeparator();
// What an input field holds, with Western digits: the text the number rules read. In the Arabic
// interface the Arabic decimal and thousands separators (U+066B, U+066C), and "." and "," where
// the region's are the Arabic ones, read as the regional ones (CurrentFormat()), which are read
// too.
QString InputText(const QLineEdit* field);
std::string InputString(const QLineEdit* field);
// A number typed where the rules take "." before the decimals and no grouping (a weight, a
// payment): Western digits, "." for "٫" and for the regional decimal separator (in Arabic for the
// one shown too); in the Arabic interface without the grouping separators shown ("٬", or the
// one beside Western digits) where they stand between groups of three. A message quoting the
// result quotes what was typed (TypedText).
QString PointInputText(const QString& typed);
// The text as the user typed it, for a text that InputText read lately in the Arabic interface
// (what a message quoting the input shows); any other text as it is.
QString TypedText(const QString& read);

}  // namespace myrtavo::ui
