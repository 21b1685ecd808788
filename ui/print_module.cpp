// The module itself: the print dialog and the printing of a document.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/print_module.h"

extern "C" Q_DECL_EXPORT bool MyrtavoPrintDocument(QWidget* owner, QTextDocument* document,
                                                   myrtavo::ui::PrintPagesFunction printPages) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    printPages(*document, printer);
    return true;
}

// Keeps the declared type and the definition in step.
[[maybe_unused]] static constexpr myrtavo::ui::PrintDocumentFunction kEntryPoint =
    &MyrtavoPrintDocument;
