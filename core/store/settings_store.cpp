/*
 * Backs SettingsStore with a StoreBackend chosen at build time: the Windows registry on Windows,
 * otherwise a .reg file at the given path or a default one. OpenKey closes any key first, and the
 * destructor closes it too. Reads and writes act on the open key. ReadString gives an empty text
 * for a closed key, a missing value or empty data, while ReadInteger throws in each of those
 * cases. Every write goes through Write, which throws ERegistryException carrying the backend's
 * detail when it has one.
 */
#include "core/store/settings_store.h"

#include <cstdlib>

#include "core/errors.h"
#include "core/store/reg_text.h"
#include "core/store/store_backend.h"

#ifdef _WIN32
#include "core/store/win_registry_backend.h"
#else
#include "core/store/user_folder.h"

#include "core/store/file_store_backend.h"
#endif

namespace myrtavo {
namespace {

[[noreturn]] void Fail(MessageId id, const std::string& name) {
    throw ERegistryException(Message(id, {Name(name)}));
}

}  // namespace

#ifdef _WIN32
std::unique_ptr<StoreBackend> MakeStoreBackend(const StoreLocation& location) {
    return std::make_unique<WinRegistryBackend>(location.wstring());
}
#else
std::filesystem::path DefaultStoreFile() {
    return UserFolder("XDG_CONFIG_HOME", ".config") / "myrtavo" / "settings.reg";
}

std::unique_ptr<StoreBackend> MakeStoreBackend(const StoreLocation& location) {
    // An empty location selects the default settings file.
    return std::make_unique<FileStoreBackend>(location.empty() ? DefaultStoreFile() : location);
}
#endif

SettingsStore::SettingsStore(const StoreLocation& location)
    : SettingsStore(MakeStoreBackend(location)) {}

SettingsStore::SettingsStore(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)) {}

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
    // Empty data counts as absent before the type is checked, so an empty value of any type reads
    // as "".
    if (!value || value->data.empty()) return {};
    if (value->type != kRegSz && value->type != kRegExpandSz)
        Fail(MessageId::InvalidDataType, name);
    return Utf16LeToUtf8(value->data);
}

int32_t SettingsStore::ReadInteger(const std::string& name) {
    if (!backend_->IsOpen()) Fail(MessageId::FailedToGetData, name);
    const std::optional<RegValue> value = backend_->Read(name);
    // Fewer than four bytes are accepted and read as the low bytes: {0x05, 0x00} reads as 5.
    if (!value || value->data.size() > 4) Fail(MessageId::FailedToGetData, name);
    if (value->type != kRegDword) Fail(MessageId::InvalidDataType, name);
    // The cast makes 0xFFFFFFFF read as -1, undoing WriteInteger's cast.
    return static_cast<int32_t>(LittleEndianNumber(value->data));
}

void SettingsStore::WriteString(const std::string& name, const std::string& value) {
    Write(name, StringValue(value));
}

void SettingsStore::WriteInteger(const std::string& name, int32_t value) {
    Write(name, DwordValue(static_cast<uint32_t>(value)));
}

// A write that fails says where and why after the usual text ("Failed to set data for 'Pad':
// /home/u/.config/myrtavo/settings.reg: ..."), so that the one message a user sees is enough.
void SettingsStore::Write(const std::string& name, const RegValue& value) {
    if (!backend_->IsOpen() || !backend_->Write(name, value)) {
        Message reason = backend_->FailureDetail();
        // Without a detail from the backend, the plain failure message names only the value.
        if (reason.English().empty()) Fail(MessageId::FailedToSetData, name);
        throw ERegistryException(
            Message(MessageId::FailedToSetDataBecause, {Name(name), std::move(reason)}));
    }
}

void SettingsStore::HoldState(bool hold) {
    backend_->HoldState(hold);
}

bool SettingsStore::ValueExists(const std::string& name) {
    // An empty value still counts as existing here, although ReadString gives "" for it.
    return backend_->IsOpen() && backend_->Read(name).has_value();
}

std::vector<RegNamedValue> SettingsStore::ReadValues() {
    if (!backend_->IsOpen()) return {};
    return backend_->Values();
}

void SettingsStore::CloseKey() {
    backend_->Close();
}

}  // namespace myrtavo
