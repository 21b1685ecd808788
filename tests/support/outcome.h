// What a store operation gives, as text, so that a table can name a result and a failure alike.
#pragma once

#include <string>

#include "core/errors.h"

namespace myrtavo::test {

// The result, or "fails: MESSAGE" for a registry failure.
template <typename F>
std::string Outcome(F&& operation) {
    try {
        return operation();
    } catch (const ERegistryException& failure) {
        return "fails: " + failure.Message();
    }
}

}  // namespace myrtavo::test
