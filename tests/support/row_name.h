// The name of a row of a parameterised GoogleTest table: its `name` field.
#pragma once

#include <string>

namespace myrtavo::test {

struct RowName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace myrtavo::test
