// The steps of reading and writing the settings file, as tests see them: a hook called with the
// name of each step as it is about to happen, which can make that step fail.
#pragma once

#include <functional>

namespace myrtavo {

// Called with the step's name ("load" for every look at the file; for a write "lock", "read",
// "orig", "temp", "mode", "write", "sync", "rename", "sync-folder", "unlock"). Returning an errno
// value makes that step fail with it (for "load", "read", "orig" and "unlock" it is ignored).
using StoreStepHook = std::function<int(const char* step)>;

// For tests: the hook of every later step, in every thread (none: nullptr).
void SetStoreStepHook(StoreStepHook hook);

// Announces a step: the errno a test asks it to fail with, or 0.
int StoreStep(const char* name);

}  // namespace myrtavo
