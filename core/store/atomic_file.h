// Writing a whole file so that it is never seen half-written: a temporary file in the same
// folder, flushed, then renamed over the old one (which a failure leaves as it was).
#pragma once

#include <filesystem>
#include <string>

namespace myrtavo {

// Writes `bytes` to `file`, replacing it when it exists (a symbolic link's target is replaced,
// and a file that exists keeps its permissions; a new one is readable by its owner alone).
// Returns an empty text, or why nothing was written (the system's reason).
std::string WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace myrtavo
