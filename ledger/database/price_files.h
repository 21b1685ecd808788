// The price history and files: a CSV file of prices read into the database or written from it,
// and the saved settings' prices recorded in it.
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>

#include "ledger/database/database.h"
#include "ledger/price_history.h"

namespace myrtavo {

// Reads the file whole and adds every row in one transaction (all or none); returns how many.
// An unreadable file is an EFOpenError naming it, a bad line an EInvalidPrice (ParsePriceCsv).
std::size_t ImportPriceCsvFile(LedgerDatabase& database, const std::filesystem::path& file);

// Writes every row of the database, in time order, through a temporary file renamed over `file`
// (WriteFileAtomically); a failure is an EFCreateError naming the file, and leaves it as it was.
void ExportPriceCsvFile(LedgerDatabase& database, const std::filesystem::path& file);

// Records CurrentPriceRow (ledger/price_history.h) in the database: called after the settings
// are saved. Returns the row as stored, or nullopt (nothing written) when there is no whole price
// to record. Failures of the store pass on; failures of the database are EDatabaseError.
std::optional<PriceRow> RecordCurrentPrices(LedgerDatabase& database, const StoreLocation& location,
                                            const TFormatSettings& settings, std::time_t now);

}  // namespace myrtavo
