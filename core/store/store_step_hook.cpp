/*
 * Keeps one process-wide test hook in a function-local static; each announced step is passed to
 * it, or 0 is returned when none is set.
 */
#include "core/store/store_step_hook.h"

#include <utility>

namespace myrtavo {
namespace {

StoreStepHook& Hook() {
    static StoreStepHook hook;
    return hook;
}

}  // namespace

void SetStoreStepHook(StoreStepHook hook) {
    Hook() = std::move(hook);
}

int StoreStep(const char* name) {
    return Hook() ? Hook()(name) : 0;
}

}  // namespace myrtavo
