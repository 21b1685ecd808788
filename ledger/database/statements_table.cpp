// The yearly statements: the statement, statement_item and payment tables.
#include "ledger/database/database.h"

#include "core/errors.h"
#include "ledger/database/item_columns.h"

namespace myrtavo {
namespace {

// This is the index order StatementAt reads. price_date and price_age_days come last because the
// third schema step appended them.
const char* const kStatementColumns =
    "SELECT id, day, day_hijri, closed_at, goldprice, addition, wofmsqal, weightoflira, "
    "dolarprice, grade, nisab_grams, worn_jewellery, gold_price_date, pure, value_usd, "
    "value_iqd, due, zakah_g, zakah_msqal, zakah_usd, zakah_iqd, price_date, price_age_days "
    "FROM statement";

Statement StatementAt(Query& query) {
    Statement s;
    s.id = query.Integer(0);
    s.day = query.Text(1);
    s.dayHijri = query.Text(2);
    s.closedAt = query.Text(3);
    s.prices.goldPrice = query.Real(4);
    s.prices.addition = query.Real(5);
    s.prices.gramsPerMsqal = query.Real(6);
    s.prices.gramsPerLira = query.Real(7);
    s.prices.dinarsPerDollar = query.Real(8);
    s.prices.grade = static_cast<int>(query.Integer(9));
    s.prices.nisabGrams = query.Real(10);
    // Any text but 'exempt' reads as Counted.
    s.prices.wornJewellery =
        query.Text(11) == "exempt" ? WornJewellery::Exempt : WornJewellery::Counted;
    s.goldPriceDate = query.Text(12);
    s.total.pure = query.Real(13);
    s.total.valueUsd = query.Real(14);
    s.total.valueIqd = query.Real(15);
    // The nisab has no column of its own in the total; it is taken from the nisab grams of the
    // statement's prices.
    s.total.nisab = s.prices.nisabGrams;
    s.total.due = query.Integer(16) != 0;
    s.total.zakahGrams = query.Real(17);
    s.total.zakahMsqal = query.Real(18);
    s.total.zakahUsd = query.Real(19);
    s.total.zakahIqd = query.Real(20);
    s.priceDate = query.Text(21);
    // price_age_days may be NULL, as it is on rows from before the column was added. In that case
    // priceAgeDays is left at its default.
    if (!query.IsNull(22)) s.priceAgeDays = query.Integer(22);
    return s;
}

}  // namespace

// Freezes the current holdings into a new statement inside one Write. The items are read and
// totaled, then written as the statement row. Each item is then copied into statement_item along
// with whether it counted. The schema's triggers reject any later update or delete of these rows,
// so every value must be right when inserted here.
Statement LedgerDatabase::CloseStatement(const CivilDate& day, const HoldingsPrices& prices,
                                         const std::string& goldPriceDate,
                                         const std::string& closedAt, const std::string& priceDate,
                                         std::optional<int64_t> priceAgeDays, int hijriAdjust) {
    return Write([&] {
        Statement statement;
        statement.day = IsoDate(day);
        statement.dayHijri = HijriNumbers(HijriOfDay(day, hijriAdjust));
        statement.closedAt = closedAt;
        statement.prices = prices;
        statement.goldPriceDate = goldPriceDate;
        statement.priceDate = priceDate;
        statement.priceAgeDays = priceAgeDays;
        // The items are read inside the same Write as the inserts, so the total and the kept items
        // come from one list.
        const std::vector<HoldingItem> items = ReadItems(db_);
        statement.total = TotalOf(items, prices);
        Query insert(db_,
                     "INSERT INTO statement (day, day_hijri, closed_at, goldprice, addition, "
                     "wofmsqal, weightoflira, dolarprice, grade, nisab_grams, worn_jewellery, "
                     "gold_price_date, pure, value_usd, value_iqd, due, zakah_g, zakah_msqal, "
                     "zakah_usd, zakah_iqd, price_date, price_age_days) VALUES (?1, ?2, ?3, ?4, "
                     "?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, "
                     "?21, ?22)");
        const HoldingsTotal& t = statement.total;
        insert.Bind(1, statement.day)
            .Bind(2, statement.dayHijri)
            .Bind(3, closedAt)
            .Bind(4, prices.goldPrice)
            .Bind(5, prices.addition)
            .Bind(6, prices.gramsPerMsqal)
            .Bind(7, prices.gramsPerLira)
            .Bind(8, prices.dinarsPerDollar)
            .Bind(9, static_cast<int64_t>(prices.grade))
            .Bind(10, prices.nisabGrams)
            .Bind(11,
                  std::string(prices.wornJewellery == WornJewellery::Exempt ? "exempt" : "counted"))
            .Bind(12, goldPriceDate)
            .Bind(13, t.pure)
            .Bind(14, t.valueUsd)
            .Bind(15, t.valueIqd)
            .Bind(16, static_cast<int64_t>(t.due ? 1 : 0))
            .Bind(17, t.zakahGrams)
            .Bind(18, t.zakahMsqal)
            .Bind(19, t.zakahUsd)
            .Bind(20, t.zakahIqd)
            .Bind(21, priceDate);
        // A missing age is stored as NULL, which StatementAt reads back by leaving priceAgeDays
        // untouched.
        if (priceAgeDays)
            insert.Bind(22, *priceAgeDays);
        else
            insert.BindNull(22);
        insert.Step();
        // The id is read right after the statement insert, because each statement_item insert
        // below changes the last rowid.
        statement.id = sqlite3_last_insert_rowid(db_);
        for (const HoldingItem& item : items) {
            // Whether the item counts under these prices is kept beside its copy.
            const bool counted = Counts(item, prices);
            Query kept(db_,
                       "INSERT INTO statement_item (statement_id, item_id, description, "
                       "weight_text, weight, unit, grade, worn, counted) VALUES (?1, ?2, ?3, ?4, "
                       "?5, ?6, ?7, ?8, ?9)");
            kept.Bind(1, statement.id).Bind(2, item.id);
            // BindItem fills ?3 to ?8 with the item's six values, leaving ?9 for counted.
            BindItem(kept, item, 3);
            kept.Bind(9, static_cast<int64_t>(counted ? 1 : 0));
            kept.Step();
            // The returned statement carries its items. Its payments list stays empty, because a
            // new statement has none.
            statement.items.push_back({item, counted});
        }
        return statement;
    });
}

std::vector<Statement> LedgerDatabase::Statements() {
    // Reads statement rows only; items and payments stay empty here, and FindStatement fills them
    // for one statement.
    return Read([&] {
        std::vector<Statement> statements;
        Query query(db_, std::string(kStatementColumns) + " ORDER BY id");
        while (query.Step()) statements.push_back(StatementAt(query));
        return statements;
    });
}

std::optional<Statement> LedgerDatabase::FindStatement(int64_t id) {
    return Read([&]() -> std::optional<Statement> {
        Query query(db_, std::string(kStatementColumns) + " WHERE id = ?1");
        query.Bind(1, id);
        // An unknown id gives nullopt before the other two queries run.
        if (!query.Step()) return std::nullopt;
        Statement statement = StatementAt(query);
        Query items(db_,
                    "SELECT item_id, description, weight_text, weight, unit, grade, worn, "
                    "counted FROM statement_item WHERE statement_id = ?1 ORDER BY item_id");
        // In the loop below, ItemAt at 0 takes item_id as the item's id and reads columns 1 to 6;
        // column 7 is the counted flag.
        items.Bind(1, id);
        while (items.Step()) statement.items.push_back({ItemAt(items, 0), items.Integer(7) != 0});
        Query payments(db_,
                       "SELECT id, amount_text, amount, currency, paid_on, note FROM payment "
                       "WHERE statement_id = ?1 ORDER BY id");
        payments.Bind(1, id);
        // Payments come in id order, with fields in the SELECT's column order.
        while (payments.Step())
            statement.payments.push_back({payments.Integer(0), payments.Text(1), payments.Real(2),
                                          payments.Text(3), payments.Text(4), payments.Text(5)});
        return statement;
    });
}

// The check and the insert share one Write, and the error is thrown only after Write has returned.
int64_t LedgerDatabase::AddPayment(int64_t statementId, const Payment& payment) {
    // The id of the payment, nullopt when there is no such statement.
    const std::optional<int64_t> id = Write([&]() -> std::optional<int64_t> {
        Query exists(db_, "SELECT 1 FROM statement WHERE id = ?1");
        exists.Bind(1, statementId);
        // Selecting the row is the existence check. If there is no row, the Write callback ends
        // before any insert.
        if (!exists.Step()) return std::nullopt;
        Query insert(db_,
                     "INSERT INTO payment (statement_id, amount_text, amount, currency, paid_on, "
                     "note) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        insert.Bind(1, statementId)
            .Bind(2, payment.amountText)
            .Bind(3, payment.amount)
            .Bind(4, payment.currency)
            .Bind(5, payment.paidOn)
            .Bind(6, payment.note);
        insert.Step();
        return sqlite3_last_insert_rowid(db_);
    });
    // A missing statement becomes EInvalidStatement, carrying the id it was asked for.
    if (!id) throw EInvalidStatement(Message(MessageId::NoSuchStatement, {Figure(statementId)}));
    return *id;
}

}  // namespace myrtavo
