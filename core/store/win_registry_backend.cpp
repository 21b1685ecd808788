/*
 * Maps store keys to keys below HKEY_CURRENT_USER, optionally under a base key. It holds one open
 * handle, which each Open replaces and which Close or the destructor releases. Reads return the
 * raw type and bytes, and Values reads each enumerated name back through Read.
 */
#ifdef _WIN32

#include "core/store/win_registry_backend.h"
#include "core/text/wide_text.h"

#include "core/text/windows_api.h"

#include <utility>
#include <vector>

namespace myrtavo {
namespace {

HKEY Handle(void* key) {
    return static_cast<HKEY>(key);
}

}  // namespace

// Trailing backslashes are trimmed so joining never doubles the separator: base "Software\\t\\"
// with key "K" gives "Software\\t\\K".
WinRegistryBackend::WinRegistryBackend(std::wstring base) : base_(std::move(base)) {
    while (!base_.empty() && base_.back() == L'\\') base_.pop_back();
}

WinRegistryBackend::~WinRegistryBackend() {
    Close();
}

bool WinRegistryBackend::Open(const std::string& key, bool canCreate) {
    // The previous key is closed first, so a failed Open leaves no open key behind.
    Close();
    std::wstring path = WidenUtf8(key);
    // An empty key opens the base itself; base "Software\\t" with key "A" gives "Software\\t\\A".
    if (!base_.empty()) path = path.empty() ? base_ : base_ + L"\\" + path;
    HKEY opened = nullptr;
    LONG status;
    if (canCreate)
        status =
            ::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &opened, nullptr);
    else
        status = ::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &opened);
    if (status != ERROR_SUCCESS) return false;
    key_ = opened;
    return true;
}

void WinRegistryBackend::Close() {
    if (key_) ::RegCloseKey(Handle(key_));
    key_ = nullptr;
}

std::optional<RegValue> WinRegistryBackend::Read(const std::string& name) {
    const std::wstring wideName = WidenUtf8(name);
    RegValue value;
    DWORD type = REG_NONE;
    DWORD size = 0;
    LONG status =
        ::RegQueryValueExW(Handle(key_), wideName.c_str(), nullptr, &type, nullptr, &size);
    // The value may grow between the two calls: ask again until the buffer holds it.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        // On ERROR_MORE_DATA, `size` holds the newly needed length, so the next pass resizes to
        // it; any other failing status ends the loop with nullopt.
        value.data.resize(size);
        status = ::RegQueryValueExW(Handle(key_), wideName.c_str(), nullptr, &type,
                                    value.data.empty() ? nullptr : value.data.data(), &size);
        if (status == ERROR_SUCCESS) {
            // The second call may report fewer bytes than the buffer was sized for, so the data is
            // trimmed to what was actually written.
            value.data.resize(size);
            value.type = type;
            return value;
        }
    }
    return std::nullopt;
}

std::vector<RegNamedValue> WinRegistryBackend::Values() {
    std::vector<RegNamedValue> values;
    DWORD count = 0, longestName = 0;
    if (::RegQueryInfoKeyW(Handle(key_), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           &count, &longestName, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return values;
    for (DWORD index = 0;; ++index) {
        // Room for the longest name plus its terminator, because RegEnumValueW counts the null in
        // the buffer size it is given.
        std::wstring name(longestName + 1, L'\0');
        DWORD nameLength = static_cast<DWORD>(name.size());
        const LONG status = ::RegEnumValueW(Handle(key_), index, name.data(), &nameLength, nullptr,
                                            nullptr, nullptr, nullptr);
        if (status == ERROR_MORE_DATA) {  // a longer name was added meanwhile
            longestName = longestName * 2 + 256;
            // The same index is tried again with a larger buffer; for example, longestName 10
            // becomes 276.
            --index;
            continue;
        }
        // ERROR_NO_MORE_ITEMS, or any other failure, ends the enumeration and keeps what was
        // collected so far.
        if (status != ERROR_SUCCESS) break;
        name.resize(nameLength);
        const std::string utf8 = NarrowToUtf8(name);
        // A value deleted between enumeration and read is skipped.
        if (std::optional<RegValue> value = Read(utf8)) values.push_back({utf8, std::move(*value)});
    }
    return values;
}

bool WinRegistryBackend::Write(const std::string& name, const RegValue& value) {
    const std::wstring wideName = WidenUtf8(name);
    return ::RegSetValueExW(Handle(key_), wideName.c_str(), 0, value.type,
                            value.data.empty() ? nullptr : value.data.data(),
                            static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS;
}

}  // namespace myrtavo

#endif  // _WIN32
