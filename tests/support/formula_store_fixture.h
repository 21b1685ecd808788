// Shared by the core tests: a real store file in a fresh temporary folder (its texts come from
// store_text.h), a file's bytes, a recorder of the texts a sequence writes, the two formats.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/formulas/calculation.h"
#include "core/number/number_text.h"
#include "tests/support/store_text.h"

namespace myrtavo::test {

// Every byte of a file, or "" when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A temporary folder that holds one store file, removed with the folder at the end.
class StoreFolder {
  public:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "myrtavo-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
        folder_ = pattern;
    }
    ~StoreFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file() const { return folder_ / "settings.reg"; }
    void Write(const StoreValues& values) const { WriteRaw(values.FileText()); }
    void WriteRaw(const std::string& text) const {
        std::ofstream(file(), std::ios::binary) << text;
    }
    std::string Read() const { return FileBytes(file()); }

  private:
    std::filesystem::path folder_;
};

// Every text a sequence writes, in order.
struct Written {
    std::vector<std::pair<std::string, std::string>> texts;
    Output output() {
        return [this](const std::string& name, const std::string& text) {
            texts.emplace_back(name, text);
        };
    }
};

using Texts = std::vector<std::pair<std::string, std::string>>;

inline const TFormatSettings kPoint{".", ","};
inline const TFormatSettings kComma{",", "."};

}  // namespace myrtavo::test
