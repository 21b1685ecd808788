// The text of a store file holding one key's values, for tests of every layer (no test framework
// needed here).
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/store/default_data.h"

namespace myrtavo::test {

// The value lines of the settings key, in file order: name and data as the .reg file writes it
// ("\"52\"", "dword:00000015").
class StoreValues {
  public:
    // The defaults as a first start writes them with this decimal separator.
    static StoreValues Defaults(const std::string& decimalSeparator = ".") {
        StoreValues values;
        for (const DefaultEntry& text : kDefaultEntries)
            values.Text(text.name, DefaultEntryText(text, decimalSeparator));
        char grade[16];
        std::snprintf(grade, sizeof grade, "dword:%08x", static_cast<unsigned>(kDefaultGrade));
        return values.Data(kGradeName, grade);
    }
    StoreValues& Text(const std::string& name, const std::string& text) {
        return Data(name, "\"" + text + "\"");
    }
    StoreValues& Data(const std::string& name, const std::string& data) {
        for (auto& line : lines_)
            if (line.first == name) {
                line.second = data;
                return *this;
            }
        lines_.emplace_back(name, data);
        return *this;
    }
    StoreValues& Remove(const std::string& name) {
        std::erase_if(lines_, [&](const auto& line) { return line.first == name; });
        return *this;
    }
    std::string FileText() const {
        std::string text =
            "Windows Registry Editor Version 5.00\n\n"
            "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n";
        for (const auto& [name, data] : lines_) text += "\"" + name + "\"=" + data + "\n";
        return text + "\n";
    }

  private:
    std::vector<std::pair<std::string, std::string>> lines_;
};

}  // namespace myrtavo::test
