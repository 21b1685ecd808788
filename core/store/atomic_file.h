// Writing a whole file so that it is never seen half-written: a temporary file in the same
// folder, flushed, then renamed over the old one (which a failure leaves as it was). POSIX calls
// in atomic_file_posix.cpp, Windows ones in atomic_file_win.cpp.
#pragma once

#include <filesystem>
#include <string>

#include "core/messages.h"

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace myrtavo {

// Temporary files are named .<file name>.<kTemporaryFileMark>XXXXXX: only such names are ever
// removed as leftovers.
inline constexpr const char* kTemporaryFileMark = "myrtavo-unfinished-";

// Writes `bytes` to `file`, replacing it when it exists (a symbolic link's target is replaced,
// and a file that exists keeps its permissions; a new one is readable by its owner alone).
// Returns an empty text, or why nothing was written (the system's reason).
std::string WriteFileAtomically(const std::filesystem::path& file, const std::string& bytes);

#ifndef _WIN32
// The parts of the POSIX writer that the settings file's transaction uses.

// The file a path finally names: symbolic links are followed, so that writing replaces the
// link's target and the link survives.
std::filesystem::path ResolveLinks(std::filesystem::path path);

// The path made absolute (unchanged when that fails).
std::filesystem::path AbsolutePath(std::filesystem::path path);

// The folder that holds `target` ("." for a bare file name).
std::filesystem::path FolderOf(const std::filesystem::path& target);

// Replaces `target` (no link) by `bytes`, with permissions `mode`, through a temporary file in
// the same folder: a reader sees the old content or the new one, never a mixture, and a failure
// before the rename leaves the old file as it was. Returns an empty message (an empty Text) or the
// reason of the failure; `renamed` tells whether the new content is in place (the folder is
// flushed after the rename, and that can still fail).
Message ReplaceFile(const std::filesystem::path& target, const std::string& bytes, mode_t mode,
                    bool& renamed);

// Removes the temporary files of `name` and of its .orig copy that a writer killed midway left
// in `folder`. Only names this program makes are removed; call it only while holding the lock.
void RemoveUnfinishedFiles(const std::filesystem::path& folder, const std::string& name);
#endif

}  // namespace myrtavo
