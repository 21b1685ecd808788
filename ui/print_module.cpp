// The module itself: the print dialog and the printing of a document.
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include "ui/print_module.h"

extern "C" Q_DECL_EXPORT bool MyrtavoPrintDocument(QWidget* owner, QTextDocument* document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    document->print(&printer);
    return true;
}

// Keeps the declared type and the definition in step.
[[maybe_unused]] static constexpr myrtavo::ui::PrintDocumentFunction kEntryPoint =
    &MyrtavoPrintDocument;
