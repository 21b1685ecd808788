#include "ui/print_module.h"

#ifdef MYRTAVO_PRINT_LINKED
// The module's code is linked into the program (as the Windows programs are built).
extern "C" bool MyrtavoPrintDocument(QWidget* owner, QTextDocument* document,
                                     myrtavo::ui::PrintPagesFunction printPages);
#else
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#endif

namespace myrtavo::ui {

#ifdef MYRTAVO_PRINT_LINKED

bool CanPrint() {
    return true;
}

bool PrintDocument(QWidget* owner, QTextDocument& document, PrintPagesFunction printPages) {
    return MyrtavoPrintDocument(owner, &document, printPages);
}

#else

namespace {

// The module's file, in the library folder of the installation (MYRTAVO_PRINT_MODULE_DIR,
// relative to the root of the installation, whose programs are one folder below it); a build
// tree keeps it at the same place relative to each of its program folders.
QString ModuleFile() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../" MYRTAVO_PRINT_MODULE_DIR "/libmyrtavo_print.so");
}

}  // namespace

bool CanPrint() {
    return QFileInfo::exists(ModuleFile());
}

bool PrintDocument(QWidget* owner, QTextDocument& document, PrintPagesFunction printPages) {
    static const auto print = reinterpret_cast<PrintDocumentFunction>(
        QLibrary::resolve(ModuleFile(), kPrintDocumentSymbol));
    return print && print(owner, &document, printPages);
}

#endif

}  // namespace myrtavo::ui
