// The settings store: twelve named values under one registry key of the current user (the six
// written at a first start, the date of the gold price, the nisab, the start of the zakah year,
// the chart's address, the language and the digits). On Windows the registry itself; elsewhere
// a per-user file in the registry editor's text format.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/number/number_text.h"
#include "core/store/reg_value.h"
#include "core/store/store_location.h"

namespace myrtavo {

// The key every handler opens, below HKEY_CURRENT_USER.
inline constexpr const char* kSettingsKey = "Software\\myrtavo\\Setting";

#ifndef _WIN32
// $XDG_CONFIG_HOME/myrtavo/settings.reg (an unset, empty or relative XDG_CONFIG_HOME is ignored:
// then ~/.config/myrtavo/settings.reg).
std::filesystem::path DefaultStoreFile();
#endif

class StoreBackend;

// The backend a store over `location` uses: the registry on Windows, the .reg file elsewhere.
std::unique_ptr<StoreBackend> MakeStoreBackend(const StoreLocation& location);

// One store object, created and released within one handler. Releasing it closes the key.
// Failures are ERegistryException with the messages "Invalid data type for '%s'",
// "Failed to get data for '%s'", "Failed to set data for '%s'".
class SettingsStore {
  public:
    explicit SettingsStore(const StoreLocation& location = {});
    explicit SettingsStore(std::unique_ptr<StoreBackend> backend);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens the key, creating it when absent; the result is a success flag no caller needs.
    bool OpenKey(const std::string& key = kSettingsKey, bool canCreate = true);
    std::string ReadString(const std::string& name);
    int32_t ReadInteger(const std::string& name);
    void WriteString(const std::string& name, const std::string& value);
    void WriteInteger(const std::string& name, int32_t value);
    bool ValueExists(const std::string& name);
    // Every value of the open key, in the order the key keeps them; none without an open key.
    std::vector<RegNamedValue> ReadValues();
    void CloseKey();

    // While held, every read sees one state of the store (see OneStoreState).
    void HoldState(bool hold);

  private:
    void Write(const std::string& name, const RegValue& value);
    std::unique_ptr<StoreBackend> backend_;
};

// While alive, every read through the store sees one state of it: the state its first read
// found, with the store's own writes. A sequence holds one so that all the values it reads come
// from the same save, whatever another program saves meanwhile.
class OneStoreState {
  public:
    explicit OneStoreState(SettingsStore& store) : store_(store) { store_.HoldState(true); }
    ~OneStoreState() { store_.HoldState(false); }
    OneStoreState(const OneStoreState&) = delete;
    OneStoreState& operator=(const OneStoreState&) = delete;

  private:
    SettingsStore& store_;
};

}  // namespace myrtavo
