// The holdings: the item table.
#include "ledger/database/database.h"
#include "ledger/database/item_columns.h"

namespace myrtavo {

int64_t LedgerDatabase::AddItem(const HoldingItem& item) {
    // AddItems on a one-item list returns one id, so front() is that item's new id.
    return AddItems({item}).front();
}

std::vector<int64_t> LedgerDatabase::AddItems(const std::vector<HoldingItem>& items) {
    return Write([&] {
        std::vector<int64_t> ids;
        for (const HoldingItem& item : items) {
            // Each item prepares its own insert, and its id is read right after its Step, before
            // the next insert changes the last rowid.
            Query insert(db_,
                         "INSERT INTO item (description, weight_text, weight, unit, grade, worn) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
            BindItem(insert, item, 1);
            insert.Step();
            ids.push_back(sqlite3_last_insert_rowid(db_));
        }
        return ids;
    });
}

std::vector<HoldingItem> LedgerDatabase::Items() {
    return Read([&] { return ReadItems(db_); });
}

bool LedgerDatabase::RemoveItem(int64_t id) {
    // True when RemoveItems reports a removed row.
    return RemoveItems({id}) > 0;
}

int64_t LedgerDatabase::RemoveItems(const std::vector<int64_t>& ids) {
    return RemoveRows("DELETE FROM item WHERE id = ?1", ids);
}

bool LedgerDatabase::UpdateItem(const HoldingItem& item) {
    return Write([&] {
        Query update(db_,
                     "UPDATE item SET description = ?2, weight_text = ?3, weight = ?4, unit = ?5, "
                     "grade = ?6, worn = ?7 WHERE id = ?1");
        update.Bind(1, item.id);
        // The id goes to ?1, so BindItem starts at 2 and fills ?2 to ?7 in the SET clause's order.
        BindItem(update, item, 2);
        update.Step();
        // False when no row has the id, because the UPDATE then changes nothing.
        return sqlite3_changes(db_) > 0;
    });
}

}  // namespace myrtavo
