// The store's read, type and write rules (tests/support/store_rules.h) in memory and over a real
// .reg file in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/store/file_store_backend.h"
#include "core/store/memory_backend.h"
#include "core/store/reg_file.h"
#include "tests/support/formula_store_fixture.h"
#include "tests/support/store_rules.h"

namespace myrtavo {
namespace {
namespace fs = std::filesystem;

// The settings key's full path, with the HKEY_CURRENT_USER prefix under which FindKey and AddKey
// look it up.
const std::string kSettingsPath = std::string("HKEY_CURRENT_USER\\") + kSettingsKey;

// Keeps the settings in a MemoryRegistry shared with every backend it hands out, so Put and Remove
// act as another program would and Get reads what the store wrote.
class MemorySetup {
  public:
    std::unique_ptr<StoreBackend> Backend() { return std::make_unique<MemoryBackend>(registry_); }
    void Put(const std::string& name, const RegValue& value) {
        registry_->keys.AddKey(kSettingsPath).Set(name, value);
    }
    void Remove(const std::string& name) {
        // Matches names with RegNameEquals rather than ==, and does nothing when the key is
        // absent.
        if (RegKey* key = registry_->keys.FindKey(kSettingsPath))
            std::erase_if(key->values, [&](const auto& v) { return RegNameEquals(v.name, name); });
    }
    std::optional<RegValue> Get(const std::string& name) const {
        return ValueIn(registry_->keys, name);
    }
    std::set<std::string> Names() const { return NamesIn(registry_->keys); }
    void Clear() { registry_->keys = {}; }
    void MakeUnopenable() { registry_->refusing = true; }

    // Shared by both setups; gives nullopt when either the key or the value is missing.
    static std::optional<RegValue> ValueIn(const RegFile& file, const std::string& name) {
        const RegKey* key = file.FindKey(kSettingsPath);
        const RegNamedValue* value = key ? key->Find(name) : nullptr;
        if (!value) return std::nullopt;
        return value->value;
    }
    static std::set<std::string> NamesIn(const RegFile& file) {
        std::set<std::string> names;
        if (const RegKey* key = file.FindKey(kSettingsPath))
            for (const auto& value : key->values) names.insert(value.name);
        return names;
    }

  private:
    std::shared_ptr<MemoryRegistry> registry_ = std::make_shared<MemoryRegistry>();
};

// The store file in a temporary folder; another program's changes are whole files written in
// place.
class FileSetup {
  public:
    // Each backend is made over file_ as it stands at that moment, so one made after
    // MakeUnopenable points below the plain file.
    std::unique_ptr<StoreBackend> Backend() { return std::make_unique<FileStoreBackend>(file_); }
    void Put(const std::string& name, const RegValue& value) {
        RegFile file = Load();
        file.AddKey(kSettingsPath).Set(name, value);
        Save(file);
    }
    void Remove(const std::string& name) {
        RegFile file = Load();
        if (RegKey* key = file.FindKey(kSettingsPath))
            std::erase_if(key->values, [&](const auto& v) { return RegNameEquals(v.name, name); });
        Save(file);
    }
    std::optional<RegValue> Get(const std::string& name) const {
        return MemorySetup::ValueIn(Load(), name);
    }
    std::set<std::string> Names() const { return MemorySetup::NamesIn(Load()); }
    void Clear() { fs::remove(file_); }
    // A folder inside a regular file can be created by nobody, root included.
    void MakeUnopenable() {
        std::ofstream(folder_.folder() / "plain") << "x";
        file_ = folder_.folder() / "plain" / "myrtavo" / "settings.reg";
    }

  private:
    RegFile Load() const {
        // A missing file loads as an empty RegFile, so Get and Names after Clear find nothing and
        // Put starts a new file.
        return fs::exists(file_) ? ParseRegFile(test::FileBytes(file_)) : RegFile{};
    }
    void Save(const RegFile& file) const {
        std::ofstream(file_, std::ios::binary) << SerializeRegFile(file);
    }

    test::StoreFolder folder_;
    // Initialised from folder_, which is declared first and so is constructed before this member.
    fs::path file_ = folder_.file();
};

}  // namespace

namespace test {
// The same typed rules run once over memory and once over a real file.
INSTANTIATE_TYPED_TEST_SUITE_P(Memory, StoreRules, MemorySetup);
INSTANTIATE_TYPED_TEST_SUITE_P(File, StoreRules, FileSetup);
}  // namespace test
}  // namespace myrtavo
