#include "ui/file_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

// The type column of Qt's dialog in Arabic. Qt's own Arabic has no word for a folder or a
// drive there, and a file's type is the system's description of it, which is in English: a file
// is named by its extension instead ("ملف CSV").
class ArabicFileTypes : public QFileIconProvider {
  public:
    QString type(const QFileInfo& info) const override {
        // (Called from the thread that reads the folder: translate() may be.)
        if (info.isRoot()) return QCoreApplication::translate("FileDialog", "Drive");
        if (info.isDir()) return QCoreApplication::translate("FileDialog", "Folder");
        if (info.isFile() && !info.suffix().isEmpty())
            return QCoreApplication::translate("FileDialog", "%1 file")
                .arg(info.suffix().toUpper());
        if (info.isFile()) return QCoreApplication::translate("FileDialog", "File");
        return QFileIconProvider::type(info);
    }
};

// Texts of Qt's own dialog whose Arabic (Qt's) puts the access key inside a word, breaking the
// word's letters apart there: the program's translation, asked first, has its own for them.
[[maybe_unused]] const char* const kQtTexts[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
};

// Paints a drop-down of paths (Qt's "Look in") left to right. Its painter takes the program's
// direction, not the drop-down's, so in Arabic "/home/user" would be laid out right to left,
// its first slash drawn at the end; the rest is painted as Qt's own drop-down of paths does.
class LeftToRightPaths : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!combo || event->type() != QEvent::Paint) return false;
        QStylePainter painter(combo);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setPen(combo->palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.iconSize = combo->iconSize();
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        option.currentText = option.fontMetrics.elidedText(
            combo->currentText(), Qt::ElideMiddle, field.width() - option.iconSize.width() - 4);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }
};

QString Chosen(QWidget* owner, const QString& title, const QString& start, const QString& filter,
               QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner, title, start, filter);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    ArabicFileTypes types;
    LeftToRightPaths paths;
    if (CurrentLanguage() == Language::Arabic) {
        dialog.setIconProvider(&types);
        // A path and a file name read left to right whatever the window's direction.
        if (auto* folder = dialog.findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
            folder->setLayoutDirection(Qt::LeftToRight);
            folder->installEventFilter(&paths);
        }
        if (QWidget* name = dialog.findChild<QWidget*>(QStringLiteral("fileNameEdit")))
            name->setLayoutDirection(Qt::LeftToRight);
    }
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

QString FileToOpen(QWidget* owner, const QString& title, const QString& filter) {
    return Chosen(owner, title, QString(), filter, QFileDialog::AcceptOpen);
}

QString FileToSave(QWidget* owner, const QString& title, const QString& suggested,
                   const QString& filter) {
    return Chosen(owner, title, suggested, filter, QFileDialog::AcceptSave);
}

}  // namespace myrtavo::ui
