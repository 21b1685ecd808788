#include "ui/style/carbon_style.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>

#include "ui/messages/message_box.h"

static void InitMyrtavoResources() {
    Q_INIT_RESOURCE(myrtavo);
}

namespace myrtavo {
namespace {

QPalette CarbonPalette() {
    const QColor face(0x2b, 0x2d, 0x30);
    const QColor base(0x1e, 0x1f, 0x22);
    const QColor text(0xe6, 0xe6, 0xe6);
    const QColor disabled(0x80, 0x80, 0x80);
    QPalette palette;
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, face);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Highlight, QColor(0xc8, 0x9b, 0x2c));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, QColor(0xe0, 0xb8, 0x50));
    palette.setColor(QPalette::Light, face.lighter(150));
    palette.setColor(QPalette::Midlight, face.lighter(125));
    palette.setColor(QPalette::Mid, face.darker(120));
    palette.setColor(QPalette::Dark, face.darker(160));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

void ShowStyleNotFound(const QString& name) {
    const QString text =
        QCoreApplication::translate("CarbonStyle", "Style '%1' not found").arg(name);
    const QString title = QCoreApplication::translate("CarbonStyle", "Error");
    if (RecordMessage({MessageKind::StyleError, title, text})) return;
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::NoButton);
    box.setObjectName(QStringLiteral("StyleError"));
    QPushButton* close =
        box.addButton(QCoreApplication::translate("CarbonStyle", "Close"), QMessageBox::AcceptRole);
    box.setDefaultButton(close);
    box.setEscapeButton(close);
    box.exec();
}

}  // namespace

bool ApplyCarbonStyle(const QString& styleSheetPath) {
    InitResources();
    QFile sheet(styleSheetPath);
    if (!sheet.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ShowStyleNotFound(QStringLiteral("Carbon"));
        return false;
    }
    const QString styleSheet = QString::fromUtf8(sheet.readAll());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(CarbonPalette());
    qApp->setStyleSheet(styleSheet);
    return true;
}

void InitResources() {
    static const bool done = (InitMyrtavoResources(), true);
    (void)done;
}

bool EnsureTahoma() {
    // The list of families, not hasFamily(): hasFamily resolves the name through fontconfig's
    // substitution rules, which costs a noticeable part of the start-up.
    const auto installed = [] {
        return QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    };
    if (installed()) return true;
#ifndef Q_OS_WIN
    // Windows has its own Tahoma; elsewhere Debian's fonts-wine may have one.
    for (const char* file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
#endif
    const bool found = installed();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    return found;
}

}  // namespace myrtavo
