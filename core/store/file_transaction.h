// One write of the settings file: lock, re-read, change one value, write a temporary file,
// flush, rename over.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/messages.h"

#include "core/store/reg_file.h"
#include "core/store/reg_value.h"

namespace myrtavo {

// Creates the missing folders of a path, each new one readable by its owner alone.
bool MakeFolders(const std::filesystem::path& folder);

struct FileWriteResult {
    std::optional<Message> failure;          // none: written
    std::shared_ptr<const RegFile> written;  // the content now in place, when it is (a failure
                                             // to flush the folder afterwards still reports)
};

// Sets the value `name` of `key` (the full path with the root) in the .reg file `file` (absolute,
// as named; its links are followed). Under the lock of FileWriteLock (waiting up to
// `lockTimeoutMs`) the file is read as it is now, so another program's writes are kept, and the
// temporary files a killed writer left are removed. Nothing is written that the reader would
// refuse. A file in another layout (a dropped-in export, comments, deletion lines) is rewritten
// in ours; its original bytes are kept once as <name>.orig. Failures name the file and the
// system's reason; a file that cannot be read or parsed throws ERegistryException, as a read
// does.
FileWriteResult WriteRegFileValue(const std::filesystem::path& file, const std::string& key,
                                  const std::string& name, const RegValue& value,
                                  int lockTimeoutMs);

}  // namespace myrtavo
