/*
 * Holds the one process-wide AppState, built on the first call.
 */
#include "ui/state/app_state.h"

namespace myrtavo::ui {

AppState& TheAppState() {
    static AppState state;
    return state;
}

}  // namespace myrtavo::ui
