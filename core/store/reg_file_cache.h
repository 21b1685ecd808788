// Reading the settings file, parsed once per version of it: the parsed file is kept while the
// file on disk stays the same one (same inode, size and times, and the same bytes while its time
// stamp is recent), so a file saved anywhere is seen by the next read.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/messages.h"
#include "core/store/reg_file.h"

namespace myrtavo {

// A look at the file: whether it exists, its parsed form and its bytes.
struct RegFileState {
    bool exists = false;
    std::shared_ptr<const RegFile> file = std::make_shared<RegFile>();
    std::string bytes;
};

// The current state of `file` (its links already followed); a missing file is an empty registry.
// Throws ERegistryException with DamagedFileMessage(shownName, ...) for a file that cannot be
// read or parsed. Safe from any thread; the kept states live until the process ends.
std::shared_ptr<const RegFileState> LoadRegFileState(const std::filesystem::path& file,
                                                     const std::filesystem::path& shownName);

// The failure for a file that cannot be used: names the file, the line and the reason, and says
// the file was not changed.
Message DamagedFileMessage(const std::filesystem::path& file, const Message& reason);

}  // namespace myrtavo
