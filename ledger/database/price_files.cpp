/*
 * Connects price CSV files and the saved settings to the price table. A file is read whole and
 * parsed before anything is written, so a parse that throws never reaches AddPrices. Exported text
 * goes through an atomic write, and a current price row is stored and given its new id.
 */
#include "ledger/database/price_files.h"

#include <fstream>
#include <iterator>

#include "core/errors.h"
#include "core/store/atomic_file.h"

namespace myrtavo {

std::size_t ImportPriceCsvFile(LedgerDatabase& database, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The iterators read the buffer and leave the stream's state alone, so a stream that failed
    // without reaching the end is one that never opened.
    if (!in && !in.eof())
        throw EFOpenError(Message(MessageId::PriceFileCannotOpen, {Message(file.string())}));
    const std::vector<PriceRow> rows = ParsePriceCsv(bytes);
    database.AddPrices(rows);
    return rows.size();
}

void ExportPriceCsvFile(LedgerDatabase& database, const std::filesystem::path& file) {
    const std::string failure = WriteFileAtomically(file, PriceCsv(database.Prices()));
    if (!failure.empty())
        throw EFCreateError(
            Message(MessageId::FileCannotCreate, {Message(file.string()), Message(failure)}));
}

std::optional<PriceRow> RecordCurrentPrices(LedgerDatabase& database, const StoreLocation& location,
                                            const TFormatSettings& settings, std::time_t now) {
    std::optional<PriceRow> row = CurrentPriceRow(location, settings, now);
    if (row) row->id = database.AddPrice(*row);
    return row;
}

}  // namespace myrtavo
