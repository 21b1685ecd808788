#include "ui/text/clock.h"

#include <functional>

namespace myrtavo::ui {
namespace {

// The time the windows see; empty means the system clock.
std::function<QDateTime()>& Clock() {
    static std::function<QDateTime()> clock;
    return clock;
}

}  // namespace

QDateTime Now() {
    const std::function<QDateTime()>& clock = Clock();
    return clock ? clock() : QDateTime::currentDateTime();
}

void SetClock(std::function<QDateTime()> clock) {
    Clock() = std::move(clock);
}

}  // namespace myrtavo::ui
