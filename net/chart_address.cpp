#include "net/chart_address.h"

#include <algorithm>
#include <cctype>

namespace myrtavo::net {

std::string BuiltInChartAddress() {
    constexpr std::string_view host = MYRTAVO_CHART_HOST;
    if (host.empty()) return {};
    return "http://" + std::string(host) + "/NewCharts/gold/images/gold_1d_g_m_USD.png";
}

std::optional<std::string> ChartAddressProblem(std::string_view address) {
    constexpr std::string_view scheme = "http://";
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    if (address.size() < scheme.size() ||
        !std::equal(scheme.begin(), scheme.end(), address.begin(),
                    [&](char a, char b) { return lower(a) == lower(b); }))
        return "The chart address must begin with http:// (other kinds of address, https:// "
               "included, cannot be used).";
    if (std::any_of(address.begin(), address.end(),
                    [](unsigned char c) { return c <= ' ' || c == 0x7F; }))
        return "The chart address must not contain spaces.";
    const std::string_view rest = address.substr(scheme.size());
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority, port;
    if (const auto colon = authority.rfind(':');
        colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty() || host == "[]") return "The chart address must name a host after http://.";
    if (!port.empty() || authority.ends_with(':')) {
        int number = 0;
        const bool digits =
            !port.empty() && port.size() <= 5 &&
            std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
        if (digits)
            for (char c : port) number = number * 10 + (c - '0');
        if (!digits || number < 1 || number > 65535)
            return "The chart address has a port that is not a number from 1 to 65535.";
    }
    return std::nullopt;
}

}  // namespace myrtavo::net
