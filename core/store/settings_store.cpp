#include "core/store/settings_store.h"

#include <cstdlib>

#include "core/errors.h"
#include "core/store/reg_file.h"

#ifdef _WIN32
#include "core/store/win_registry_backend.h"
#else
#include <pwd.h>
#include <unistd.h>

#include "core/store/file_store_backend.h"
#endif

namespace myrtavo {
namespace {

[[noreturn]] void Fail(const char* format, const std::string& name) {
    std::string message = format;
    message.replace(message.find("%s"), 2, name);
    throw ERegistryException(message);
}

#ifndef _WIN32
std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}
#endif

}  // namespace

#ifdef _WIN32
SettingsStore::SettingsStore(const StoreLocation& location)
    : backend_(std::make_unique<WinRegistryBackend>(location.wstring())) {}
#else
std::filesystem::path DefaultStoreFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config && *config && std::filesystem::path(config).is_absolute())
        base = config;
    else
        base = HomeFolder() / ".config";
    return base / "myrtavo" / "settings.reg";
}

SettingsStore::SettingsStore(const StoreLocation& location)
    : backend_(
          std::make_unique<FileStoreBackend>(location.empty() ? DefaultStoreFile() : location)) {}
#endif

SettingsStore::~SettingsStore() {
    CloseKey();
}

bool SettingsStore::OpenKey(const std::string& key, bool canCreate) {
    CloseKey();
    return backend_->Open(key, canCreate);
}

std::string SettingsStore::ReadString(const std::string& name) {
    if (!backend_->IsOpen()) return {};
    const std::optional<RegValue> value = backend_->Read(name);
    if (!value || value->data.empty()) return {};
    if (value->type != kRegSz && value->type != kRegExpandSz)
        Fail("Invalid data type for '%s'", name);
    return Utf16LeToUtf8(value->data);
}

int32_t SettingsStore::ReadInteger(const std::string& name) {
    if (!backend_->IsOpen()) Fail("Failed to get data for '%s'", name);
    const std::optional<RegValue> value = backend_->Read(name);
    if (!value || value->data.size() > 4) Fail("Failed to get data for '%s'", name);
    if (value->type != kRegDword) Fail("Invalid data type for '%s'", name);
    uint32_t number = 0;
    for (std::size_t k = value->data.size(); k-- > 0;) number = number << 8 | value->data[k];
    return static_cast<int32_t>(number);
}

void SettingsStore::WriteString(const std::string& name, const std::string& value) {
    RegValue data{kRegSz, Utf8ToUtf16Le(value)};
    data.data.push_back(0);
    data.data.push_back(0);
    if (!backend_->IsOpen() || !backend_->Write(name, data))
        Fail("Failed to set data for '%s'", name);
}

void SettingsStore::WriteInteger(const std::string& name, int32_t value) {
    RegValue data{kRegDword, {}};
    const auto number = static_cast<uint32_t>(value);
    for (int k = 0; k < 4; ++k) data.data.push_back(static_cast<uint8_t>(number >> (8 * k)));
    if (!backend_->IsOpen() || !backend_->Write(name, data))
        Fail("Failed to set data for '%s'", name);
}

bool SettingsStore::ValueExists(const std::string& name) {
    return backend_->IsOpen() && backend_->Read(name).has_value();
}

void SettingsStore::CloseKey() {
    backend_->Close();
}

}  // namespace myrtavo
