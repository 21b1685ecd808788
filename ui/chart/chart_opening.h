// Opening the price chart ("Gold Price Today", its menu item, the settings dialog's "Live"):
//   - no usable chart address: a box that says so and how to set one; nothing else;
//   - the start-up chart, when it arrived in the last few minutes and no opening took it yet:
//     the chart window with it at once;
//   - otherwise one download off the user-interface thread, with a modal progress window
//     (bytes received, Cancel). Success: the chart is kept on disk and the chart window shows it.
//     Failure: the missing-connection box, then the chart window with the kept chart and the line
//     "Saved chart of … — not live", when a chart is kept. Cancel: nothing more.
// Every window involved is modal and destroyed when it closes.
#pragma once

class QWidget;

namespace myrtavo::ui {

// Starts the opening and returns at once; the windows follow from the event loop.
void OpenPriceChart(QWidget* owner);

}  // namespace myrtavo::ui
