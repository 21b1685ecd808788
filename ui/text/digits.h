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
// Arabic digits chosen, otherwise Western digits; a trailing gram sign " g" reads " غ" in Arabic.
QString ShownFigure(const QString& text);
// The text with its digits in the digits shown now (see ShownFigure), nothing else changed.
QString ShownDigits(const QString& text);
// A figure written with "." before its decimals (the database's and the command line's form, and
// the figures inside the windows' own texts) as shown now: its digits as ShownDigits shows them,
// and "٫" between two Arabic-Indic digits where "." stands between two Western ones.
QString ShownPointFigure(const QString& text);
// The decimal and grouping separators of the figures ShownFigure shows now: the regional ones
// (CurrentFormat()), or with Arabic-Indic digits "٫" and "٬" (none where the region groups none).
QString ShownDecimalSeparator();
QString ShownGroupingSeparator();
// What an input field holds, with Western digits: the text the number rules read. In the Arabic
// interface the Arabic decimal and thousands separators (U+066B, U+066C) read as the regional
// ones (CurrentFormat()), which are read too.
QString InputText(const QLineEdit* field);
std::string InputString(const QLineEdit* field);
// The text as the user typed it, for a text that InputText read lately in the Arabic interface
// (what a message quoting the input shows); any other text as it is.
QString TypedText(const QString& read);

}  // namespace myrtavo::ui
