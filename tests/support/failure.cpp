/*
 * Turns what a call throws into a Failure value that tests can compare with == and print.
 */
#include "tests/support/failure.h"

#include <exception>

#include "core/errors.h"

namespace myrtavo::test {

std::ostream& operator<<(std::ostream& os, const Failure& failure) {
    os << failure.className << ": " << failure.message;
    // -1 is the default code, so only a failure built with an HTTP status shows one.
    if (failure.code != -1) os << " (" << failure.code << ")";
    return os;
}

std::optional<Failure> FailureOf(const std::function<void()>& call) {
    try {
        // Handlers are tried in order: the HTTP protocol failure first, keeping its status code.
        // Other failures keep code -1, and anything that is none of these three kinds passes
        // through uncaught.
        call();
    } catch (const EIdHTTPProtocolException& failure) {
        return Failure{failure.ClassName(), failure.Message(), failure.ErrorCode()};
    } catch (const Exception& failure) {
        return Failure{failure.ClassName(), failure.Message()};
    } catch (const std::exception& failure) {
        return Failure{"std::exception", failure.what()};
    }
    return std::nullopt;
}

std::string FailureMessage(const std::function<void()>& call, const std::string& none) {
    const std::optional<Failure> failure = FailureOf(call);
    // A failure whose message is empty gives "", not `none`.
    return failure ? failure->message : none;
}

}  // namespace myrtavo::test
