// libFuzzer target for the .reg reader. Beyond "no crash": whatever parses must serialise to a
// file that parses to the same keys and values, and serialising that again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/store/reg_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    myrtavo::RegFile parsed;
    try {
        parsed = myrtavo::ParseRegFile(bytes);
    } catch (const myrtavo::RegParseError&) {
        return 0;
    }
    const std::string written = myrtavo::SerializeRegFile(parsed);
    const myrtavo::RegFile again = myrtavo::ParseRegFile(written);  // must not throw
    if (again.keys.size() != parsed.keys.size()) std::abort();
    for (std::size_t k = 0; k < parsed.keys.size(); ++k) {
        const auto& a = parsed.keys[k];
        const auto& b = again.keys[k];
        if (a.path != b.path || a.values.size() != b.values.size()) std::abort();
        for (std::size_t v = 0; v < a.values.size(); ++v)
            if (a.values[v].name != b.values[v].name || !(a.values[v].value == b.values[v].value))
                std::abort();
    }
    if (myrtavo::SerializeRegFile(again) != written) std::abort();
    return 0;
}
