// The settings store over the real registry: the same read and type rules, messages and
// defaults as over a .reg file, with raw values written by the registry's own calls. Each test
// uses a scratch key below HKEY_CURRENT_USER that stands in for the hive, removed at the end.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/store/reg_file.h"
#include "core/store/settings_store.h"

namespace myrtavo {
namespace {

using Bytes = std::vector<uint8_t>;

// The UTF-16LE bytes of an ASCII text, without a terminating NUL.
Bytes Wide(const std::string& ascii) {
    Bytes bytes;
    for (char c : ascii) bytes.insert(bytes.end(), {static_cast<uint8_t>(c), 0});
    return bytes;
}
Bytes WideZ(const std::string& ascii) {
    Bytes bytes = Wide(ascii);
    bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

class RegistryStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base_ = L"Software\\myrtavo-test\\" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::wstring(info->name(), info->name() + std::string(info->name()).size());
        location_ = base_;
        settingsKey_ = base_ + L"\\Software\\myrtavo\\Setting";
        ::RegDeleteTreeW(HKEY_CURRENT_USER, base_.c_str());
    }
    void TearDown() override {
        EXPECT_EQ(::RegDeleteTreeW(HKEY_CURRENT_USER, base_.c_str()), ERROR_SUCCESS);
        HKEY gone = nullptr;
        EXPECT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, base_.c_str(), 0, KEY_READ, &gone),
                  ERROR_FILE_NOT_FOUND);
        ::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\myrtavo-test");  // only when empty
    }

    // Creates or replaces one value of the settings key exactly as given.
    void PutRaw(const std::string& name, DWORD type, const Bytes& data) const {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, settingsKey_.c_str(), 0, nullptr, 0,
                                    KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const std::wstring wideName(name.begin(), name.end());
        EXPECT_EQ(
            ::RegSetValueExW(key, wideName.c_str(), 0, type, data.empty() ? nullptr : data.data(),
                             static_cast<DWORD>(data.size())),
            ERROR_SUCCESS);
        ::RegCloseKey(key);
    }
    void DeleteRaw(const std::string& name) const {
        const std::wstring wideName(name.begin(), name.end());
        EXPECT_EQ(::RegDeleteKeyValueW(HKEY_CURRENT_USER, settingsKey_.c_str(), wideName.c_str()),
                  ERROR_SUCCESS);
    }
    // The value as the registry holds it; type REG_NONE and "missing" data when it is absent.
    RegValue GetRaw(const std::string& name) const {
        const std::wstring wideName(name.begin(), name.end());
        DWORD type = 0, size = 4096;
        Bytes data(size);
        const LONG status =
            ::RegGetValueW(HKEY_CURRENT_USER, settingsKey_.c_str(), wideName.c_str(),
                           RRF_RT_ANY | RRF_NOEXPAND, &type, data.data(), &size);
        if (status != ERROR_SUCCESS) return {kRegNone, Wide("missing")};
        data.resize(size);
        return {type, data};
    }
    // The names of the settings key's values, as spelled there (the registry keeps no order).
    std::set<std::string> ValueNames() const {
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
            names.emplace(name, name + length);
        }
        ::RegCloseKey(key);
        return names;
    }
    bool SettingsKeyExists() const {
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, settingsKey_.c_str(), 0, KEY_READ, &key) !=
            ERROR_SUCCESS)
            return false;
        ::RegCloseKey(key);
        return true;
    }

    std::wstring base_;
    std::wstring settingsKey_;
    StoreLocation location_;
};

// What an operation gives, as text: the result, or "fails: MESSAGE".
template <typename F>
std::string Outcome(F&& operation) {
    try {
        return operation();
    } catch (const ERegistryException& failure) {
        return "fails: " + failure.Message();
    }
}

TEST_F(RegistryStoreTest, ReadRulesFollowTheValuesTypeAndSize) {
    const struct {
        const char* behaviour;
        const char* stored;  // name as written
        DWORD type;
        Bytes data;
        const char* name;  // name as read
        const char* readString;
        const char* readInteger;
    } rows[] = {
        {"dword",
         "Grade",
         REG_DWORD,
         {0x15, 0, 0, 0},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "21"},
        {"negative dword",
         "Grade",
         REG_DWORD,
         {0xfe, 0xff, 0xff, 0xff},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "-2"},
        {"text of two characters", "Grade", REG_SZ, WideZ("21"), "Grade", "21",
         "fails: Failed to get data for 'Grade'"},
        {"text of one character", "Grade", REG_SZ, WideZ("2"), "Grade", "2",
         "fails: Invalid data type for 'Grade'"},
        {"empty text", "Grade", REG_SZ, WideZ(""), "Grade", "",
         "fails: Invalid data type for 'Grade'"},
        {"expandable text unexpanded", "goldprice", REG_EXPAND_SZ, WideZ("%HOME%"), "goldprice",
         "%HOME%", "fails: Failed to get data for 'goldprice'"},
        {"text without data",
         "goldprice",
         REG_SZ,
         {},
         "goldprice",
         "",
         "fails: Invalid data type for 'goldprice'"},
        {"dword without data", "goldprice", REG_DWORD, {}, "goldprice", "", "0"},
        {"binary without data",
         "goldprice",
         REG_BINARY,
         {},
         "goldprice",
         "",
         "fails: Invalid data type for 'goldprice'"},
        {"nothing without data",
         "goldprice",
         REG_NONE,
         {},
         "goldprice",
         "",
         "fails: Invalid data type for 'goldprice'"},
        {"text up to its inner NUL",
         "goldprice",
         REG_SZ,
         {0x35, 0, 0, 0, 0x32, 0, 0, 0},
         "goldprice",
         "5",
         "fails: Failed to get data for 'goldprice'"},
        {"binary with data",
         "goldprice",
         REG_BINARY,
         {1, 2},
         "goldprice",
         "fails: Invalid data type for 'goldprice'",
         "fails: Invalid data type for 'goldprice'"},
        {"multiple texts",
         "goldprice",
         REG_MULTI_SZ,
         {0x61, 0, 0, 0, 0, 0},
         "goldprice",
         "fails: Invalid data type for 'goldprice'",
         "fails: Failed to get data for 'goldprice'"},
        {"qword",
         "Grade",
         REG_QWORD,
         {0x15, 0, 0, 0, 0, 0, 0, 0},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "fails: Failed to get data for 'Grade'"},
        {"dword of eight bytes",
         "Grade",
         REG_DWORD,
         {0x15, 0, 0, 0, 0, 0, 0, 0},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "fails: Failed to get data for 'Grade'"},
        {"dword of two bytes",
         "Grade",
         REG_DWORD,
         {0x15, 0x01},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "277"},
        {"big-endian dword",
         "Grade",
         REG_DWORD_BIG_ENDIAN,
         {0, 0, 0, 0x15},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "fails: Invalid data type for 'Grade'"},
        {"missing value", "other", REG_SZ, WideZ("1"), "Grade", "",
         "fails: Failed to get data for 'Grade'"},
        {"name without regard to case",
         "GRADE",
         REG_DWORD,
         {0x12, 0, 0, 0},
         "grade",
         "fails: Invalid data type for 'grade'",
         "18"},
        {"non-ASCII text",
         "goldprice",
         REG_SZ,
         {0x65, 0x06, 0x62, 0x06, 0, 0},
         "goldprice",
         "\xD9\xA5\xD9\xA2",
         "fails: Failed to get data for 'goldprice'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, settingsKey_.c_str());
        PutRaw(row.stored, row.type, row.data);
        SettingsStore Regkey(location_);
        Regkey.OpenKey();
        EXPECT_EQ(Outcome([&] { return Regkey.ReadString(row.name); }), row.readString);
        EXPECT_EQ(Outcome([&] { return std::to_string(Regkey.ReadInteger(row.name)); }),
                  row.readInteger);
    }
}

TEST_F(RegistryStoreTest, OpeningCreatesTheEmptyKeyAndValueExistsForAnyTypeAndSize) {
    SettingsStore Regkey(location_);
    EXPECT_TRUE(Regkey.OpenKey());
    EXPECT_TRUE(SettingsKeyExists());
    EXPECT_TRUE(ValueNames().empty());
    PutRaw("none", REG_NONE, {});
    PutRaw("Grade", REG_SZ, WideZ("21"));
    EXPECT_TRUE(Regkey.ValueExists("none"));
    EXPECT_TRUE(Regkey.ValueExists("grade"));
    EXPECT_FALSE(Regkey.ValueExists("goldprice"));
}

TEST_F(RegistryStoreTest, WritesStoreRegistryTypesAndReadBack) {
    SettingsStore Regkey(location_);
    Regkey.OpenKey();
    Regkey.WriteString("goldprice", "61,5 \"x\"\\");
    Regkey.WriteString("empty", "");
    Regkey.WriteString("dolarprice", "\xD9\xA1\xD9\xA2");  // Arabic-Indic 12
    Regkey.WriteInteger("Grade", -7);
    Regkey.WriteInteger("GRADE", 24);  // the same value, first spelling kept
    EXPECT_EQ(Regkey.ReadString("goldprice"), "61,5 \"x\"\\");
    EXPECT_EQ(Regkey.ReadString("dolarprice"), "\xD9\xA1\xD9\xA2");
    EXPECT_EQ(Regkey.ReadInteger("Grade"), 24);

    EXPECT_EQ(GetRaw("goldprice"), (RegValue{REG_SZ, WideZ("61,5 \"x\"\\")}));
    EXPECT_EQ(GetRaw("empty"), (RegValue{REG_SZ, {0, 0}}));
    EXPECT_EQ(GetRaw("dolarprice"), (RegValue{REG_SZ, {0x61, 0x06, 0x62, 0x06, 0, 0}}));
    EXPECT_EQ(GetRaw("Grade"), (RegValue{REG_DWORD, {24, 0, 0, 0}}));
    EXPECT_EQ(ValueNames(), (std::set<std::string>{"goldprice", "empty", "dolarprice", "Grade"}));
}

TEST_F(RegistryStoreTest, TwoOpenStoresSeeEachOthersWritesAtOnce) {
    SettingsStore first(location_);
    SettingsStore second(location_);
    first.OpenKey();
    second.OpenKey();
    EXPECT_FALSE(first.ValueExists("Grade"));
    second.WriteInteger("Grade", 18);
    EXPECT_EQ(first.ReadInteger("Grade"), 18);
    PutRaw("Grade", REG_DWORD, {21, 0, 0, 0});  // a change by another program
    EXPECT_EQ(second.ReadInteger("Grade"), 21);
    first.WriteString("goldprice", "60");
    second.CloseKey();
    second.OpenKey();
    EXPECT_EQ(second.ReadString("goldprice"), "60");
}

TEST_F(RegistryStoreTest, KeyThatCannotBeOpenedReadsNothingAndRefusesWrites) {
    // A volatile key takes no lasting key below it: the store's key can be neither opened nor
    // created there.
    HKEY hive = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, base_.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, &hive, nullptr),
              ERROR_SUCCESS);
    ::RegCloseKey(hive);
    SettingsStore Regkey(location_);
    EXPECT_FALSE(Regkey.OpenKey());
    EXPECT_FALSE(SettingsKeyExists());
    EXPECT_EQ(Regkey.ReadString("goldprice"), "");
    EXPECT_FALSE(Regkey.ValueExists("Grade"));
    EXPECT_EQ(Outcome([&] { return std::to_string(Regkey.ReadInteger("Grade")); }),
              "fails: Failed to get data for 'Grade'");
    EXPECT_EQ(Outcome([&] {
                  Regkey.WriteString("goldprice", "1");
                  return std::string();
              }),
              "fails: Failed to set data for 'goldprice'");
    EXPECT_EQ(Outcome([&] {
                  Regkey.WriteInteger("Grade", 1);
                  return std::string();
              }),
              "fails: Failed to set data for 'Grade'");
    std::vector<std::string> shown;
    SaveDefaultData(location_, TFormatSettings{},
                    [&](const std::string& text) { shown.push_back(text); });
    EXPECT_EQ(shown, std::vector<std::string>{"Failed to set data for 'weightoflira'"});
}

TEST_F(RegistryStoreTest, ClosedKeyReadsNothingAndRefusesWrites) {
    PutRaw("goldprice", REG_SZ, WideZ("52"));
    PutRaw("Grade", REG_DWORD, {21, 0, 0, 0});
    SettingsStore Regkey(location_);
    Regkey.OpenKey();
    Regkey.CloseKey();
    EXPECT_EQ(Regkey.ReadString("goldprice"), "");
    EXPECT_FALSE(Regkey.ValueExists("Grade"));
    EXPECT_EQ(Outcome([&] { return std::to_string(Regkey.ReadInteger("Grade")); }),
              "fails: Failed to get data for 'Grade'");
    EXPECT_EQ(Outcome([&] {
                  Regkey.WriteString("goldprice", "1");
                  return std::string();
              }),
              "fails: Failed to set data for 'goldprice'");
    EXPECT_EQ(GetRaw("goldprice"), (RegValue{REG_SZ, WideZ("52")}));
}

TEST_F(RegistryStoreTest, FirstStartSeedsTheDefaults) {
    SettingsStore Regkey(location_);
    Regkey.OpenKey();
    ASSERT_FALSE(Regkey.ValueExists("Grade"));
    std::vector<std::string> shown;
    SaveDefaultData(location_, TFormatSettings{},
                    [&](const std::string& text) { shown.push_back(text); });
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(Regkey.ValueExists("Grade"));
    EXPECT_EQ(ValueNames(), (std::set<std::string>{"weightoflira", "goldprice", "dolarprice",
                                                   "wofmsqal", "addition", "Grade"}));
    EXPECT_EQ(GetRaw("weightoflira"), (RegValue{REG_SZ, WideZ("7.216")}));
    EXPECT_EQ(GetRaw("goldprice"), (RegValue{REG_SZ, WideZ("52")}));
    EXPECT_EQ(GetRaw("dolarprice"), (RegValue{REG_SZ, WideZ("1250")}));
    EXPECT_EQ(GetRaw("wofmsqal"), (RegValue{REG_SZ, WideZ("5")}));
    EXPECT_EQ(GetRaw("addition"), (RegValue{REG_SZ, WideZ("0.35")}));
    EXPECT_EQ(GetRaw("Grade"), (RegValue{REG_DWORD, {21, 0, 0, 0}}));
}

TEST_F(RegistryStoreTest, MissingGradeSeedsAgainOverOtherTexts) {
    PutRaw("goldprice", REG_SZ, WideZ("70"));
    PutRaw("addition", REG_EXPAND_SZ, WideZ("1"));
    PutRaw("weightoflira", REG_DWORD, {8, 0, 0, 0});
    SaveDefaultData(location_, TFormatSettings{}, [](const std::string&) {});
    EXPECT_EQ(GetRaw("goldprice"), (RegValue{REG_SZ, WideZ("52")}));
    EXPECT_EQ(GetRaw("addition"), (RegValue{REG_SZ, WideZ("0.35")}));
    EXPECT_EQ(GetRaw("weightoflira"), (RegValue{REG_SZ, WideZ("7.216")}));
    EXPECT_EQ(GetRaw("Grade"), (RegValue{REG_DWORD, {21, 0, 0, 0}}));
    DeleteRaw("Grade");
    SettingsStore Regkey(location_);
    Regkey.OpenKey();
    EXPECT_FALSE(Regkey.ValueExists("Grade"));
}

TEST_F(RegistryStoreTest, DefaultsFollowACommaDecimalSeparator) {
    SaveDefaultData(location_, TFormatSettings{",", "."}, [](const std::string&) {});
    SettingsStore Regkey(location_);
    Regkey.OpenKey();
    EXPECT_EQ(Regkey.ReadString("weightoflira"), "7,216");
    EXPECT_EQ(Regkey.ReadString("addition"), "0,35");
    EXPECT_EQ(Regkey.ReadString("goldprice"), "52");
    EXPECT_EQ(Regkey.ReadInteger("Grade"), 21);
}

}  // namespace
}  // namespace myrtavo
