/*
 * Reads the decimal and grouping symbols from Qt's system locale and hands them to
 * MakeFormatSettings as UTF-8.
 */
#include "platform/regional_settings.h"

#include <QLocale>
#include <QString>

namespace myrtavo {

TFormatSettings ReadRegionalSettings() {
    const QLocale locale = QLocale::system();
    return MakeFormatSettings(QString(locale.decimalPoint()).toStdString(),
                              QString(locale.groupSeparator()).toStdString());
}

}  // namespace myrtavo
