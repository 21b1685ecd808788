// Shared by the core and command-line tests: a real store file in a fresh temporary folder, the
// texts of its values, a recorder of the texts a sequence writes, and the two number formats.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/formulas/calculation.h"
#include "core/number/number_text.h"
#include "tests/support/row_name.h"
#include "tests/support/store_values.h"
#include "tests/support/temp_folder.h"

namespace myrtavo::test {

// A temporary folder that holds one store file, removed with the folder at the end.
class StoreFolder {
  public:
    StoreFolder() = default;
    // The folder, its store file holding these values.
    explicit StoreFolder(const StoreValues& values) { Write(values); }

    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path file() const { return folder() / "settings.reg"; }
    void Write(const StoreValues& values) const { WriteRaw(values.FileText()); }
    void WriteRaw(const std::string& text) const { WriteFileBytes(file(), text); }
    std::string Read() const { return FileBytes(file()); }

  private:
    TempFolder folder_;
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

// A row of a sequence's table: the store, the amount typed, the texts written in order.
struct AmountCase {
    const char* name;
    StoreValues store;
    const char* amount;
    Texts expected;
};

inline const TFormatSettings kPoint{".", ","};
inline const TFormatSettings kComma{",", "."};

}  // namespace myrtavo::test
