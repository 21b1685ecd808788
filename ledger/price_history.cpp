/*
 * Builds checked price rows from texts typed by hand, from a CSV file or from the stored settings,
 * and writes rows back out as CSV. MakePriceRow is the one gate for every row: ParsePriceCsv runs
 * each data line through it and wraps any refusal with the line's number. CurrentPriceRow hands it
 * the plain forms of the stored values and turns a refusal into nullopt. Each price is kept both
 * as a double and as its text, and the text is what PriceCsv writes.
 */
#include "ledger/price_history.h"

#include <charconv>
#include <cmath>

#include "core/errors.h"
#include "core/formulas/calculation.h"
#include "core/number/float_math.h"

namespace myrtavo {
namespace {

constexpr const char* kCsvHeader = "date,goldprice,dolarprice,addition";
// Skipped when a CSV begins with it; PriceCsv never writes it.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// Digits, optionally "." and more digits.
bool IsPlainDecimal(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == 0) return false;
    if (at == text.size()) return true;
    if (text[at] != '.') return false;
    const std::size_t fraction = ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    // A point needs at least one digit after it, so "5." is refused here too.
    return at > fraction && at == text.size();
}

// The messages of one of the three prices: negative, not plain digits, too large.
struct PriceMessages {
    MessageId negative, notPlain, tooLarge;
};
constexpr PriceMessages kGoldPriceMessages{
    MessageId::GoldPriceNegative, MessageId::GoldPriceNotPlain, MessageId::GoldPriceTooLarge};
constexpr PriceMessages kDollarPriceMessages{
    MessageId::DollarPriceNegative, MessageId::DollarPriceNotPlain, MessageId::DollarPriceTooLarge};
constexpr PriceMessages kAdditionMessages{MessageId::AdditionNegative, MessageId::AdditionNotPlain,
                                          MessageId::AdditionTooLarge};

double PriceValue(const std::string& text, const PriceMessages& messages) {
    // A minus sign before an otherwise plain number gets the negative message, "-0" included,
    // while "-x" and other malformed text get the not-plain one. Zero itself passes.
    if (!text.empty() && text[0] == '-' && IsPlainDecimal(text.substr(1)))
        throw EInvalidPrice(Message(messages.negative, {Typed(text)}));
    if (!IsPlainDecimal(text)) throw EInvalidPrice(Message(messages.notPlain, {Typed(text)}));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text is already plain digits here, so any failure is reported as too large.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw EInvalidPrice(Message(messages.tooLarge, {Typed(text)}));
    return value;
}

Message DateRefused(const std::string& text) {
    return Message(MessageId::PriceDateInvalid,
                   {Figure(IsoDate(kFirstDate)), Figure(IsoDate(kLastDate)), Typed(text)});
}

// "YYYY-MM-DD" of a day in the date range, or nullopt.
std::optional<CivilDate> StrictDay(const std::string& text) {
    if (text.size() != 10) return std::nullopt;
    const std::optional<CivilDate> day = ParseIsoDate(text);
    // Printing the parsed day back and comparing texts refuses anything the parser accepts that
    // does not print back identically.
    if (!day || IsoDate(*day) != text || !InDateRange(*day)) return std::nullopt;
    return day;
}

// The plain "." form of a stored value: its text when already so, otherwise the shortest fixed
// digits that read back as the same double.
std::string PlainText(const std::string& stored, double value) {
    // A value read under regional separators, such as "62,5", becomes "62.5". A negative stored
    // value prints with its sign, which MakePriceRow then refuses as negative.
    if (IsPlainDecimal(stored)) return stored;
    if (value == 0) return "0";  // also "-0"
    // Wide enough for the fixed form of any double, the longest of which runs to a few hundred
    // characters.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return stored;  // MakePriceRow says why it is refused
    return std::string(buffer, end);
}

}  // namespace

PriceRow MakePriceRow(const std::string& time, const std::string& goldprice,
                      const std::string& dolarprice, const std::string& addition) {
    PriceRow row;
    // On a text shorter than ten characters this is the whole text, which StrictDay then refuses.
    const std::string day = time.substr(0, 10);
    const bool timed = time.size() == 20;
    // Only two lengths pass: 10 for a day, and 20 for a full timestamp with 'T' as its eleventh
    // character. Both must have a day in range.
    if (!StrictDay(day) || (time.size() != 10 && !timed) ||
        (timed && (time[10] != 'T' || !ParseUtcTimestamp(time))))
        throw EInvalidPrice(DateRefused(time));
    // A bare day becomes its midnight, so rows of both forms sort together as text.
    row.time = timed ? time : day + "T00:00:00Z";
    // The prices are checked in this order, so the first bad one is reported; their texts are kept
    // as given, so PriceCsv writes them back unchanged.
    row.goldPrice = PriceValue(goldprice, kGoldPriceMessages);
    row.dinarsPerDollar = PriceValue(dolarprice, kDollarPriceMessages);
    row.addition = PriceValue(addition, kAdditionMessages);
    row.goldPriceText = goldprice;
    row.dinarsPerDollarText = dolarprice;
    row.additionText = addition;
    return row;
}

std::vector<PriceRow> ParsePriceCsv(const std::string& bytes) {
    std::vector<PriceRow> rows;
    std::size_t at = bytes.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    int64_t number = 0;
    std::vector<std::string> fields;
    // The number == 0 case makes empty input run the loop once, so it is refused for lacking the
    // header instead of giving no rows.
    while (at < bytes.size() || number == 0) {
        ++number;
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) end = bytes.size();
        std::size_t stop = end;
        // Only the one CR before the LF is dropped, so CRLF and LF line ends can mix.
        if (stop > at && bytes[stop - 1] == '\r') --stop;
        const std::string line = bytes.substr(at, stop - at);
        // After a final LF, `at` equals the size and the loop stops, so a trailing line end adds
        // no line; two line ends in a row do add one, and that empty line is refused.
        at = end + 1;
        // A refusal of this line, "line N: ..." (nothing is imported).
        const auto refused = [number](Message reason) {
            return EInvalidPrice(Message(MessageId::AtLine, {Figure(number), Clause(reason)}));
        };
        if (number == 1) {
            if (line != kCsvHeader)
                throw refused(Message(MessageId::CsvFirstLine, {Message(kCsvHeader)}));
            continue;
        }
        if (line.empty()) throw refused(MessageId::CsvLineEmpty);
        fields.clear();
        // Splits at every comma, with no quoting: "a,,b" gives three fields, the middle one empty,
        // and the last substr runs to the end of the line.
        for (std::size_t from = 0;;) {
            const std::size_t comma = line.find(',', from);
            fields.push_back(line.substr(from, comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        if (fields.size() != 4)
            throw refused(
                Message(MessageId::CsvFieldCount, {Figure(static_cast<long long>(fields.size()))}));
        // The date field must be a bare day here, though MakePriceRow on its own would also take a
        // full timestamp.
        if (fields[0].size() != 10) throw refused(DateRefused(fields[0]));
        try {
            rows.push_back(MakePriceRow(fields[0], fields[1], fields[2], fields[3]));
        } catch (const EInvalidPrice& refusal) {
            // The row's own message becomes the clause after "line N:".
            throw refused(refusal.Content());
        }
    }
    return rows;
}

std::string PriceCsv(const std::vector<PriceRow>& rows) {
    std::string csv = kCsvHeader;
    csv += '\n';
    csv.reserve(rows.size() * 32 + csv.size());
    for (const PriceRow& row : rows) {
        // Only the day is written, so a row recorded at a time of day reads back as that day's
        // midnight.
        csv += row.Day();
        csv += ',';
        csv += row.goldPriceText;
        csv += ',';
        csv += row.dinarsPerDollarText;
        csv += ',';
        csv += row.additionText;
        csv += '\n';
    }
    return csv;
}

bool IsRecordedPrice(const std::string& settingName) {
    return settingName == kGoldPriceName || settingName == kDinarsPerDollarName ||
           settingName == kAdditionName;
}

std::optional<PriceRow> CurrentPriceRow(const StoreLocation& location,
                                        const TFormatSettings& settings, std::time_t now) {
    try {
        std::string texts[3];
        SettingsStore store(location);
        store.OpenKey(kSettingsKey, true);
        const OneStoreState oneState(store);
        const char* const names[] = {kGoldPriceName, kDinarsPerDollarName, kAdditionName};
        for (int i = 0; i < 3; ++i) {
            const std::string stored = store.ReadString(names[i]);
            // Only EConvertError and EInvalidPrice become nullopt below. A negative value gets
            // past this read and is then refused by MakePriceRow.
            texts[i] = PlainText(stored, Store(ReadNumber(store, names[i], settings)));
        }
        return MakePriceRow(UtcTimestamp(static_cast<int64_t>(now)), texts[0], texts[1], texts[2]);
    } catch (const EConvertError&) {
        return std::nullopt;
    } catch (const EInvalidPrice&) {
        return std::nullopt;
    }
}

int64_t DaysBetween(const CivilDate& from, const CivilDate& to) {
    return JulianDay(to) - JulianDay(from);
}

}  // namespace myrtavo
