// The text of a store file: the value lines of its one key, the six defaults among them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace myrtavo::test {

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

}  // namespace myrtavo::test
