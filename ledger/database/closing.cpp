/*
 * Ties the settings read at closing to the database. A past day is priced from the stored price
 * history, and then the year is frozen in one database call with the resulting prices, price date
 * and age.
 */
#include "ledger/database/closing.h"

namespace myrtavo {

StatementPrices PricesForStatement(LedgerDatabase& database, const CivilDate& day,
                                   const CivilDate& today, const HoldingsPrices& stored,
                                   const std::string& goldPriceDate) {
    std::optional<PriceRow> latest;
    // Today, or a later day, leaves `latest` empty without querying the price history at all.
    if (JulianDay(day) < JulianDay(today)) latest = database.LatestPriceOn(day);
    return PricesForStatement(latest, day, today, stored, goldPriceDate);
}

Statement CloseStatement(LedgerDatabase& database, const CivilDate& day,
                         const ClosingSettings& closing) {
    const StatementPrices priced =
        PricesForStatement(database, day, closing.today, closing.prices, closing.goldPriceDate);
    return database.CloseStatement(day, priced.prices, closing.goldPriceDate, closing.closedAt,
                                   priced.priceDate, priced.priceAgeDays, closing.hijriAdjust);
}

}  // namespace myrtavo
