// The settings store over the real registry: the read, type and write rules of every backend
// (tests/support/store_rules.h), with raw values written by the registry's own calls. Each
// setup uses a scratch key below HKEY_CURRENT_USER that stands in for the hive, removed at the
// end.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "core/store/default_data.h"
#include "core/store/reg_value.h"
#include "core/store/settings_store.h"
#include "core/store/win_registry_backend.h"
#include "core/text/wide_text.h"
#include "core/text/windows_api.h"
#include "tests/support/store_rules.h"

namespace myrtavo {
namespace {

class RegistrySetup {
  public:
    RegistrySetup() {
        static std::atomic<int> count{0};
        base_ = L"Software\\myrtavo-test\\" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(++count);
        settingsKey_ = base_ + L"\\" + WidenUtf8(kSettingsKey);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, base_.c_str());
    }
    ~RegistrySetup() {
        EXPECT_EQ(::RegDeleteTreeW(HKEY_CURRENT_USER, base_.c_str()), ERROR_SUCCESS);
        HKEY gone = nullptr;
        EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, base_.c_str(), 0, KEY_READ, &gone),
                  ERROR_FILE_NOT_FOUND);
        ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\myrtavo-test");  // only when empty
    }

    std::unique_ptr<StoreBackend> Backend() { return std::make_unique<WinRegistryBackend>(base_); }

    void Put(const std::string& name, const RegValue& value) const {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, settingsKey_.c_str(), 0, nullptr, 0,
                                    KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(::RegSetValueExW(key, WidenUtf8(name).c_str(), 0, value.type,
                                   value.data.empty() ? nullptr : value.data.data(),
                                   static_cast<DWORD>(value.data.size())),
                  ERROR_SUCCESS);
        ::RegCloseKey(key);
    }
    void Remove(const std::string& name) const {
        EXPECT_EQ(
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, settingsKey_.c_str(), WidenUtf8(name).c_str()),
            ERROR_SUCCESS);
    }
    std::optional<RegValue> Get(const std::string& name) const {
        DWORD type = 0, size = 4096;
        std::vector<uint8_t> data(size);
        const LONG status =
            ::RegGetValueW(HKEY_CURRENT_USER, settingsKey_.c_str(), WidenUtf8(name).c_str(),
                           RRF_RT_ANY | RRF_NOEXPAND, &type, data.data(), &size);
        if (status != ERROR_SUCCESS) return std::nullopt;
        data.resize(size);
        return RegValue{type, data};
    }
    // The registry keeps no order of values.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, settingsKey_.c_str(), 0, KEY_READ, &key) !=
            ERROR_SUCCESS)
            return names;
        for (DWORD index = 0;; ++index) {
            wchar_t name[256];
            DWORD length = 256;
            if (::RegEnumValueW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS)
                break;
            names.insert(NarrowToUtf8(std::wstring(name, length)));
        }
        ::RegCloseKey(key);
        return names;
    }
    void Clear() const { ::RegDeleteTreeW(HKEY_CURRENT_USER, settingsKey_.c_str()); }
    // A volatile key takes no lasting key below it: the store's key can be neither opened nor
    // created there.
    void MakeUnopenable() const {
        HKEY hive = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, base_.c_str(), 0, nullptr,
                                    REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &hive, nullptr),
                  ERROR_SUCCESS);
        ::RegCloseKey(hive);
    }

  private:
    std::wstring base_;
    std::wstring settingsKey_;
};

}  // namespace

namespace test {
INSTANTIATE_TYPED_TEST_SUITE_P(Registry, StoreRules, RegistrySetup);
}  // namespace test

namespace {

// The store's own location form reaches the same scratch key as the backend above.
TEST(RegistryStore, LocationNamesAKeyThatStandsInForTheHive) {
    const std::wstring base =
        L"Software\\myrtavo-test\\" + std::to_wstring(::GetCurrentProcessId()) + L"-location";
    SaveDefaultData(StoreLocation(base), [](const Message&) {});
    SettingsStore store(StoreLocation{base});
    store.OpenKey();
    EXPECT_EQ(store.ReadInteger("Grade"), 21);
    EXPECT_EQ(::RegDeleteTreeW(HKEY_CURRENT_USER, base.c_str()), ERROR_SUCCESS);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\myrtavo-test");
}

}  // namespace
}  // namespace myrtavo
