/*
 * Builds a zakah statement's closing data and its CSV output. ReadClosingSettings collects the
 * stored prices, when the gold price last changed, the closing time in UTC, today's local date and
 * the Hijri adjustment. MakePayment checks a payment's four texts before they become a Payment.
 * StatementCsv writes a finished Statement through Row, which joins its fields with commas, and
 * Field, which quotes a single field; the number helpers keep every figure in one fixed "." form.
 */
#include "core/ledger/statement.h"

#include <ctime>

#include "core/errors.h"
#include "core/formulas/price_date.h"
#include "core/formulas/zakah_year.h"
#include "core/number/number_text.h"

namespace myrtavo {
namespace {

// Fixed format settings used for every figure below, so a statement's CSV does not follow the
// user's regional settings.
const TFormatSettings kPoint{".", ""};

// Two decimals for the grams, msqal and dollars of the totals; Whole gives none, for dinar
// amounts.
std::string Figure(double value) {
    return FormatFloat("0.00", value, kPoint);
}

std::string Whole(double value) {
    return FormatFloat("0", value, kPoint);
}

std::string Number(double value) {
    return FloatToStr(value, kPoint);
}

// One CSV field.
std::string Field(const std::string& text) {
    // A field that starts with =, +, - or @ gets a leading apostrophe, so a spreadsheet shows it
    // as text instead of reading it as a formula. A negative number passed here is therefore
    // written as text.
    const bool formula =
        !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@');
    const std::string value = formula ? "'" + text : text;
    // The apostrophe is added first, so this test sees the final text. Only a comma, a double
    // quote, CR or LF makes quoting needed. Example: a"b becomes "a""b", with the inner quote
    // doubled.
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Each line ends in CRLF, the last one included.
void Row(std::string& csv, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) csv += ',';
        csv += Field(fields[i]);
    }
    csv += "\r\n";
}

}  // namespace

// goldPriceDate keeps its default when the gold price has no known change time. closedAt is in
// UTC, while today is the local calendar day, so near midnight the two can name different days.
ClosingSettings ReadClosingSettings(const StoreLocation& location, const TFormatSettings& settings,
                                    int64_t now) {
    ClosingSettings closing;
    closing.prices = ReadHoldingsPrices(location, settings);
    const GoldPriceAge age = AgeOfGoldPrice(location, now);
    if (age.changedAt) closing.goldPriceDate = UtcTimestamp(*age.changedAt);
    closing.closedAt = UtcTimestamp(now);
    const auto seconds = static_cast<std::time_t>(now);
    std::tm local{};
#ifdef _WIN32
    // The two platform calls take the same arguments in opposite order.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 31 give 2024-01-31.
    closing.today = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    closing.hijriAdjust = ReadHijriAdjust(location);
    return closing;
}

// Checks the amount, then the currency, then the date, then the note, and throws for the first
// that fails. No field is set until all four checks pass. The currency must be exactly "usd" or
// "iqd", so "USD" is refused. The amount is kept both as typed and as its parsed value.
Payment MakePayment(const std::string& amount, const std::string& currency, const std::string& date,
                    const std::string& note) {
    Payment payment;
    const std::optional<double> value = ParsePositiveDecimal(amount);
    if (!value) throw EInvalidStatement(Message(MessageId::PaymentAmountInvalid, {Typed(amount)}));
    if (currency != "usd" && currency != "iqd")
        throw EInvalidStatement(Message(MessageId::PaymentCurrencyInvalid, {currency}));
    if (!ParseIsoDate(date))
        throw EInvalidStatement(Message(MessageId::PaymentDateInvalid, {Typed(date)}));
    if (!IsUtf8(note)) throw EInvalidStatement(Message(MessageId::PaymentNoteNotUtf8));
    payment.amountText = amount;
    payment.amount = *value;
    payment.currency = currency;
    payment.paidOn = date;
    payment.note = note;
    return payment;
}

// Begins with the UTF-8 byte-order mark, then four blocks separated by empty lines: the heading
// and prices, one row per item, the totals, and one row per payment.
std::string StatementCsv(const Statement& s) {
    std::string csv = "\xEF\xBB\xBF";
    const HoldingsPrices& p = s.prices;
    const HoldingsTotal& t = s.total;
    Row(csv, {"Zakah statement", std::to_string(s.id)});
    Row(csv, {"Date", s.day});
    Row(csv, {"Hijri date", s.dayHijri});
    Row(csv, {"Closed at (UTC)", s.closedAt});
    Row(csv, {"Gold price (USD per gram)", Number(p.goldprice)});
    Row(csv, {"Gold price changed (UTC)", s.goldPriceDate});
    Row(csv, {"Addition (USD per msqal)", Number(p.addition)});
    Row(csv, {"Msqal (g)", Number(p.wofmsqal)});
    Row(csv, {"Lira (g)", Number(p.weightoflira)});
    Row(csv, {"Dollar (IQD)", Number(p.dolarprice)});
    Row(csv, {"Zakah grade", std::to_string(p.grade)});
    Row(csv, {"Worn jewellery", p.wornJewellery == WornJewellery::Exempt ? "exempt" : "counted"});
    Row(csv, {"Price date (UTC)", s.priceDate});
    // A whole number of days, "-" before it when the price is of a later day: written as it is,
    // for the spreadsheet to read as the number it is.
    csv += "Price age (days),";
    // This field skips Field, which would put an apostrophe before a negative age. With no age,
    // the field after the comma stays empty.
    if (s.priceAgeDays) csv += std::to_string(*s.priceAgeDays);
    csv += "\r\n";
    csv += "\r\n";
    Row(csv, {"Item", "Description", "Weight", "Unit", "Grade", "Kind", "Counted"});
    for (const StatementItem& entry : s.items) {
        const HoldingItem& item = entry.item;
        Row(csv, {std::to_string(item.id), item.description, item.weightText, UnitName(item.unit),
                  std::to_string(item.grade), item.worn ? "worn" : "kept",
                  entry.counted ? "yes" : "no"});
    }
    csv += "\r\n";
    Row(csv, {"Pure gold (g)", Figure(t.pure)});
    Row(csv, {"Value (USD)", Figure(t.valueUsd)});
    Row(csv, {"Value (IQD)", Whole(t.valueIqd)});
    Row(csv, {"Nisab (g)", Figure(t.nisab)});
    Row(csv, {"Zakah due", t.due ? "yes" : "no"});
    Row(csv, {"Zakah (g)", Figure(t.zakahGrams)});
    Row(csv, {"Zakah (msqal)", Figure(t.zakahMsqal)});
    Row(csv, {"Zakah (USD)", Figure(t.zakahUsd)});
    Row(csv, {"Zakah (IQD)", Whole(t.zakahIqd)});
    csv += "\r\n";
    Row(csv, {"Payment", "Amount", "Currency", "Date", "Note"});
    for (const Payment& payment : s.payments)
        Row(csv, {std::to_string(payment.id), payment.amountText, payment.currency, payment.paidOn,
                  payment.note});
    return csv;
}

}  // namespace myrtavo
