#include "ui/text/clock.h"

#include "ui/state/app_state.h"

namespace myrtavo::ui {

QDateTime Now() {
    const std::function<QDateTime()>& clock = TheAppState().clock;
    return clock ? clock() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clock) {
    TheAppState().clock = std::move(clock);
}

}  // namespace myrtavo::ui
