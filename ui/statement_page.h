// A closed zakah year's statement as a page in the interface language: shown in the zakah years
// window, saved as a PDF file and printed. Its figures are those of `myrtavo-calc statement show`
// ("." before two decimals, dinars whole), in the digits shown now.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "core/ledger/statement.h"

class QPagedPaintDevice;
class QTextDocument;

namespace myrtavo::ui {

class StatementPage {
    Q_DECLARE_TR_FUNCTIONS(StatementPage)

  public:
    // "12.50" and "1234", in the digits shown now.
    static QString Figure(double value);
    static QString Whole(double value);
    // "17 Dec 2026" of a "YYYY-MM-DD" text and "7 Rajab 1448" of a "Y-M-D" Hijri text; the text
    // as it is when it is not such a date.
    static QString CivilDate(const std::string& iso);
    static QString HijriDate(const std::string& numbers);
    // What was paid on the statement, by currency ("20.00 $ + 15000 IQD"); "—" when nothing.
    static QString Paid(const Statement& statement);
    // The whole statement as HTML.
    static QString Html(const Statement& statement);
    // The page for paper: the HTML in the program's fonts (Arabic letters in its Arabic font),
    // right to left in Arabic.
    static void Prepare(QTextDocument& document, const Statement& statement);
    // The statement on A4 pages as a PDF file's bytes.
    static QByteArray Pdf(const Statement& statement);
};

}  // namespace myrtavo::ui
