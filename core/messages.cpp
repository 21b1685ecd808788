/*
 * Holds every user-facing English text as a template with numbered placeholders, one per
 * MessageId, and renders a Message in English. The kTemplates table is indexed directly by the
 * numeric value of the id, and a compile-time check keeps that indexing right. EnglishTemplate
 * looks up an id, and FillTemplate puts arguments in place of %1 to %9. Message::English first
 * renders each argument the same way, then fills its own template with them. Messages can
 * therefore nest, as a file-and-reason message whose reason is itself a line message.
 */
#include "core/messages.h"

#include <iterator>

namespace myrtavo {
namespace {

// The windows' translation tools read this table too: each template is the source text of its
// translation in the context "Message". Here the mark leaves the text as it is.
#define QT_TRANSLATE_NOOP(context, text) text

// One row of the table: an id and its English text. The id sits beside the text only so that
// InIdOrder can prove at compile time that each row is at its id's index; lookups never read it.
struct Template {
    MessageId id;
    // A string literal, so the pointer stays valid for the whole program. %1 to %9 mark where the
    // arguments go, and one argument may appear more than once, as %2 does in the ZakahDue and
    // BelowNisab texts.
    const char* english;
};

// Rows must follow the order of the MessageId values, exactly one per id. A new id needs its row
// at the matching place, or the static_assert below stops the build. The translation mark expands
// to its text alone, so each entry here is a plain literal, and the mark is undefined right after
// the table so no other code sees it. MessageId::Text has "%1", which Message::English does not
// use, because a Text message returns its own text. Doubled backslashes in some texts are C++
// escapes for one backslash, and FillTemplate leaves backslashes alone.
constexpr Template kTemplates[] = {
    {MessageId::Text, "%1"},

    {MessageId::NotAFloat,
     QT_TRANSLATE_NOOP("Message", "'%1' is not a valid floating point value")},
    {MessageId::FloatOverflow, QT_TRANSLATE_NOOP("Message", "Floating point overflow")},
    {MessageId::InvalidFloatOperation,
     QT_TRANSLATE_NOOP("Message", "Invalid floating point operation")},
    {MessageId::FloatDivisionByZero,
     QT_TRANSLATE_NOOP("Message", "Floating point division by zero")},
    {MessageId::NegativeAmount,
     QT_TRANSLATE_NOOP("Message", "'%1' is not a valid amount: it must not be negative")},
    {MessageId::LiraWeightNotANumber,
     QT_TRANSLATE_NOOP("Message", "The lira weight is not a valid number: '%1'")},
    {MessageId::LiraWeightNegative,
     QT_TRANSLATE_NOOP("Message", "The lira weight must not be negative: '%1'")},
    {MessageId::GoldPriceNotANumber,
     QT_TRANSLATE_NOOP("Message", "The gold price is not a valid number: '%1'")},
    {MessageId::GoldPriceNegative,
     QT_TRANSLATE_NOOP("Message", "The gold price must not be negative: '%1'")},
    {MessageId::DollarPriceNotANumber,
     QT_TRANSLATE_NOOP("Message", "The dollar price is not a valid number: '%1'")},
    {MessageId::DollarPriceNegative,
     QT_TRANSLATE_NOOP("Message", "The dollar price must not be negative: '%1'")},
    {MessageId::MsqalWeightNotANumber,
     QT_TRANSLATE_NOOP("Message", "The msqal weight is not a valid number: '%1'")},
    {MessageId::MsqalWeightNegative,
     QT_TRANSLATE_NOOP("Message", "The msqal weight must not be negative: '%1'")},
    {MessageId::AdditionNotANumber,
     QT_TRANSLATE_NOOP("Message", "The addition per msqal is not a valid number: '%1'")},
    {MessageId::AdditionNegative,
     QT_TRANSLATE_NOOP("Message", "The addition per msqal must not be negative: '%1'")},

    {MessageId::PermissionErrorTitle, QT_TRANSLATE_NOOP("Message", "Permision Error!")},
    {MessageId::PermissionErrorText,
     QT_TRANSLATE_NOOP("Message",
                       "Unable to create Registry data, Make sure you have Administrator "
                       "Privilege.")},
    {MessageId::InvalidAmountTitle, QT_TRANSLATE_NOOP("Message", "Invalid Amount")},
    {MessageId::InvalidAmountText, QT_TRANSLATE_NOOP("Message", "Please Enter a valid Number .")},
    {MessageId::InvalidNumberTitle, QT_TRANSLATE_NOOP("Message", "Invalid Number")},
    {MessageId::InvalidNumberText, QT_TRANSLATE_NOOP("Message", "Please enter a valid number.")},

    {MessageId::StoredNotADate,
     QT_TRANSLATE_NOOP("Message", "'%1' stored as %2 is not a date of the form YYYY-MM-DD")},
    {MessageId::StoredDateOutOfRange,
     QT_TRANSLATE_NOOP("Message",
                       "'%1' stored as %2 cannot be used: dates must be between %3 and %4")},
    {MessageId::StoredNisabOutOfRange,
     QT_TRANSLATE_NOOP("Message",
                       "'%1' stored as %2 cannot be used: the nisab must be from %3 to %4 grams "
                       "of pure gold")},
    {MessageId::StartAfterToday,
     QT_TRANSLATE_NOOP("Message", "The start of the zakah year, %1, is after today, %2")},
    {MessageId::DueAfterLastDate,
     QT_TRANSLATE_NOOP("Message",
                       "The zakah year that started on %1 falls due after %2: dates must be "
                       "between %3 and %4")},
    {MessageId::ZakahDue,
     QT_TRANSLATE_NOOP("Message",
                       "Zakah is due: %1 msqal of grade %2 hold %3 g of pure gold; the nisab is "
                       "%4 g (%5 msqal of grade %2).")},
    {MessageId::BelowNisab,
     QT_TRANSLATE_NOOP("Message",
                       "Below the nisab: no zakah is due on %1 msqal of grade %2 (%3 g of pure "
                       "gold; the nisab is %4 g, %5 msqal of grade %2).")},
    {MessageId::HijriAdjustInvalid,
     QT_TRANSLATE_NOOP("Message",
                       "'%1' cannot be used as %2: the Hijri adjustment must be a whole number of "
                       "days from %3 to %4")},
    {MessageId::HijriAdjustStoredInvalid,
     QT_TRANSLATE_NOOP("Message",
                       "'%1' stored as %2 cannot be used: the Hijri adjustment must be a whole "
                       "number of days from %3 to %4")},
    {MessageId::WornJewelleryInvalid,
     QT_TRANSLATE_NOOP("Message", "'%1' is not a valid WornJewellery: it is counted or exempt")},

    {MessageId::InvalidDataType, QT_TRANSLATE_NOOP("Message", "Invalid data type for '%1'")},
    {MessageId::FailedToGetData, QT_TRANSLATE_NOOP("Message", "Failed to get data for '%1'")},
    {MessageId::FailedToSetData, QT_TRANSLATE_NOOP("Message", "Failed to set data for '%1'")},
    {MessageId::FailedToSetDataBecause,
     QT_TRANSLATE_NOOP("Message", "Failed to set data for '%1': %2")},
    {MessageId::SettingsFileUnusable,
     QT_TRANSLATE_NOOP("Message",
                       "The settings file %1 cannot be used: %2. The file has not been changed; "
                       "correct it, or move it away to start again with the default settings.")},
    {MessageId::FileAndReason, QT_TRANSLATE_NOOP("Message", "%1: %2")},
    {MessageId::FolderCannotBeMade, QT_TRANSLATE_NOOP("Message", "the folder %1 cannot be made")},
    {MessageId::FileWouldBeTooLarge,
     QT_TRANSLATE_NOOP("Message",
                       "the value would make the file larger than a settings file may be (%1 "
                       "KiB); nothing was written")},
    {MessageId::FileWouldNotReadBack,
     QT_TRANSLATE_NOOP("Message", "the file would not read back (%1); nothing was written")},
    {MessageId::SettingsLocked,
     QT_TRANSLATE_NOOP("Message", "another program kept the settings locked")},
    {MessageId::FolderNotFlushed,
     QT_TRANSLATE_NOOP("Message", "written, but the folder could not be flushed: %1")},
    {MessageId::NoTemporaryFile,
     QT_TRANSLATE_NOOP("Message", "cannot create a temporary file in %1: %2")},

    {MessageId::AtLine, QT_TRANSLATE_NOOP("Message", "line %1: %2")},
    {MessageId::AtLineAndColumn, QT_TRANSLATE_NOOP("Message", "line %1, column %2: %3")},
    {MessageId::InValueStartedAt,
     QT_TRANSLATE_NOOP("Message", "%1 (in the value started at line %2)")},
    {MessageId::NotARegularFile, QT_TRANSLATE_NOOP("Message", "not a regular file")},
    {MessageId::FileTooLarge, QT_TRANSLATE_NOOP("Message", "file too large for a settings file")},
    {MessageId::BadEncoding,
     QT_TRANSLATE_NOOP("Message",
                       "not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)")},
    {MessageId::NulCharacter,
     QT_TRANSLATE_NOOP("Message",
                       "a NUL character: not a readable text encoding (UTF-16LE with BOM or "
                       "UTF-8 expected)")},
    {MessageId::UnpairedSurrogate,
     QT_TRANSLATE_NOOP("Message",
                       "an unpaired UTF-16 surrogate: not a readable text encoding (UTF-16LE "
                       "with BOM or UTF-8 expected)")},
    {MessageId::HalfUtf16Character,
     QT_TRANSLATE_NOOP("Message",
                       "the file ends in half a UTF-16 character: not a readable text encoding "
                       "(UTF-16LE with BOM or UTF-8 expected)")},
    {MessageId::BigEndianUtf16,
     QT_TRANSLATE_NOOP("Message",
                       "big-endian UTF-16: not a readable text encoding (UTF-16LE with BOM or "
                       "UTF-8 expected)")},
    {MessageId::NulByte,
     QT_TRANSLATE_NOOP("Message",
                       "a NUL byte: not a readable text encoding (UTF-16LE with BOM or UTF-8 "
                       "expected)")},
    {MessageId::ByteNotUtf8,
     QT_TRANSLATE_NOOP("Message",
                       "byte %1 is not UTF-8; export the key again in the default (Unicode) "
                       "format")},
    {MessageId::EndsInsideHexValue,
     QT_TRANSLATE_NOOP("Message", "file ends inside the hex value started at line %1")},
    {MessageId::WineRegistryFile,
     QT_TRANSLATE_NOOP("Message",
                       "a Wine registry file, not a .reg export (export the key with 'wine "
                       "regedit /e')")},
    {MessageId::NotARegistryFile,
     QT_TRANSLATE_NOOP("Message",
                       "not a registry file (expected 'Windows Registry Editor Version 5.00' or "
                       "'REGEDIT4')")},
    {MessageId::HexWithoutContinuation,
     QT_TRANSLATE_NOOP("Message", "hex data without a continued value (missing '\\' on line %1?)")},
    {MessageId::NotKeyValueOrComment,
     QT_TRANSLATE_NOOP("Message", "not a key, value or comment line")},
    {MessageId::MalformedKeyLine, QT_TRANSLATE_NOOP("Message", "malformed key line")},
    {MessageId::UnknownRootKey, QT_TRANSLATE_NOOP("Message", "unknown root key '%1'")},
    {MessageId::InvalidEscape,
     QT_TRANSLATE_NOOP("Message", "invalid escape '\\%1' (write '\\\\' for a backslash)")},
    {MessageId::ValueOutsideKey, QT_TRANSLATE_NOOP("Message", "value outside a key")},
    {MessageId::ValueNameNoClosingQuote,
     QT_TRANSLATE_NOOP("Message", "value name has no closing quote")},
    {MessageId::ValueHasNoData, QT_TRANSLATE_NOOP("Message", "value has no data")},
    {MessageId::TextAfterMinus, QT_TRANSLATE_NOOP("Message", "unexpected text after '-'")},
    {MessageId::StringNoClosingQuote, QT_TRANSLATE_NOOP("Message", "string has no closing quote")},
    {MessageId::TextAfterString, QT_TRANSLATE_NOOP("Message", "unexpected text after the string")},
    {MessageId::BadHexType, QT_TRANSLATE_NOOP("Message", "bad type number in hex(...)")},
    {MessageId::UnknownDataType, QT_TRANSLATE_NOOP("Message", "unknown data type")},
    {MessageId::DwordDigits, QT_TRANSLATE_NOOP("Message", "dword needs 1 to 8 hex digits")},
    {MessageId::MisplacedBackslash,
     QT_TRANSLATE_NOOP("Message", "misplaced continuation backslash")},
    {MessageId::EmptyHexByte,
     QT_TRANSLATE_NOOP("Message", "bad byte '' in hex data (empty element)")},
    {MessageId::BadHexByte, QT_TRANSLATE_NOOP("Message", "bad byte '%1' in hex data")},
    {MessageId::HexFollowedByNonHex,
     QT_TRANSLATE_NOOP("Message", "hex data continued from line %1 is followed by a non-hex line")},
    {MessageId::EightBitRegedit4Text,
     QT_TRANSLATE_NOOP("Message", "8-bit text in a REGEDIT4 hex value: the code page is unknown")},
    {MessageId::HoldingDescriptionEmpty, QT_TRANSLATE_NOOP("Message", "The description is empty")},
    {MessageId::HoldingDescriptionNotUtf8,
     QT_TRANSLATE_NOOP("Message", "The description is not UTF-8 text")},
    {MessageId::HoldingWeightNotANumber,
     QT_TRANSLATE_NOOP("Message",
                       "The weight '%1' is not a number (digits, with \".\" before any decimals)")},
    {MessageId::HoldingWeightTooLarge,
     QT_TRANSLATE_NOOP("Message", "The weight '%1' is too large")},
    {MessageId::HoldingWeightNotPositive,
     QT_TRANSLATE_NOOP("Message", "The weight must be more than zero, not '%1'")},
    {MessageId::HoldingUnitUnknown,
     QT_TRANSLATE_NOOP("Message", "The unit must be g, msqal or lira, not '%1'")},
    {MessageId::HoldingGradeUnknown,
     QT_TRANSLATE_NOOP("Message", "The grade must be 24, 22, 21, 18 or 9, not '%1'")},
    {MessageId::LiraGradeOnly22, QT_TRANSLATE_NOOP("Message", "Lira coins are grade 22, not %1")},
    {MessageId::NotAMyrtavoDatabase,
     QT_TRANSLATE_NOOP("Message",
                       "The file '%1' is not a Myrtavo database; it was left as it is. Move it "
                       "away or choose another file.")},
    {MessageId::DatabaseDamaged,
     QT_TRANSLATE_NOOP("Message",
                       "The database '%1' is damaged; it was left as it is. Restore a copy of it "
                       "or move it away to start a new one.")},
    {MessageId::DatabaseNewer,
     QT_TRANSLATE_NOOP("Message",
                       "The database '%1' was written by a newer Myrtavo (version %2; this one "
                       "reads up to %3); it was left as it is.")},
    {MessageId::DatabaseCannotOpen,
     QT_TRANSLATE_NOOP("Message", "The database '%1' cannot be opened")},
    {MessageId::DatabaseCannotRead,
     QT_TRANSLATE_NOOP("Message", "The database '%1' cannot be read")},
    {MessageId::DatabaseNotWritten,
     QT_TRANSLATE_NOOP("Message", "The database '%1' could not be written; nothing was changed")},
    {MessageId::DatabaseLockedTryAgain,
     QT_TRANSLATE_NOOP("Message",
                       "The database '%1' is locked by another program for too long; try again")},
    {MessageId::DatabaseLocked,
     QT_TRANSLATE_NOOP("Message", "The database '%1' is locked by another program for too long")},
    {MessageId::DatabaseLockedNothingChanged,
     QT_TRANSLATE_NOOP("Message",
                       "The database '%1' is locked by another program for too long; nothing "
                       "was changed")},
    {MessageId::PaymentAmountInvalid,
     QT_TRANSLATE_NOOP(
         "Message",
         "The amount must be a number more than zero, with \".\" before any decimals, not '%1'")},
    {MessageId::PaymentCurrencyInvalid,
     QT_TRANSLATE_NOOP("Message", "The currency must be usd or iqd, not '%1'")},
    {MessageId::PaymentDateInvalid,
     QT_TRANSLATE_NOOP("Message", "The date must be a day YYYY-MM-DD that exists, not '%1'")},
    {MessageId::PaymentNoteNotUtf8, QT_TRANSLATE_NOOP("Message", "The note is not UTF-8 text")},
    {MessageId::NoSuchStatement, QT_TRANSLATE_NOOP("Message", "There is no statement %1")},

    {MessageId::PriceDateInvalid,
     QT_TRANSLATE_NOOP("Message",
                       "The date must be YYYY-MM-DD of a day that exists (dates must be between "
                       "%1 and %2), not '%3'")},
    {MessageId::GoldPriceNotPlain,
     QT_TRANSLATE_NOOP("Message",
                       "The gold price must be a number of digits with \".\" before any "
                       "decimals, not '%1'")},
    {MessageId::DollarPriceNotPlain,
     QT_TRANSLATE_NOOP("Message",
                       "The dollar price must be a number of digits with \".\" before any "
                       "decimals, not '%1'")},
    {MessageId::AdditionNotPlain,
     QT_TRANSLATE_NOOP("Message",
                       "The addition per msqal must be a number of digits with \".\" before any "
                       "decimals, not '%1'")},
    {MessageId::GoldPriceTooLarge,
     QT_TRANSLATE_NOOP("Message", "The gold price '%1' is too large")},
    {MessageId::DollarPriceTooLarge,
     QT_TRANSLATE_NOOP("Message", "The dollar price '%1' is too large")},
    {MessageId::AdditionTooLarge,
     QT_TRANSLATE_NOOP("Message", "The addition per msqal '%1' is too large")},
    {MessageId::NoSuchPrice, QT_TRANSLATE_NOOP("Message", "There is no price %1")},
    {MessageId::CsvFirstLine, QT_TRANSLATE_NOOP("Message", "the first line must be '%1'")},
    {MessageId::CsvLineEmpty, QT_TRANSLATE_NOOP("Message", "the line is empty")},
    {MessageId::CsvFieldCount,
     QT_TRANSLATE_NOOP("Message",
                       "a line has 4 fields (date,goldprice,dolarprice,addition), not %1")},
    {MessageId::PriceFileCannotOpen,
     QT_TRANSLATE_NOOP("Message", "Cannot open file \"%1\". Nothing was imported")},
    {MessageId::FileCannotCreate, QT_TRANSLATE_NOOP("Message", "Cannot create file \"%1\": %2")},

    {MessageId::ChartAddressNotHttp,
     QT_TRANSLATE_NOOP("Message",
                       "The chart address must begin with http:// (other kinds of address, "
                       "https:// included, cannot be used).")},
    {MessageId::ChartAddressHasSpaces,
     QT_TRANSLATE_NOOP("Message", "The chart address must not contain spaces.")},
    {MessageId::ChartAddressHasLogin,
     QT_TRANSLATE_NOOP("Message", "The chart address must not contain a user name or password.")},
    {MessageId::ChartAddressNoHost,
     QT_TRANSLATE_NOOP("Message", "The chart address must name a host after http://.")},
    {MessageId::ChartAddressBadIpv6,
     QT_TRANSLATE_NOOP("Message", "The chart address has an IPv6 host that is not well formed.")},
    {MessageId::ChartAddressBadPort,
     QT_TRANSLATE_NOOP("Message",
                       "The chart address has a port that is not a number from 1 to 65535.")},

    {MessageId::UnknownFailure, QT_TRANSLATE_NOOP("Message", "Unknown failure")},
};

#undef QT_TRANSLATE_NOOP

// Evaluated by the compiler: true only when the table has exactly kMessageIdCount rows and row i
// holds the id whose numeric value is i. Together these two checks make the direct indexing in
// EnglishTemplate return the right text for every valid id. They also require the ids to start at
// 0 with no gaps.
constexpr bool InIdOrder() {
    // A missing or extra row fails here even when the rows that are present are in order.
    if (std::size(kTemplates) != static_cast<std::size_t>(kMessageIdCount)) return false;
    // Casting each id to size_t gives the position it must occupy; the first mismatch ends the
    // check.
    for (std::size_t i = 0; i < std::size(kTemplates); ++i)
        if (static_cast<std::size_t>(kTemplates[i].id) != i) return false;
    return true;
}
// A table out of step with MessageId stops compilation, so such a table can never run.
static_assert(InIdOrder(), "one template for each id, in the order of the ids");

}  // namespace

// Picks the row by the id's numeric value, which InIdOrder ties to the row's position. An id
// outside the table, such as a value cast from an out-of-range integer, gets an empty text instead
// of a read past the array, and FillTemplate then yields an empty message.
const char* EnglishTemplate(MessageId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(kTemplates) ? kTemplates[index].english : "";
}

std::string FillTemplate(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    // The reserve is only a guess of sixteen bytes per argument; a longer result still grows as
    // needed.
    out.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Maps '1' to index 0, up to '9' to index 8.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                // Skips the digit; with the loop's own step, both characters of the placeholder
                // are consumed.
                ++i;
                continue;
            }
        }
        // Reached for ordinary characters and for any % that did not form a filled placeholder.
        out += c;
    }
    return out;
}

std::string Message::English() const {
    if (id_ == MessageId::Text) return text_;
    std::vector<std::string> args;
    // One rendered text per argument, in order, so %1 takes the first argument.
    args.reserve(args_.size());
    for (const Message& arg : args_) {
        args.push_back(arg.English());
        std::string& text = args.back();
        // Only A to Z are changed, by shifting the byte from the capital range to the small one.
        // An empty text, or one that starts with a digit, a quote or a non-ASCII byte, is left as
        // it is. Arguments of other kinds keep their case.
        if (arg.Kind() == ArgKind::Clause && !text.empty() && text[0] >= 'A' && text[0] <= 'Z')
            text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return FillTemplate(EnglishTemplate(id_), args);
}

}  // namespace myrtavo
