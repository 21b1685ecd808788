// What a call let escape: the failure's class name, its message and, for a refused HTTP answer,
// the status code.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace myrtavo::test {

struct Failure {
    std::string className;
    std::string message;
    int code = -1;  // the HTTP status of an EIdHTTPProtocolException; -1 otherwise
    bool operator==(const Failure&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Failure& failure);

// Runs `call` and returns the failure it let escape, or none. Our own failures give their
// ClassName(); any other std::exception gives "std::exception" and its what().
std::optional<Failure> FailureOf(const std::function<void()>& call);

// The message of the failure `call` let escape, or `none` when it returned.
std::string FailureMessage(const std::function<void()>& call, const std::string& none = "");

}  // namespace myrtavo::test
