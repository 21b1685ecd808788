// The current time as the windows see it: the system clock, or a fixed moment in tests.
#pragma once

#include <QDateTime>
#include <functional>

namespace myrtavo::ui {

QDateTime Now();
// Replaces the clock; an empty function restores the system clock.
void SetClock(std::function<QDateTime()> clock);

}  // namespace myrtavo::ui
