/*
 * Gives the chart's download address, preferring the environment's over the one fixed at build
 * time.
 */
#include "ui/GoldPrice/chart_address.h"

#include <QtGlobal>

namespace myrtavo::ui {

QString ChartAddress() {
    const QString overridden = qEnvironmentVariable("MYRTAVO_CHART_URL");
    if (!overridden.isEmpty()) return overridden;
    return QStringLiteral("http://" MYRTAVO_CHART_HOST
                          "/NewCharts/gold/images/gold_1d_g_m_USD.png");
}

}  // namespace myrtavo::ui
