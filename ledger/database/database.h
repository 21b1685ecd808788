// The user's database of lists (the holdings), one SQLite file per user. The settings stay in
// the settings store; this file holds what grows.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "ledger/database/schema.h"
#include "ledger/holdings.h"
#include "ledger/price_history.h"
#include "ledger/statement.h"

struct sqlite3;

namespace myrtavo {

// $XDG_DATA_HOME/myrtavo/myrtavo.db (an unset, empty or relative XDG_DATA_HOME is ignored: then
// ~/.local/share/myrtavo/myrtavo.db); on Windows %LOCALAPPDATA%\Myrtavo\myrtavo.db, in the
// user's local application data folder.
std::filesystem::path DefaultDatabaseFile();

// One connection to the database, open while the object lives. Every failure is an
// EDatabaseError whose message names the file; the SQLite reason goes into its detail.
class LedgerDatabase {
  public:
    // Opens `file` (empty: DefaultDatabaseFile()), creating it and its folder when absent, and
    // brings its schema up to kLedgerSchemaVersion in one transaction. A file that is not an
    // SQLite database, fails PRAGMA quick_check or is of a newer schema is refused before
    // anything is written to it.
    explicit LedgerDatabase(const std::filesystem::path& file = {});
    ~LedgerDatabase();
    LedgerDatabase(const LedgerDatabase&) = delete;
    LedgerDatabase& operator=(const LedgerDatabase&) = delete;

    const std::filesystem::path& File() const { return file_; }
    int SchemaVersion();
    // PRAGMA integrity_check: "ok", or its findings one per line.
    std::string IntegrityCheck();

    // Stores an item made by MakeHoldingItem and returns its id.
    int64_t AddItem(const HoldingItem& item);
    // Stores several in one transaction (all or none) and returns their ids in order.
    std::vector<int64_t> AddItems(const std::vector<HoldingItem>& items);
    // Every item, by id.
    std::vector<HoldingItem> Items();
    // Removes the item; false when there is none with that id.
    bool RemoveItem(int64_t id);
    // Removes the items of these ids in one transaction (all or none) and returns how many there
    // were; ids without an item are passed over.
    int64_t RemoveItems(const std::vector<int64_t>& ids);
    // Replaces the stored item of `item.id` with `item` (made by MakeHoldingItem), keeping its
    // id; false, and nothing changed, when there is none with that id.
    bool UpdateItem(const HoldingItem& item);

    // Closes a zakah year: in one transaction, freezes `day` (and its Hijri date, shifted by
    // `hijriAdjust` days as HijriOfDay shifts it), every item as
    // it is now, `prices`, the total worked out with them and the stored GoldPriceDate text;
    // returns the statement as stored. Nothing changes a statement afterwards but its payments.
    // `priceDate` is the day of the gold price used ("YYYY-MM-DD", "" when unknown) and
    // `priceAgeDays` its age on `day`. (CloseStatement in ledger/database/closing.h closes one
    // with the settings as read and the price history.)
    Statement CloseStatement(const CivilDate& day, const HoldingsPrices& prices,
                             const std::string& goldPriceDate, const std::string& closedAt,
                             const std::string& priceDate = {},
                             std::optional<int64_t> priceAgeDays = std::nullopt,
                             int hijriAdjust = 0);
    // Every statement by id, without its items and payments.
    std::vector<Statement> Statements();
    // One statement whole; nullopt when there is none with that id.
    std::optional<Statement> FindStatement(int64_t id);
    // Records a payment made by MakePayment on a statement and returns its id; EInvalidStatement
    // when there is no such statement.
    int64_t AddPayment(int64_t statementId, const Payment& payment);

    // The price history (ledger/price_history.h; its files: ledger/database/price_files.h).
    // Stores a row made by MakePriceRow and returns its id.
    int64_t AddPrice(const PriceRow& row);
    // Stores several in one transaction (all or none) and returns their ids in order.
    std::vector<int64_t> AddPrices(const std::vector<PriceRow>& rows);
    // Removes the row; false when there is none with that id.
    bool RemovePrice(int64_t id);
    // Removes the rows of these ids in one transaction (all or none) and returns how many there
    // were; ids without a row are passed over.
    int64_t RemovePrices(const std::vector<int64_t>& ids);
    // The rows of the UTC days from `from` to `to`, both included (none: no bound), in time
    // order (rows of the same time by id).
    std::vector<PriceRow> Prices(std::optional<CivilDate> from = std::nullopt,
                                 std::optional<CivilDate> to = std::nullopt);
    // The latest row of `day` (UTC) or of a day before it; nullopt when there is none.
    std::optional<PriceRow> LatestPriceOn(const CivilDate& day);

  private:
    void Open();
    void Upgrade();
    // Runs `body` in a write transaction (BEGIN IMMEDIATE ... COMMIT) and returns what it
    // returned. While another connection writes, SQLite waits up to its busy timeout; when that
    // runs out the whole transaction, `body` with it, is run again, a few times, before the
    // failure (EDatabaseError) is reported. Only the value of the attempt that commits is
    // returned, so `body` keeps its results in what it returns, not in the caller's variables.
    template <typename Body>
    std::invoke_result_t<Body&> Write(Body&& body) {
        using Result = std::invoke_result_t<Body&>;
        if constexpr (std::is_void_v<Result>) {
            RunWrite(body);
        } else {
            std::optional<Result> result;
            RunWrite([&] { result.emplace(body()); });
            return std::move(*result);
        }
    }
    void RunWrite(const std::function<void()>& body);
    // Runs a read and returns its result; a lock held too long by another connection is an
    // EDatabaseError "locked", any other failure of SQLite one "cannot be read".
    template <typename Body>
    std::invoke_result_t<Body&> Read(Body&& body) {
        try {
            return body();
        } catch (...) {
            ReadFailed(std::current_exception());
        }
    }
    [[noreturn]] void ReadFailed(std::exception_ptr failure);
    // Runs `deleteById` (one statement, the id bound as ?1) for each id in one write; returns how
    // many rows went.
    int64_t RemoveRows(const char* deleteById, const std::vector<int64_t>& ids);
    [[noreturn]] void Fail(MessageId id);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
};

}  // namespace myrtavo
