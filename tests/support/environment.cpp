/*
 * Saves the variable's value, or its absence, on construction and restores it on destruction, both
 * through Put.
 */
#include "tests/support/environment.h"

#include <cstdlib>

namespace myrtavo::test {
namespace {

void Put(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable here, so none and "" act alike on Windows.
    _putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
#endif
}

}  // namespace

EnvironmentVariable::EnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
    // previous_ stays empty when the variable was unset, so the destructor removes it again.
    if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
    Put(name_, value);
}

EnvironmentVariable::~EnvironmentVariable() {
    Put(name_, previous_);
}

}  // namespace myrtavo::test
