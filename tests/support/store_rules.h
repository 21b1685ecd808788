// The store's read, type and write rules, written once and run against every backend: memory,
// the .reg file, the Windows registry. A backend's test defines a setup and instantiates the
// suite:  INSTANTIATE_TYPED_TEST_SUITE_P(File, StoreRules, FileSetup);
// A setup has a default constructor (a fresh, empty scratch store) and
//   std::unique_ptr<StoreBackend> Backend()      a new backend over the scratch store
//   void Put(name, const RegValue&)              a value of the settings key, as another
//                                                program writes it (creating the key)
//   void Remove(name)                            deletes a value of the settings key
//   std::optional<RegValue> Get(name)            a value of the settings key as stored
//   std::set<std::string> Names()                the settings key's value names, as spelled
//   void Clear()                                 no settings key at all
//   void MakeUnopenable()                        the settings key can be neither opened nor made
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/store/reg_value.h"
#include "core/store/settings_store.h"
#include "tests/support/outcome.h"

namespace myrtavo::test {

template <typename StoreSetup>
class StoreRules : public ::testing::Test {
  protected:
    // Each call makes a new SettingsStore over a new backend of the same scratch store, so two
    // stores made in one test share the stored values.
    SettingsStore Store() { return SettingsStore(setup.Backend()); }
    // The lambda captures this, so the factory must not outlive the fixture; each call gives
    // SaveDefaultDataWith a new backend over the same scratch store.
    StoreFactory Factory() {
        return [this] { return setup.Backend(); };
    }
    // The read goes through Outcome so that it compares as one string, either the number or a
    // "fails: " text, as the expectations in this suite are written; std::to_string keeps the
    // sign, so a negative DWORD compares as "-2".
    std::string ReadInteger(SettingsStore& store, const std::string& name) {
        return Outcome([&] { return std::to_string(store.ReadInteger(name)); });
    }
    std::string WriteString(SettingsStore& store, const std::string& name,
                            const std::string& text) {
        // Returns "written" on success so that a write's outcome is one string, just like a
        // read's.
        return Outcome([&] {
            store.WriteString(name, text);
            return std::string("written");
        });
    }
    std::string WriteInteger(SettingsStore& store, const std::string& name, int32_t number) {
        return Outcome([&] {
            store.WriteInteger(name, number);
            return std::string("written");
        });
    }

    // A store without an open key reads nothing and refuses every write.
    void ExpectNoKey(SettingsStore& store) {
        // ReadString is called without Outcome here, so it must return "" and not fail when there
        // is no key, while ReadInteger must fail.
        EXPECT_EQ(store.ReadString("goldprice"), "");
        EXPECT_FALSE(store.ValueExists("Grade"));
        EXPECT_EQ(ReadInteger(store, "Grade"), "fails: Failed to get data for 'Grade'");
        // (A file store goes on to say which file and why.)
        EXPECT_THAT(WriteString(store, "goldprice", "1"),
                    ::testing::StartsWith("fails: Failed to set data for 'goldprice'"));
        EXPECT_THAT(WriteInteger(store, "Grade", 1),
                    ::testing::StartsWith("fails: Failed to set data for 'Grade'"));
    }

    // GoogleTest builds a new fixture for each test, so each test gets a fresh, empty scratch
    // store that every backend from Store() and Factory() works on.
    StoreSetup setup;
};

TYPED_TEST_SUITE_P(StoreRules);

// Each row puts one value under one spelling and then reads it, under that spelling or another,
// both as text and as integer. The expected texts separate two failures, "Invalid data type" and
// "Failed to get data", by the value's type and size. For example, "dword without data" reads as
// "" and as 0, and "negative dword" reads 0xfffffffe back as -2.
TYPED_TEST_P(StoreRules, ReadRulesFollowTheValuesTypeAndSize) {
    // stored and name differ only in the "missing value" and "name without regard to case" rows.
    const struct {
        const char* behaviour;
        const char* stored;  // name as written
        RegValue value;
        const char* name;  // name as read
        const char* readString;
        const char* readInteger;
    } rows[] = {
        {"dword", "Grade", DwordValue(21), "Grade", "fails: Invalid data type for 'Grade'", "21"},
        {"negative dword", "Grade", DwordValue(0xfffffffe), "Grade",
         "fails: Invalid data type for 'Grade'", "-2"},
        {"text of two characters", "Grade", StringValue("21"), "Grade", "21",
         "fails: Failed to get data for 'Grade'"},
        {"text of one character", "Grade", StringValue("2"), "Grade", "2",
         "fails: Invalid data type for 'Grade'"},
        {"empty text", "Grade", StringValue(""), "Grade", "",
         "fails: Invalid data type for 'Grade'"},
        {"expandable text unexpanded",
         "goldprice",
         {kRegExpandSz, StringValue("%HOME%").data},
         "goldprice",
         "%HOME%",
         "fails: Failed to get data for 'goldprice'"},
        {"text without data",
         "goldprice",
         {kRegSz, {}},
         "goldprice",
         "",
         "fails: Invalid data type for 'goldprice'"},
        {"dword without data", "goldprice", {kRegDword, {}}, "goldprice", "", "0"},
        {"binary without data",
         "goldprice",
         {kRegBinary, {}},
         "goldprice",
         "",
         "fails: Invalid data type for 'goldprice'"},
        {"nothing without data",
         "goldprice",
         {kRegNone, {}},
         "goldprice",
         "",
         "fails: Invalid data type for 'goldprice'"},
        {"text up to its inner NUL",
         "goldprice",
         {kRegSz, {0x35, 0, 0, 0, 0x32, 0, 0, 0}},
         "goldprice",
         "5",
         "fails: Failed to get data for 'goldprice'"},
        {"binary with data",
         "goldprice",
         {kRegBinary, {1, 2}},
         "goldprice",
         "fails: Invalid data type for 'goldprice'",
         "fails: Invalid data type for 'goldprice'"},
        {"multiple texts",
         "goldprice",
         {kRegMultiSz, {0x61, 0, 0, 0, 0, 0}},
         "goldprice",
         "fails: Invalid data type for 'goldprice'",
         "fails: Failed to get data for 'goldprice'"},
        {"qword",
         "Grade",
         {kRegQword, {0x15, 0, 0, 0, 0, 0, 0, 0}},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "fails: Failed to get data for 'Grade'"},
        {"dword of eight bytes",
         "Grade",
         {kRegDword, {0x15, 0, 0, 0, 0, 0, 0, 0}},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "fails: Failed to get data for 'Grade'"},
        {"dword of two bytes",
         "Grade",
         {kRegDword, {0x15, 0x01}},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "277"},
        {"big-endian dword",
         "Grade",
         {kRegDwordBigEndian, {0, 0, 0, 0x15}},
         "Grade",
         "fails: Invalid data type for 'Grade'",
         "fails: Invalid data type for 'Grade'"},
        {"missing value", "other", StringValue("1"), "Grade", "",
         "fails: Failed to get data for 'Grade'"},
        {"name without regard to case", "GRADE", DwordValue(18), "grade",
         "fails: Invalid data type for 'grade'", "18"},
        {"non-ASCII text",
         "goldprice",
         {kRegSz, {0x65, 0x06, 0x62, 0x06, 0, 0}},
         "goldprice",
         "\xD9\xA5\xD9\xA2",
         "fails: Failed to get data for 'goldprice'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        // Without Clear, a value from an earlier row would still be there; the "missing value" row
        // stores "other" and reads "Grade", and it would then find the earlier rows' Grade.
        this->setup.Clear();
        this->setup.Put(row.stored, row.value);
        // A new store is opened after the value is put, so each row also checks reading a value
        // that was there before OpenKey.
        SettingsStore store = this->Store();
        store.OpenKey();
        // Unlike in ExpectNoKey, ReadString goes through Outcome here, because some rows expect it
        // to fail.
        EXPECT_EQ(Outcome([&] { return store.ReadString(row.name); }), row.readString);
        EXPECT_EQ(this->ReadInteger(store, row.name), row.readInteger);
    }
}

// OpenKey on a fresh scratch store must succeed and leave an empty key. Values put afterwards are
// seen at once, and ValueExists matches "grade" to "Grade" and counts a REG_NONE value without
// data.
TYPED_TEST_P(StoreRules, OpeningGivesAnEmptyKeyAndValueExistsForAnyTypeAndSize) {
    SettingsStore store = this->Store();
    EXPECT_TRUE(store.OpenKey());
    EXPECT_TRUE(this->setup.Names().empty());
    this->setup.Put("none", {kRegNone, {}});
    this->setup.Put("Grade", StringValue("21"));
    EXPECT_TRUE(store.ValueExists("none"));
    EXPECT_TRUE(store.ValueExists("grade"));
    EXPECT_FALSE(store.ValueExists("goldprice"));
}

// Values are written through the store, then checked in their stored form through setup.Get. Texts
// are kRegSz with a zero byte after each character and a closing pair of zero bytes, as goldprice
// and empty show; integers are a four-byte kRegDword.
TYPED_TEST_P(StoreRules, WritesStoreRegistryTypesAndReadBack) {
    SettingsStore store = this->Store();
    store.OpenKey();
    store.WriteString("goldprice", "61,5 \"x\"\\");
    store.WriteString("empty", "");
    store.WriteString("dolarprice", "\xD9\xA1\xD9\xA2");  // Arabic-Indic 12
    // The -7 is replaced by the next write to the same value, so only 24 is read back and stored.
    store.WriteInteger("Grade", -7);
    store.WriteInteger("GRADE", 24);  // the same value, first spelling kept
    EXPECT_EQ(store.ReadString("goldprice"), "61,5 \"x\"\\");
    EXPECT_EQ(store.ReadString("dolarprice"), "\xD9\xA1\xD9\xA2");
    EXPECT_EQ(store.ReadInteger("Grade"), 24);

    const std::vector<uint8_t> goldprice = {'6', 0, '1', 0, ',', 0, '5',  0, ' ', 0,
                                            '"', 0, 'x', 0, '"', 0, '\\', 0, 0,   0};
    EXPECT_EQ(this->setup.Get("goldprice"), (RegValue{kRegSz, goldprice}));
    EXPECT_EQ(this->setup.Get("empty"), (RegValue{kRegSz, {0, 0}}));
    EXPECT_EQ(this->setup.Get("dolarprice"), (RegValue{kRegSz, {0x61, 0x06, 0x62, 0x06, 0, 0}}));
    EXPECT_EQ(this->setup.Get("Grade"), (RegValue{kRegDword, {24, 0, 0, 0}}));
    // Exactly four names, with Grade spelled as first written, so the write to GRADE did not add a
    // second value.
    EXPECT_EQ(this->setup.Names(),
              (std::set<std::string>{"goldprice", "empty", "dolarprice", "Grade"}));
}

// Neither store keeps its own copy of the values. A write through one store, or a Put by the
// setup, is read by the other without reopening it.
TYPED_TEST_P(StoreRules, TwoOpenStoresSeeEachOthersWritesAtOnce) {
    SettingsStore first = this->Store();
    SettingsStore second = this->Store();
    first.OpenKey();
    second.OpenKey();
    EXPECT_FALSE(first.ValueExists("Grade"));
    second.WriteInteger("Grade", 18);
    EXPECT_EQ(first.ReadInteger("Grade"), 18);
    this->setup.Put("Grade", DwordValue(21));  // a change by another program
    EXPECT_EQ(second.ReadInteger("Grade"), 21);
    first.WriteString("goldprice", "60");
    // Closing and reopening must keep the value the first store wrote in the meantime.
    second.CloseKey();
    second.OpenKey();
    EXPECT_EQ(second.ReadString("goldprice"), "60");
}

// With a key that can be neither opened nor made, OpenKey reports false and the store acts as if
// there were no key. SaveDefaultDataWith must show exactly one message, about 'weightoflira', and
// store nothing.
TYPED_TEST_P(StoreRules, KeyThatCannotBeOpenedReadsNothingAndRefusesWrites) {
    this->setup.MakeUnopenable();
    SettingsStore store = this->Store();
    EXPECT_FALSE(store.OpenKey());
    this->ExpectNoKey(store);
    std::vector<std::string> shown;
    // The callback collects each message's English text instead of showing it, so the test can
    // count the messages and match them.
    SaveDefaultDataWith(this->Factory(),
                        [&](const Message& text) { shown.push_back(text.English()); });
    EXPECT_THAT(shown, ::testing::ElementsAre(
                           ::testing::StartsWith("Failed to set data for 'weightoflira'")));
    EXPECT_TRUE(this->setup.Names().empty());
}

// Closing the key makes reads and writes act as if there were no key, but the values already
// stored stay as they were.
TYPED_TEST_P(StoreRules, ClosedKeyReadsNothingAndRefusesWrites) {
    this->setup.Put("goldprice", StringValue("52"));
    this->setup.Put("Grade", DwordValue(21));
    SettingsStore store = this->Store();
    store.OpenKey();
    store.CloseKey();
    this->ExpectNoKey(store);
    EXPECT_EQ(this->setup.Get("goldprice"), StringValue("52"));
    EXPECT_EQ(this->setup.Get("Grade"), DwordValue(21));
}

// With no Grade value, SaveDefaultDataWith writes the six defaults without showing any message.
// The store opened before the seeding sees Grade at once. The five texts are kRegSz, and Grade is
// a kRegDword of 21.
TYPED_TEST_P(StoreRules, FirstStartSeedsTheDefaults) {
    SettingsStore store = this->Store();
    store.OpenKey();
    ASSERT_FALSE(store.ValueExists("Grade"));
    std::vector<std::string> shown;
    SaveDefaultDataWith(this->Factory(),
                        [&](const Message& text) { shown.push_back(text.English()); });
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(store.ValueExists("Grade"));
    EXPECT_EQ(this->setup.Names(), (std::set<std::string>{"weightoflira", "goldprice", "dolarprice",
                                                          "wofmsqal", "addition", "Grade"}));
    EXPECT_EQ(this->setup.Get("weightoflira"), StringValue("7.216"));
    EXPECT_EQ(this->setup.Get("goldprice"), StringValue("52"));
    EXPECT_EQ(this->setup.Get("dolarprice"), StringValue("1250"));
    EXPECT_EQ(this->setup.Get("wofmsqal"), StringValue("5"));
    EXPECT_EQ(this->setup.Get("addition"), StringValue("0.35"));
    EXPECT_EQ(this->setup.Get("Grade"), (RegValue{kRegDword, {21, 0, 0, 0}}));
}

// Other values stored beforehand do not stop the seeding when Grade is missing. Each default is
// written over them whatever their type, an expandable text or a DWORD.
TYPED_TEST_P(StoreRules, MissingGradeSeedsAgainOverOtherTexts) {
    this->setup.Put("goldprice", StringValue("70"));
    this->setup.Put("addition", {kRegExpandSz, StringValue("1").data});
    this->setup.Put("weightoflira", DwordValue(8));
    SaveDefaultDataWith(this->Factory(), [](const Message&) {});
    EXPECT_EQ(this->setup.Get("goldprice"), StringValue("52"));
    EXPECT_EQ(this->setup.Get("addition"), StringValue("0.35"));
    EXPECT_EQ(this->setup.Get("weightoflira"), StringValue("7.216"));
    EXPECT_EQ(this->setup.Get("Grade"), DwordValue(21));
    // Once Grade is removed, a store opened afterwards must report it missing, which is the state
    // this test's name says leads to seeding again.
    this->setup.Remove("Grade");
    SettingsStore store = this->Store();
    store.OpenKey();
    EXPECT_FALSE(store.ValueExists("Grade"));
}

// The seeded texts read back with "." as the decimal separator and no grouping, and Grade reads
// back as the integer 21.
TYPED_TEST_P(StoreRules, DefaultsKeepAPointAndNoGrouping) {
    SaveDefaultDataWith(this->Factory(), [](const Message&) {});
    SettingsStore store = this->Store();
    store.OpenKey();
    EXPECT_EQ(store.ReadString("weightoflira"), "7.216");
    EXPECT_EQ(store.ReadString("addition"), "0.35");
    EXPECT_EQ(store.ReadString("goldprice"), "52");
    EXPECT_EQ(store.ReadInteger("Grade"), 21);
}

// Each TYPED_TEST_P above is listed here. A backend's test then instantiates the suite with its
// setup, as described at the top of this header.
REGISTER_TYPED_TEST_SUITE_P(StoreRules, ReadRulesFollowTheValuesTypeAndSize,
                            OpeningGivesAnEmptyKeyAndValueExistsForAnyTypeAndSize,
                            WritesStoreRegistryTypesAndReadBack,
                            TwoOpenStoresSeeEachOthersWritesAtOnce,
                            KeyThatCannotBeOpenedReadsNothingAndRefusesWrites,
                            ClosedKeyReadsNothingAndRefusesWrites, FirstStartSeedsTheDefaults,
                            MissingGradeSeedsAgainOverOtherTexts, DefaultsKeepAPointAndNoGrouping);

}  // namespace myrtavo::test
