// The price history: the price table.
#include "ledger/database/database.h"

#include "ledger/database/sqlite_query.h"

namespace myrtavo {
namespace {

// The column order here is the index order PriceAt reads, 0 to 7.
const char* const kPriceColumns =
    "SELECT id, time, goldprice, dolarprice, addition, goldprice_text, dolarprice_text, "
    "addition_text FROM price";

PriceRow PriceAt(Query& query) {
    PriceRow row;
    row.id = query.Integer(0);
    row.time = query.Text(1);
    row.goldPrice = query.Real(2);
    row.dinarsPerDollar = query.Real(3);
    row.addition = query.Real(4);
    row.goldPriceText = query.Text(5);
    row.dinarsPerDollarText = query.Text(6);
    row.additionText = query.Text(7);
    return row;
}

// The first moment of a UTC day, and of the day after it, as the price table's times are written:
// a day's rows are those with time >= the first and < the second.
std::string DayStart(const CivilDate& day) {
    // Comparing text against this 20-character form, the length the table's CHECK requires,
    // follows time order for rows written the same way.
    return IsoDate(day) + "T00:00:00Z";
}
std::string NextDayStart(const CivilDate& day) {
    // Goes through the Julian day number so that month and year ends roll over: the last day of a
    // month gives the first of the next.
    return IsoDate(CivilFromJulianDay(JulianDay(day) + 1)) + "T00:00:00Z";
}

}  // namespace

int64_t LedgerDatabase::AddPrice(const PriceRow& row) {
    // One row in, one id out.
    return AddPrices({row}).front();
}

std::vector<int64_t> LedgerDatabase::AddPrices(const std::vector<PriceRow>& rows) {
    return Write([&] {
        std::vector<int64_t> ids;
        ids.reserve(rows.size());
        // One statement serves every row. Reset before each binding rewinds it and clears the
        // previous row's values.
        Query insert(db_,
                     "INSERT INTO price (time, goldprice, dolarprice, addition, goldprice_text, "
                     "dolarprice_text, addition_text) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        for (const PriceRow& row : rows) {
            insert.Reset();
            insert.Bind(1, row.time)
                .Bind(2, row.goldPrice)
                .Bind(3, row.dinarsPerDollar)
                .Bind(4, row.addition)
                .Bind(5, row.goldPriceText)
                .Bind(6, row.dinarsPerDollarText)
                .Bind(7, row.additionText);
            insert.Step();
            // The ids come back in the order of `rows`.
            ids.push_back(sqlite3_last_insert_rowid(db_));
        }
        return ids;
    });
}

bool LedgerDatabase::RemovePrice(int64_t id) {
    return RemovePrices({id}) > 0;
}

int64_t LedgerDatabase::RemovePrices(const std::vector<int64_t>& ids) {
    return RemoveRows("DELETE FROM price WHERE id = ?1", ids);
}

std::vector<PriceRow> LedgerDatabase::Prices(std::optional<CivilDate> from,
                                             std::optional<CivilDate> to) {
    return Read([&] {
        std::vector<PriceRow> rows;
        // Open bounds are times no row reaches, so that one statement serves every span.
        Query query(
            db_, std::string(kPriceColumns) + " WHERE time >= ?1 AND time < ?2 ORDER BY time, id");
        // A given `to` day D is bound as the start of D+1 under a strict <, so every row of D is
        // kept. A given `from` includes its day's first moment.
        query.Bind(1, from ? DayStart(*from) : std::string())
            .Bind(2, to ? NextDayStart(*to) : std::string("\x7F"));
        while (query.Step()) rows.push_back(PriceAt(query));
        return rows;
    });
}

std::optional<PriceRow> LedgerDatabase::LatestPriceOn(const CivilDate& day) {
    // Picks the last row before the end of `day`. A later row of the same day wins, and of two
    // rows at one time the higher id wins.
    return Read([&]() -> std::optional<PriceRow> {
        Query query(db_, std::string(kPriceColumns) +
                             " WHERE time < ?1 ORDER BY time DESC, id DESC LIMIT 1");
        query.Bind(1, NextDayStart(day));
        if (query.Step()) return PriceAt(query);
        // No row falls on or before the day.
        return std::nullopt;
    });
}

}  // namespace myrtavo
