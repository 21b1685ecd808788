// One environment variable set (or removed) while alive, and put back as it was at the end.
#pragma once

#include <optional>
#include <string>

namespace myrtavo::test {

class EnvironmentVariable {
  public:
    // Sets `name` to `value`; none removes it.
    EnvironmentVariable(std::string name, const std::optional<std::string>& value);
    ~EnvironmentVariable();
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace myrtavo::test
