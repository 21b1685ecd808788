// What every calculation sequence shares: how it hands out its texts and its boxes.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace myrtavo {

// Receives each output text the moment it is produced, addressed by the name of the control
// that shows it ("Label4", "Edit2", "dollar_edit").
using Output = std::function<void(const std::string& control, const std::string& text)>;

// An information box a sequence shows instead of passing its failure on.
struct InfoBox {
    std::string title;
    std::string text;
    bool operator==(const InfoBox&) const = default;
};

}  // namespace myrtavo
