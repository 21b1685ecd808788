// Printing, in a module of its own (libmyrtavo_print.so): the program loads it, and Qt's printing
// library with it, only when the user first prints, so that the start does not pay for either.
#pragma once

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace myrtavo::ui {

// How a document is laid out and printed on the printer chosen (StatementPage::PrintPages).
using PrintPagesFunction = void (*)(QTextDocument& document, QPagedPaintDevice& device);

// The entry point of the module: shows the print dialog over `owner`, A4 paper with margins of
// 15 mm chosen, and, when the user accepts it, prints `document` there with `printPages`.
// Returns whether it printed.
using PrintDocumentFunction = bool (*)(QWidget* owner, QTextDocument* document,
                                       PrintPagesFunction printPages);
inline constexpr const char* kPrintDocumentSymbol = "MyrtavoPrintDocument";

// Whether the printing module is installed where the program looks for it (in the library folder
// of its installation, or of its build tree); looked for without loading it.
bool CanPrint();

// Loads the printing module (once) and runs its entry point; false when it cannot be loaded
// or the user cancels.
bool PrintDocument(QWidget* owner, QTextDocument& document, PrintPagesFunction printPages);

}  // namespace myrtavo::ui
