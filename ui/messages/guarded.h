// The one door for failures: a handler run through Guarded never lets an exception reach Qt.
#pragma once

#include <functional>

namespace myrtavo {

// Runs a handler; any failure that escapes it goes to the default error report.
void Guarded(const std::function<void()>& handler);

}  // namespace myrtavo
