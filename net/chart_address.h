// Where the one-day gold chart is fetched from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/messages.h"

namespace myrtavo::net {

// "http://" + the chart host (MYRTAVO_CHART_HOST at build time) + the chart's path; empty when the
// program was built without a chart host.
std::string BuiltInChartAddress();

// Why `address` cannot be the chart address, a message for the user; nothing when it can:
// "http://" (in any letter case), a host (a name, an IPv4 address or a bracketed IPv6 address),
// an optional port of 1 to 65535, then anything without spaces or control characters. A user
// name or password before the host is refused: it would travel as plain text.
std::optional<Message> ChartAddressProblem(std::string_view address);

}  // namespace myrtavo::net
