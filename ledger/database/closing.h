// Closing a zakah year with the settings as they were read and the price history of the database.
#pragma once

#include "ledger/database/database.h"
#include "ledger/statement.h"

namespace myrtavo {

// The prices a statement of `day` is closed with (see PricesForStatement in ledger/statement.h):
// the price history is asked only for a day before `today`.
StatementPrices PricesForStatement(LedgerDatabase& database, const CivilDate& day,
                                   const CivilDate& today, const HoldingsPrices& stored,
                                   const std::string& goldPriceDate);

// Closes the zakah year of `day` with what ReadClosingSettings read: a day before its `today` is
// priced from the price history when that has a row on or before the day.
Statement CloseStatement(LedgerDatabase& database, const CivilDate& day,
                         const ClosingSettings& closing);

}  // namespace myrtavo
