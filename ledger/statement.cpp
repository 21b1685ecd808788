/*
 * Gathers the settings a zakah statement is closed with, picks the prices that value its day,
 * checks payments, and writes a whole statement as a CSV file in English or Arabic.
 * ReadClosingSettings and PricesForStatement supply the prices, the price date and the price age
 * that a Statement carries; StatementCsv only formats what it is given. Numbers are written with
 * the fixed kPoint settings, not the user's regional ones, lines end in CRLF, and text fields go
 * through Field, which quotes them when needed and defuses text a spreadsheet would evaluate.
 */
#include "ledger/statement.h"

#include <ctime>

#include "core/errors.h"
#include "core/formulas/price_date.h"
#include "core/formulas/zakah_year.h"
#include "core/number/number_text.h"

namespace myrtavo {
namespace {

// Fixed format settings with a "." point, so the figures never follow the user's regional
// separators.
const TFormatSettings kPoint{".", ""};

// Two decimals, used for grams and dollar amounts.
std::string Figure(double value) {
    return FormatFloat("0.00", value, kPoint);
}

// No decimals, used for dinar amounts.
std::string Whole(double value) {
    return FormatFloat("0", value, kPoint);
}

std::string Number(double value) {
    return FloatToStr(value, kPoint);
}

// One CSV field.
std::string Field(const std::string& text) {
    // A spreadsheet would evaluate a cell that starts with =, +, - or @, so such text gets an
    // apostrophe in front. This is why the signed price age bypasses Field below.
    const bool formula =
        !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@');
    const std::string value = formula ? "'" + text : text;
    // A field is quoted only when it holds a comma, a quote or a line break, and inner quotes are
    // doubled: a"b becomes "a""b".
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (const char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void Row(std::string& csv, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) csv += ',';
        csv += Field(fields[i]);
    }
    csv += "\r\n";
}

// The words of the CSV file in one language; the Arabic ones as the Arabic statement reads.
struct CsvWords {
    const char* statement;
    const char* date;
    const char* hijriDate;
    const char* closedAt;
    const char* goldPrice;
    const char* goldPriceChanged;
    const char* addition;
    const char* msqal;
    const char* lira;
    const char* dollar;
    const char* grade;
    const char* wornJewellery;
    const char* exempt;
    const char* counted;
    const char* priceDate;
    const char* priceAge;
    // Seven names, one for each field of an item row in StatementCsv.
    std::vector<std::string> itemColumns;
    const char* unitGram;
    const char* unitMsqal;
    const char* unitLira;
    const char* worn;
    const char* kept;
    const char* yes;
    const char* no;
    const char* pure;
    const char* valueUsd;
    const char* valueIqd;
    const char* nisab;
    const char* zakahDue;
    const char* zakahGrams;
    const char* zakahMsqal;
    const char* zakahUsd;
    const char* zakahIqd;
    // Five names, one for each field of a payment row.
    std::vector<std::string> paymentColumns;
    const char* usd;
    const char* iqd;
};

const CsvWords& Words(CsvLanguage language) {
    // Function-local statics are built once, on first use, and live for the whole run, so the
    // returned reference and its pointers stay valid.
    static const CsvWords english{
        .statement = "Zakah statement",
        .date = "Date",
        .hijriDate = "Hijri date",
        .closedAt = "Closed at (UTC)",
        .goldPrice = "Gold price (USD per gram)",
        .goldPriceChanged = "Gold price changed (UTC)",
        .addition = "Addition (USD per msqal)",
        .msqal = "Msqal (g)",
        .lira = "Lira (g)",
        .dollar = "Dollar (IQD)",
        .grade = "Zakah grade",
        .wornJewellery = "Worn jewellery",
        .exempt = "exempt",
        .counted = "counted",
        .priceDate = "Price date (UTC)",
        .priceAge = "Price age (days)",
        .itemColumns = {"Item", "Description", "Weight", "Unit", "Grade", "Kind", "Counted"},
        .unitGram = "g",
        .unitMsqal = "msqal",
        .unitLira = "lira",
        .worn = "worn",
        .kept = "kept",
        .yes = "yes",
        .no = "no",
        .pure = "Pure gold (g)",
        .valueUsd = "Value (USD)",
        .valueIqd = "Value (IQD)",
        .nisab = "Nisab (g)",
        .zakahDue = "Zakah due",
        .zakahGrams = "Zakah (g)",
        .zakahMsqal = "Zakah (msqal)",
        .zakahUsd = "Zakah (USD)",
        .zakahIqd = "Zakah (IQD)",
        .paymentColumns = {"Payment", "Amount", "Currency", "Date", "Note"},
        .usd = "usd",
        .iqd = "iqd",
    };
    static const CsvWords arabic{
        .statement = "كشف الزكاة",
        .date = "التاريخ",
        .hijriDate = "التاريخ الهجري",
        .closedAt = "وقت الإقفال (بتوقيت غرينتش)",
        .goldPrice = "سعر غرام الذهب (بالدولار)",
        .goldPriceChanged = "وقت تغيير سعر الذهب (بتوقيت غرينتش)",
        .addition = "ربح التاجر لكل مثقال (بالدولار)",
        .msqal = "وزن المثقال (غم)",
        .lira = "وزن الليرة (غم)",
        .dollar = "سعر الدولار (د.ع)",
        .grade = "عيار الزكاة",
        .wornJewellery = "الحُليّ الملبوسة",
        .exempt = "مُعفاة",
        .counted = "تُحسب",
        .priceDate = "تاريخ السعر (بتوقيت غرينتش)",
        .priceAge = "عمر السعر (بالأيام)",
        .itemColumns = {"القطعة", "الوصف", "الوزن", "الوحدة", "العيار", "النوع", "تُحسب"},
        .unitGram = "غم",
        .unitMsqal = "مثقال",
        .unitLira = "ليرة ذهبية",
        .worn = "حُليّ ملبوسة",
        .kept = "ذهب مدّخر",
        .yes = "نعم",
        .no = "لا",
        .pure = "الذهب الخالص (غم)",
        .valueUsd = "القيمة (بالدولار)",
        .valueIqd = "القيمة (د.ع)",
        .nisab = "النصاب (غم)",
        .zakahDue = "تجب الزكاة",
        .zakahGrams = "الزكاة (غم)",
        .zakahMsqal = "الزكاة (مثقال)",
        .zakahUsd = "الزكاة (بالدولار)",
        .zakahIqd = "الزكاة (د.ع)",
        .paymentColumns = {"الدفعة", "المبلغ", "العملة", "التاريخ", "ملاحظة"},
        .usd = "$",
        .iqd = "د.ع",
    };
    // Any language other than Arabic gets English.
    return language == CsvLanguage::Arabic ? arabic : english;
}

const char* UnitWord(const CsvWords& words, WeightUnit unit) {
    switch (unit) {
        case WeightUnit::Msqal:
            return words.unitMsqal;
        case WeightUnit::Lira:
            return words.unitLira;
        case WeightUnit::Gram:
            break;
    }
    // Gram, and any value outside the three named ones, gets the gram word.
    return words.unitGram;
}

}  // namespace

ClosingSettings ReadClosingSettings(const StoreLocation& location, const TFormatSettings& settings,
                                    int64_t now) {
    ClosingSettings closing;
    // The prices are read first, so a bad setting fails the closing before anything else is read.
    closing.prices = ReadHoldingsPrices(location, settings);
    const GoldPriceAge age = AgeOfGoldPrice(location, now);
    // Left empty when no time of change of the gold price is known.
    if (age.changedAt) closing.goldPriceDate = UtcTimestamp(*age.changedAt);
    // The closing time is UTC, but today below is the local calendar date, so near midnight the
    // two can name different days.
    closing.closedAt = UtcTimestamp(now);
    const auto seconds = static_cast<std::time_t>(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0.
    closing.today = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    closing.hijriAdjust = ReadHijriAdjust(location);
    return closing;
}

StatementPrices PricesForStatement(const std::optional<PriceRow>& latestOnDay, const CivilDate& day,
                                   const CivilDate& today, const HoldingsPrices& stored,
                                   const std::string& goldPriceDate) {
    StatementPrices result{stored, {}, std::nullopt};
    // A recorded row replaces the stored prices only for a day before today. For today, a later
    // day, or a day with no row, the stored prices stand.
    const PriceRow* row =
        JulianDay(day) < JulianDay(today) && latestOnDay ? &*latestOnDay : nullptr;
    if (row) {
        // The history records only these three prices; the unit weights, the grade, the nisab and
        // the worn setting stay as stored.
        result.prices.goldPrice = row->goldPrice;
        result.prices.dinarsPerDollar = row->dinarsPerDollar;
        result.prices.addition = row->addition;
        result.priceDate = row->Day();
    } else if (goldPriceDate.size() >= 10) {
        // Without a row, the price date is the UTC day on which the stored gold price last
        // changed, when that is known.
        result.priceDate = goldPriceDate.substr(0, 10);
    }
    // The age counts days from the price's day to the statement's: a price three days older gives
    // 3, and a price of a later day gives a negative number. With no date that parses, the price
    // date is emptied and the age stays unset.
    if (const std::optional<CivilDate> priced = ParseIsoDate(result.priceDate))
        result.priceAgeDays = DaysBetween(*priced, day);
    else
        result.priceDate.clear();
    return result;
}

Payment MakePayment(const std::string& amount, const std::string& currency, const std::string& date,
                    const std::string& note) {
    Payment payment;
    // The same positive-decimal rule as a holding's weight, so an amount that is too large and a
    // zero amount both get this one message.
    const std::optional<double> value = ParsePositiveDecimal(amount);
    if (!value) throw EInvalidStatement(Message(MessageId::PaymentAmountInvalid, {Typed(amount)}));
    // Only the lowercase codes pass; StatementCsv relies on this when it gives every currency that
    // is not "usd" the dinar word.
    if (currency != "usd" && currency != "iqd")
        throw EInvalidStatement(Message(MessageId::PaymentCurrencyInvalid, {Name(currency)}));
    // Any date ParseIsoDate accepts passes, with no range check here. An empty note also passes,
    // since only its encoding is checked.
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

std::string StatementCsv(const Statement& s, CsvLanguage language) {
    const CsvWords& w = Words(language);
    // A UTF-8 byte-order mark, so the programs that open the file read the Arabic words correctly.
    std::string csv = "\xEF\xBB\xBF";
    const HoldingsPrices& p = s.prices;
    const HoldingsTotal& t = s.total;
    const auto yesNo = [&w](bool yes) { return yes ? w.yes : w.no; };
    Row(csv, {w.statement, std::to_string(s.id)});
    Row(csv, {w.date, s.day});
    Row(csv, {w.hijriDate, s.dayHijri});
    Row(csv, {w.closedAt, s.closedAt});
    Row(csv, {w.goldPrice, Number(p.goldPrice)});
    Row(csv, {w.goldPriceChanged, s.goldPriceDate});
    Row(csv, {w.addition, Number(p.addition)});
    Row(csv, {w.msqal, Number(p.gramsPerMsqal)});
    Row(csv, {w.lira, Number(p.gramsPerLira)});
    Row(csv, {w.dollar, Number(p.dinarsPerDollar)});
    Row(csv, {w.grade, std::to_string(p.grade)});
    Row(csv, {w.wornJewellery, p.wornJewellery == WornJewellery::Exempt ? w.exempt : w.counted});
    Row(csv, {w.priceDate, s.priceDate});
    // A whole number of days, "-" before it when the price is of a later day: written as it is,
    // for the spreadsheet to read as the number it is.
    csv += Field(w.priceAge) + ",";
    // Left empty when there is no price age.
    if (s.priceAgeDays) csv += std::to_string(*s.priceAgeDays);
    csv += "\r\n";
    // A blank line ends each section.
    csv += "\r\n";
    Row(csv, w.itemColumns);
    for (const StatementItem& entry : s.items) {
        const HoldingItem& item = entry.item;
        // The fields follow itemColumns: the id, the description, the weight as entered, the unit
        // word, the grade, worn or kept, and whether the item counted.
        Row(csv,
            {std::to_string(item.id), item.description, item.weightText, UnitWord(w, item.unit),
             std::to_string(item.grade), item.worn ? w.worn : w.kept, yesNo(entry.counted)});
    }
    csv += "\r\n";
    // Grams and dollars get two decimals, dinars none.
    Row(csv, {w.pure, Figure(t.pure)});
    Row(csv, {w.valueUsd, Figure(t.valueUsd)});
    Row(csv, {w.valueIqd, Whole(t.valueIqd)});
    Row(csv, {w.nisab, Figure(t.nisab)});
    Row(csv, {w.zakahDue, yesNo(t.due)});
    Row(csv, {w.zakahGrams, Figure(t.zakahGrams)});
    Row(csv, {w.zakahMsqal, Figure(t.zakahMsqal)});
    Row(csv, {w.zakahUsd, Figure(t.zakahUsd)});
    Row(csv, {w.zakahIqd, Whole(t.zakahIqd)});
    csv += "\r\n";
    Row(csv, w.paymentColumns);
    // Each amount is written as entered, not reformatted.
    for (const Payment& payment : s.payments)
        Row(csv, {std::to_string(payment.id), payment.amountText,
                  payment.currency == "usd" ? w.usd : w.iqd, payment.paidOn, payment.note});
    return csv;
}

}  // namespace myrtavo
