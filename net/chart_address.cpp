/*
 * Builds the built-in chart address from a host fixed at build time, and checks an address the
 * user typed. ChartAddressProblem runs its checks in a fixed order and returns the first problem
 * it finds: the scheme, then stray whitespace or control bytes, then a login, then the host (a
 * bracketed IPv6 literal or plain text), then the port.
 */
#include "net/chart_address.h"

#include <algorithm>
#include <cctype>

namespace myrtavo::net {

std::string BuiltInChartAddress() {
    constexpr std::string_view host = MYRTAVO_CHART_HOST;
    if (host.empty()) return {};
    return "http://" + std::string(host) + "/NewCharts/gold/images/gold_1d_g_m_USD.png";
}

std::optional<Message> ChartAddressProblem(std::string_view address) {
    constexpr std::string_view scheme = "http://";
    // std::tolower is given an unsigned char, because passing a negative plain char to it is
    // undefined behaviour.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    if (address.size() < scheme.size() ||
        !std::equal(scheme.begin(), scheme.end(), address.begin(),
                    [&](char a, char b) { return lower(a) == lower(b); }))
        return Message(MessageId::ChartAddressNotHttp);
    // Every byte up to the space (tab, CR, LF and the other C0 controls) and DEL is refused. Bytes
    // above 0x7F pass, because the lambda takes an unsigned char.
    if (std::any_of(address.begin(), address.end(),
                    [](unsigned char c) { return c <= ' ' || c == 0x7F; }))
        return Message(MessageId::ChartAddressHasSpaces);
    const std::string_view rest = address.substr(scheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // A user name or password would be sent to the server as plain text.
    if (authority.find('@') != std::string_view::npos)
        return Message(MessageId::ChartAddressHasLogin);
    std::string_view host = authority, port;
    if (authority.starts_with('[')) {
        // An IPv6 address: "[" hexadecimal groups, colons (and the dotted IPv4 tail) "]", then
        // nothing or ":port".
        const Message kMalformed(MessageId::ChartAddressBadIpv6);
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return kMalformed;
        // For "[::1]:80", close is 4, the literal is "::1" and after is ":80".
        const std::string_view literal = authority.substr(1, close - 1);
        if (literal.empty()) return Message(MessageId::ChartAddressNoHost);
        if (literal.find(':') == std::string_view::npos ||
            !std::all_of(literal.begin(), literal.end(),
                         [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }))
            return kMalformed;
        // The host keeps its brackets, so the port split below never sees the colons inside the
        // literal.
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) return kMalformed;
        if (!after.empty()) port = after.substr(1);
    } else {
        if (authority.find_first_of("[]") != std::string_view::npos)
            return Message(MessageId::ChartAddressBadIpv6);
        // The port follows the last colon: "example:8080" gives host "example" and port "8080".
        if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
    }
    if (host.empty()) return Message(MessageId::ChartAddressNoHost);
    // The authority "host:" leaves the port empty, but the trailing colon still sends it here so
    // that it is refused as a bad port.
    if (!port.empty() || authority.ends_with(':')) {
        int number = 0;
        // Allowing at most five digits keeps the sum within int before the range check: "080" is
        // accepted as 80, while "0" and "65536" are refused.
        const bool digits =
            !port.empty() && port.size() <= 5 &&
            std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
        if (digits)
            for (char c : port) number = number * 10 + (c - '0');
        if (!digits || number < 1 || number > 65535) return Message(MessageId::ChartAddressBadPort);
    }
    return std::nullopt;
}

}  // namespace myrtavo::net
