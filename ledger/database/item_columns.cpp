/*
 * Maps a HoldingItem to and from SQL positions. BindItem writes six values without the id, while
 * ItemAt reads seven columns starting with the id, so a row read back at `first` has its
 * description at `first + 1`. The unit is stored as UnitName's text, the grade as an integer and
 * worn as 0 or 1.
 */
#include "ledger/database/item_columns.h"

#include <string>

namespace myrtavo {

void BindItem(Query& query, const HoldingItem& item, int first) {
    query.Bind(first, item.description)
        .Bind(first + 1, item.weightText)
        .Bind(first + 2, item.weight)
        .Bind(first + 3, std::string(UnitName(item.unit)))
        .Bind(first + 4, static_cast<int64_t>(item.grade))
        .Bind(first + 5, static_cast<int64_t>(item.worn ? 1 : 0));
}

HoldingItem ItemAt(Query& query, int first) {
    HoldingItem item;
    item.id = query.Integer(first);
    item.description = query.Text(first + 1);
    item.weightText = query.Text(first + 2);
    item.weight = query.Real(first + 3);
    const std::string unit = query.Text(first + 4);
    // Any unit text other than the two names falls back to Gram.
    item.unit = unit == "msqal"  ? WeightUnit::Msqal
                : unit == "lira" ? WeightUnit::Lira
                                 : WeightUnit::Gram;
    item.grade = static_cast<int>(query.Integer(first + 5));
    item.worn = query.Integer(first + 6) != 0;
    return item;
}

std::vector<HoldingItem> ReadItems(sqlite3* db) {
    std::vector<HoldingItem> items;
    Query query(db,
                "SELECT id, description, weight_text, weight, unit, grade, worn FROM item "
                "ORDER BY id");
    while (query.Step()) items.push_back(ItemAt(query, 0));
    return items;
}

}  // namespace myrtavo
