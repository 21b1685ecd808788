// The box that tells the chart could not be fetched, shown by an opening of the chart and by the
// chart check of the start.
#pragma once

namespace myrtavo::ui {

// The information box "Internet Connecton Not Found".
void ShowMissingConnection();

}  // namespace myrtavo::ui
