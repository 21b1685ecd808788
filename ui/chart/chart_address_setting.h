// The chart address the program uses, and the stored value ChartUrl (text) that sets it.
//
// The first that applies: the environment variable MYRTAVO_CHART_URL when set and not empty (for
// one run); the stored ChartUrl when one is stored (an empty text: no address); the built-in
// address (none in a build without a chart host).
#pragma once

#include <QString>

#include "core/store/setting_names.h"

namespace myrtavo::ui {

struct ChartAddressChoice {
    QString address;  // empty: no address is configured
    QString problem;  // not empty: an address is configured but cannot be used, and why
    bool fromEnvironment = false;
};

ChartAddressChoice ConfiguredChartAddress();

// What the settings dialog's "Chart address" field starts with: the stored ChartUrl, or the
// built-in address when none is stored. `stored` tells whether a value (of any type) is stored;
// `problem` receives why a stored value cannot be read.
QString ChartAddressFieldText(bool* stored, QString* problem);

// Why the field's text cannot be saved as ChartUrl (a sentence); empty when it can. An empty
// text can: it means "no chart address".
QString ChartAddressFieldProblem(const QString& text);

}  // namespace myrtavo::ui
