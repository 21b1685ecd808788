// The dialogs in which the user chooses a file to read or write (a CSV file, a PDF). Where the
// platform has a file dialog of its own, that one; otherwise Qt's, in the interface language: in
// Arabic each entry's type in Arabic words, and folder paths and file names drawn left to right,
// as paths read.
#pragma once

#include <QString>

class QWidget;

namespace myrtavo::ui {

// The file to read, chosen among those `filter` lists; empty when the user cancels.
QString FileToOpen(QWidget* owner, const QString& title, const QString& filter);

// The file to write, starting from `suggested` (a name, or a path); empty when the user cancels.
// Replacing a file that exists is asked first.
QString FileToSave(QWidget* owner, const QString& title, const QString& suggested,
                   const QString& filter);

}  // namespace myrtavo::ui
