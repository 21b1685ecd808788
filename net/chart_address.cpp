#include "net/chart_address.h"

#include <cstdlib>

namespace myrtavo::net {

std::string ChartAddress() {
    if (const char* overridden = std::getenv("MYRTAVO_CHART_URL"); overridden && *overridden)
        return overridden;
    return "http://" MYRTAVO_CHART_HOST "/NewCharts/gold/images/gold_1d_g_m_USD.png";
}

}  // namespace myrtavo::net
