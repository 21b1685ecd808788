/*
 * Shows the box telling the user a connection is needed; the title and the text are both
 * translated in the PriceChartWindow context.
 */
#include "ui/chart/missing_connection.h"

#include <QCoreApplication>

#include "ui/messages/message_box.h"

namespace myrtavo::ui {

void ShowMissingConnection() {
    InformationBox(QCoreApplication::translate("PriceChartWindow", "Internet Connecton Not Found"),
                   QCoreApplication::translate("PriceChartWindow",
                                               "Internet connection required for some features. "
                                               "Please connect to Internet"));
}

}  // namespace myrtavo::ui
