// Messages by identity: one English template per id, filled in one pass, and the failures of the
// core carrying their ids (a reason inside a wrapper included) with the English text they always
// had.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/errors.h"
#include "core/formulas/calculation.h"
#include "core/messages.h"
#include "core/number/number_text.h"
#include "core/store/reg_file.h"
#include "core/store/reg_text.h"
#include "core/store/settings_store.h"
#include "tests/support/temp_folder.h"

namespace myrtavo {
namespace {

// The ids of a message and of every message inside it, outermost first.
std::vector<MessageId> Ids(const Message& message) {
    // The message's own id comes first, then each argument's ids depth-first. Arguments with the
    // Text id add nothing, since they are plain strings rather than messages with ids of their
    // own. So a wrapper around a located reason yields wrapper, location, reason.
    std::vector<MessageId> ids{message.Id()};
    for (const Message& arg : message.Args())
        if (arg.Id() != MessageId::Text)
            for (MessageId id : Ids(arg)) ids.push_back(id);
    return ids;
}

TEST(Messages, EveryIdHasItsOwnEnglishTemplate) {
    // The template is also the source text of the id's translation: two ids with one template
    // would share it.
    std::set<std::string> seen;
    // Each id from 1 up to kMessageIdCount - 1 must have a non-empty template. insert returns
    // false on a repeat, so two ids sharing one English text fail here.
    for (int i = 1; i < kMessageIdCount; ++i) {
        const std::string english = EnglishTemplate(static_cast<MessageId>(i));
        SCOPED_TRACE(i);
        EXPECT_FALSE(english.empty());
        EXPECT_TRUE(seen.insert(english).second) << english;
    }
    // Text's template is only its first argument, so a free text comes out as written.
    EXPECT_STREQ(EnglishTemplate(MessageId::Text), "%1");
}

TEST(Messages, TemplatesAreFilledInOnePass) {
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    } rows[] = {
        {"'%1' is %2", {"a", "b"}, "'a' is b"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %1 again", {"x"}, "x and x again"},
        {"an argument's own %2 stays: %1", {"%2", "no"}, "an argument's own no stays: %2"},
        {"no argument for %3, a lone %, 100%", {"a"}, "no argument for %3, a lone %, 100%"},
        {"%1", {""}, ""},
    };
    // One pass means inserted text is never scanned again. In the fourth row the argument "%2" is
    // inserted literally even though a second argument exists. A placeholder with no argument (%3
    // given one argument) and a % not followed by a digit are left as they stand.
    for (const auto& row : rows) EXPECT_EQ(FillTemplate(row.pattern, row.args), row.filled);
}

TEST(Messages, AFreeTextIsItsOwnEnglish) {
    // A failure built from a plain string takes the Text id. Its Message, what and Content all
    // give back that string.
    const EInvalidHolding failure("The description is empty");
    EXPECT_EQ(failure.Id(), MessageId::Text);
    EXPECT_EQ(failure.Message(), "The description is empty");
    EXPECT_STREQ(failure.what(), "The description is empty");
    EXPECT_EQ(failure.Content(), Message("The description is empty"));
    // Filling "%1" with this text inserts it once without rescanning it, so its own %1 survives.
    EXPECT_EQ(Message("with %1 in it").English(), "with %1 in it");
}

// Each failure: its class, its ids from the outside in, and its English text, which is what the
// command line prints.
TEST(Messages, FailuresCarryTheirIdsAndTheirEnglishText) {
    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "settings.reg";
    const auto store = [&](const std::string& lines) {
        test::WriteFileBytes(file,
                             "Windows Registry Editor Version 5.00\n\n"
                             "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n" +
                                 lines);
        SettingsStore settings(file);
        settings.OpenKey(kSettingsKey, true);
        return settings.ReadString("goldprice");
    };
    // The file path is part of the English text, so the expected wrapper is built from the
    // temporary file's real name.
    const std::string unusable = "The settings file " + file.string() + " cannot be used: ";
    const std::string unchanged =
        ". The file has not been changed; correct it, or move it away to start again with the "
        "default settings.";
    const struct {
        const char* behaviour;
        std::function<void()> run;
        std::vector<MessageId> ids;
        std::string english;
    } rows[] = {
        {"a text that is not a number",
         [] {
             StrToFloat("1x", {".", ""});
         },
         {MessageId::NotAFloat},
         "'1x' is not a valid floating point value"},
        {"a negative amount",
         [] {
             ReadAmount("-5", {".", ""});
         },
         {MessageId::NegativeAmount},
         "'-5' is not a valid amount: it must not be negative"},
        {"a negative gold price in the settings",
         [] {
             NumberFieldText("goldprice", "-3", {".", ""});
         },
         {MessageId::GoldPriceNegative},
         "The gold price must not be negative: '-3'"},
        {"a stored number of another type",
         [&] { store("\"goldprice\"=dword:00000001\n"); },
         {MessageId::InvalidDataType},
         "Invalid data type for 'goldprice'"},
        {"an unknown root key",
         [&] { store("[HKEY_NOWHERE\\Software]\n"); },
         {MessageId::SettingsFileUnusable, MessageId::AtLine, MessageId::UnknownRootKey},
         unusable + "line 4: unknown root key 'HKEY_NOWHERE'" + unchanged},
        {"a misplaced backslash inside a value",
         [&] { store("\"Pad\"=hex:01,\\\n  \\\n"); },
         {MessageId::SettingsFileUnusable, MessageId::AtLine, MessageId::InValueStartedAt,
          MessageId::MisplacedBackslash},
         unusable + "line 5: misplaced continuation backslash (in the value started at line 4)" +
             unchanged},
        {"a byte that is not UTF-8",
         [&] { store("\"goldprice\"=\"\xff\"\n"); },
         {MessageId::SettingsFileUnusable, MessageId::AtLineAndColumn, MessageId::ByteNotUtf8},
         unusable +
             "line 4, column 14: byte 0xFF is not UTF-8; export the key again in the default "
             "(Unicode) format" +
             unchanged},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        try {
            // A row whose action returns normally is reported as a failure. Catching the base
            // Exception covers every failure class these rows raise.
            row.run();
            ADD_FAILURE() << "no failure";
        } catch (const Exception& failure) {
            // Both the id chain and the English text must match, and Message() must equal
            // Content().English().
            EXPECT_EQ(Ids(failure.Content()), row.ids);
            EXPECT_EQ(failure.Message(), row.english);
            EXPECT_EQ(failure.Content().English(), row.english);
        }
    }
}

TEST(Messages, TheReadersReasonCarriesItsLineAndId) {
    try {
        ParseRegFile("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\X]\n\"a\"=\"b\n");
        ADD_FAILURE() << "no failure";
    } catch (const RegParseError& error) {
        EXPECT_EQ(Ids(error.Content()),
                  (std::vector<MessageId>{MessageId::AtLine, MessageId::StringNoClosingQuote}));
        // The reader's own error holds only the located reason, with no settings-file wrapper. Its
        // line is also given separately by Line().
        EXPECT_STREQ(error.what(), "line 4: string has no closing quote");
        EXPECT_EQ(error.Line(), 4);
    }
}

}  // namespace
}  // namespace myrtavo
