// Where the one-day gold chart is fetched from.
#pragma once

#include <QString>

namespace myrtavo::ui {

// "http://" + the chart host (MYRTAVO_CHART_HOST at build time) + the chart's path; the
// environment variable MYRTAVO_CHART_URL, when set and not empty, replaces the whole address.
QString ChartAddress();

}  // namespace myrtavo::ui
