// Where the one-day gold chart is fetched from.
#pragma once

#include <string>

namespace myrtavo::net {

// "http://" + the chart host (MYRTAVO_CHART_HOST at build time) + the chart's path; the
// environment variable MYRTAVO_CHART_URL, when set and not empty, replaces the whole address.
std::string ChartAddress();

}  // namespace myrtavo::net
