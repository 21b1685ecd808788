// The messages the core hands to the user, by identity: an id and its arguments. The English
// text of every id is kept in one table (messages.cpp); the windows translate a message by its id
// and insert its arguments, the command line prints its English text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace myrtavo {

// Each id's English template, with %1, %2, ... for its arguments, is in messages.cpp.
enum class MessageId : uint16_t {
    Text,  // a free text, shown as it is in every language (the system's reason, a name)

    // Numbers.
    NotAFloat,
    FloatOverflow,
    InvalidFloatOperation,
    FloatDivisionByZero,
    NegativeAmount,
    LiraWeightNotANumber,
    LiraWeightNegative,
    GoldPriceNotANumber,
    GoldPriceNegative,
    DollarPriceNotANumber,
    DollarPriceNegative,
    MsqalWeightNotANumber,
    MsqalWeightNegative,
    AdditionNotANumber,
    AdditionNegative,

    // The boxes of the trade and converter windows.
    PermissionErrorTitle,
    PermissionErrorText,
    InvalidAmountTitle,
    InvalidAmountText,
    InvalidNumberTitle,
    InvalidNumberText,

    // The zakah: stored dates and nisab, the zakah year, the nisab line.
    StoredNotADate,
    StoredDateOutOfRange,
    StoredNisabOutOfRange,
    StartAfterToday,
    DueAfterLastDate,
    ZakahDue,
    BelowNisab,
    HijriAdjustInvalid,
    HijriAdjustStoredInvalid,
    WornJewelleryInvalid,

    // The settings store.
    InvalidDataType,
    FailedToGetData,
    FailedToSetData,
    FailedToSetDataBecause,
    SettingsFileUnusable,
    FileAndReason,
    FolderCannotBeMade,
    FileWouldBeTooLarge,
    FileWouldNotReadBack,
    SettingsLocked,
    FolderNotFlushed,
    NoTemporaryFile,

    // Why a settings file cannot be read.
    AtLine,
    AtLineAndColumn,
    InValueStartedAt,
    NotARegularFile,
    FileTooLarge,
    BadEncoding,
    NulCharacter,
    UnpairedSurrogate,
    HalfUtf16Character,
    BigEndianUtf16,
    NulByte,
    ByteNotUtf8,
    EndsInsideHexValue,
    WineRegistryFile,
    NotARegistryFile,
    HexWithoutContinuation,
    NotKeyValueOrComment,
    MalformedKeyLine,
    UnknownRootKey,
    InvalidEscape,
    ValueOutsideKey,
    ValueNameNoClosingQuote,
    ValueHasNoData,
    TextAfterMinus,
    StringNoClosingQuote,
    TextAfterString,
    BadHexType,
    UnknownDataType,
    DwordDigits,
    MisplacedBackslash,
    EmptyHexByte,
    BadHexByte,
    HexFollowedByNonHex,
    EightBitRegedit4Text,

    // The holdings and their database.
    HoldingDescriptionEmpty,
    HoldingDescriptionNotUtf8,
    HoldingWeightNotANumber,
    HoldingWeightTooLarge,
    HoldingWeightNotPositive,
    HoldingUnitUnknown,
    HoldingGradeUnknown,
    LiraGradeOnly22,
    NotAMyrtavoDatabase,
    DatabaseDamaged,
    DatabaseNewer,
    DatabaseCannotOpen,
    DatabaseCannotRead,
    DatabaseNotWritten,
    DatabaseLockedTryAgain,
    DatabaseLocked,
    DatabaseLockedNothingChanged,
    PaymentAmountInvalid,
    PaymentCurrencyInvalid,
    PaymentDateInvalid,
    PaymentNoteNotUtf8,
    NoSuchStatement,

    // The price history and its CSV files.
    PriceDateInvalid,
    GoldPriceNotPlain,
    DollarPriceNotPlain,
    AdditionNotPlain,
    GoldPriceTooLarge,
    DollarPriceTooLarge,
    AdditionTooLarge,
    NoSuchPrice,
    CsvFirstLine,
    CsvLineEmpty,
    CsvFieldCount,
    PriceFileCannotOpen,
    FileCannotCreate,

    // The address of the price chart.
    ChartAddressNotHttp,
    ChartAddressHasSpaces,
    ChartAddressHasLogin,
    ChartAddressNoHost,
    ChartAddressBadIpv6,
    ChartAddressBadPort,

    // A failure that carries no message of its own.
    UnknownFailure,

    Count  // not an id: the number of ids
};

inline constexpr int kMessageIdCount = static_cast<int>(MessageId::Count);

// How a window inserts a plain argument into its translation of a message.
enum class ArgKind : uint8_t {
    Name,    // a name, a file, a stored text, the system's reason: as it is
    Typed,   // what the user typed: as typed
    Figure,  // a number or a date: in the digits the user chose
    Clause,  // a message after another's "...: ", its English beginning with a small letter
};

// A message: an id with its arguments, each a plain text or a message of its own (a reason
// inside a wrapper), or, with the id Text, a plain text.
class Message {
  public:
    Message() = default;
    // A plain text (a name, a file, a stored text, the system's reason), shown as it is.
    explicit Message(std::string text, ArgKind kind = ArgKind::Name)
        : text_(std::move(text)), kind_(kind) {}
    explicit Message(const char* text) : Message(std::string(text)) {}
    // An id is a message: its template with these arguments.
    Message(MessageId id, std::vector<Message> args = {})  // NOLINT(google-explicit-constructor)
        : id_(id), args_(std::move(args)) {}

    MessageId Id() const noexcept { return id_; }
    // The text of a plain text (id Text); empty otherwise.
    const std::string& Text() const noexcept { return text_; }
    ArgKind Kind() const noexcept { return kind_; }
    const std::vector<Message>& Args() const noexcept { return args_; }

    // The English text: the id's template with its arguments in English.
    std::string English() const;

    bool operator==(const Message&) const = default;

    friend Message Clause(Message message);

  private:
    MessageId id_ = MessageId::Text;
    std::string text_;
    ArgKind kind_ = ArgKind::Name;
    std::vector<Message> args_;
};

// Arguments of each kind.
inline Message Name(std::string text) {
    return Message(std::move(text), ArgKind::Name);
}
inline Message Typed(std::string text) {
    return Message(std::move(text), ArgKind::Typed);
}
inline Message Figure(std::string text) {
    return Message(std::move(text), ArgKind::Figure);
}
inline Message Figure(long long number) {
    return Figure(std::to_string(number));
}
// A message set into another after its "...: " (as "line 3: the date must be ...").
inline Message Clause(Message message) {
    message.kind_ = ArgKind::Clause;
    return message;
}

// The English template of an id, with %1, %2, ... for its arguments ("%1" for Text).
const char* EnglishTemplate(MessageId id);

// The template with %1..%9 replaced by the arguments, in one pass (an argument's own "%2" stays
// as it is); a number without an argument is left as it is.
std::string FillTemplate(const std::string& pattern, const std::vector<std::string>& args);

}  // namespace myrtavo
