// A closed zakah year's statement as a page in the interface language: shown in the zakah years
// window, saved as a PDF file and printed. Its figures are those of `myrtavo-calc statement show`
// (two decimals, dinars whole), grouped by thousands as GroupedFigure shows them.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "ledger/statement.h"

class QPagedPaintDevice;
class QTextDocument;

namespace myrtavo::ui {

class StatementPage {
    Q_DECLARE_TR_FUNCTIONS(StatementPage)

  public:
    // "17 Dec 2026" of a "YYYY-MM-DD" text and "7 Rajab 1448" of a "Y-M-D" Hijri text; the text
    // as it is when it is not such a date.
    static QString CivilDate(const std::string& iso);
    static QString HijriDate(const std::string& numbers);
    // What was paid on the statement, by currency ("20.00 $ + 15000 IQD"); "—" when nothing.
    static QString Paid(const Statement& statement);
    // The whole statement as HTML; in Arabic its tables run from the right (the first column at
    // the right end).
    static QString Html(const Statement& statement);
    // The page for paper: the HTML in the program's fonts (Arabic letters in its Arabic font),
    // right to left in Arabic.
    static void Prepare(QTextDocument& document, const Statement& statement);
    // Lays a prepared document out on the pages of `device` (its printable area, room kept at the
    // foot for the page number): a table's header row is repeated on each page it runs onto and
    // never stands alone at a page's foot, and a heading that would stand at the foot of a page
    // apart from what it heads (the next paragraph, or the first row of its table) starts the
    // next page.
    static void Paginate(QTextDocument& document, QPagedPaintDevice& device);
    // Prints a prepared document on `device`, paginated as above, each page numbered at its foot.
    static void PrintPages(QTextDocument& document, QPagedPaintDevice& device);
    // The statement on A4 pages as a PDF file's bytes.
    static QByteArray Pdf(const Statement& statement);
};

}  // namespace myrtavo::ui
