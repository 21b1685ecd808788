// Shared by the core tests: a real store file in a fresh temporary folder, the texts of its
// values, a file's bytes, a recorder of the texts a sequence writes, and the two number formats.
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

namespace myrtavo::test {

// Every byte of a file, or "" when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value lines of one store key, in file order: name and data as the .reg file writes it
// ("\"52\"", "dword:00000015").
class StoreValues {
  public:
    // The six defaults, written with ".".
    static StoreValues Defaults() {
        StoreValues values;
        values.Text("weightoflira", "7.216").Text("goldprice", "52").Text("dolarprice", "1250");
        values.Text("wofmsqal", "5").Text("addition", "0.35").Data("Grade", "dword:00000015");
        return values;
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
