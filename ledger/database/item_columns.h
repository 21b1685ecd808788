// How an item of the holdings is written to and read from the database's rows: the item table's
// and the statement_item table's columns share this order.
#pragma once

#include <vector>

#include "ledger/database/sqlite_query.h"
#include "ledger/holdings.h"

namespace myrtavo {

// Binds an item's description, weight text, weight, unit, grade and worn flag to the parameters
// from `first` on, in that order.
void BindItem(Query& query, const HoldingItem& item, int first);

// The item of the columns id, description, weight_text, weight, unit, grade, worn from `first` on.
HoldingItem ItemAt(Query& query, int first);

// Every item of the item table, by id.
std::vector<HoldingItem> ReadItems(sqlite3* db);

}  // namespace myrtavo
