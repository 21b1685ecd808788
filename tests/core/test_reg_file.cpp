// The .reg reader and writer: value forms, refusals naming their line, encodings, keys, layout.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/store/reg_file.h"
#include "tests/support/failure.h"

namespace myrtavo {
namespace {

const std::string kHead =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n";
// The key ValueOf looks values up in.
const std::string kKey = "HKEY_CURRENT_USER\\Software\\myrtavo\\Setting";

// "35 00 32 00" -> bytes
std::vector<uint8_t> Bytes(const std::string& hex) {
    // Reads each blank-separated token as one hex byte; an empty string gives no bytes.
    std::vector<uint8_t> out;
    std::istringstream in(hex);
    std::string byte;
    while (in >> byte) out.push_back(static_cast<uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

// Throws when the key or the value is absent, so a parse that drops it fails that case with a
// readable reason.
RegValue ValueOf(const std::string& file, const std::string& name) {
    const RegFile parsed = ParseRegFile(file);
    const RegKey* key = parsed.FindKey(kKey);
    if (!key) throw std::runtime_error("no key");
    const RegNamedValue* value = key->Find(name);
    if (!value) throw std::runtime_error("no value " + name);
    return value->value;
}

std::string ParseFailure(const std::string& file) {
    // Returns the message ParseRegFile fails with, for comparison against the expected refusal.
    return test::FailureMessage([&] { ParseRegFile(file); }, "(parsed)");
}

std::string Utf16File(const std::string& utf8Ascii) {
    // Starts with the FF FE byte-order mark, then widens each byte to a little-endian unit with a
    // zero high byte, which is correct only for ASCII input.
    std::string out = "\xFF\xFE";
    for (char c : utf8Ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

struct FormRow {
    // behaviour names the trace; lines follow the key line; type is the registry type number;
    // bytes are the expected data in the form Bytes reads.
    const char* behaviour;
    std::string lines;  // after the key line
    const char* name;
    uint32_t type;
    const char* bytes;
};

TEST(RegFileRead, EveryValueFormGivesTheRegistrysTypeAndBytes) {
    // A quoted string is stored as UTF-16LE with a terminator. hex(1) data is kept as given with
    // none added, while hex(2) gets one only when its even-length data lacks it. An odd byte is
    // kept. A name spelled twice in different case is one value: the last data wins, and the first
    // spelling stays.
    const FormRow rows[] = {
        {"string", "\"goldprice\"=\"52\"", "goldprice", 1, "35 00 32 00 00 00"},
        {"string escapes", R"("p"="C:\\p\\\"q\"")", "p", 1,
         "43 00 3a 00 5c 00 70 00 5c 00 22 00 71 00 22 00 00 00"},
        {"line break escapes", R"("p"="a\nb\r")", "p", 1, "61 00 0a 00 62 00 0d 00 00 00"},
        {"empty string stores its terminator", "\"e\"=\"\"", "e", 1, "00 00"},
        {"semicolon inside quotes is data", "\"s\"=\"x;y\" ;note", "s", 1,
         "78 00 3b 00 79 00 00 00"},
        {"non-ASCII text", "\"n\"=\"\xC3\xA9\xF0\x9F\x98\x80\"", "n", 1, "e9 00 3d d8 00 de 00 00"},
        {"default value", "@=\"d\"", "", 1, "64 00 00 00"},
        {"empty name is the default value", "\"\"=\"d\"", "", 1, "64 00 00 00"},
        {"dword", "\"Grade\"=dword:00000015", "Grade", 4, "15 00 00 00"},
        {"short dword", "\"Grade\"=dword:15", "Grade", 4, "15 00 00 00"},
        {"dword with blanks and comment", "\t\"g\"\t=\tdword:\tFFFFFFFE\t;c", "g", 4,
         "fe ff ff ff"},
        {"binary", "\"b\"=hex:de,ad,be,ef", "b", 3, "de ad be ef"},
        {"empty binary", "\"b\"=hex:", "b", 3, ""},
        {"none without data", "\"z\"=hex(0):", "z", 0, ""},
        {"text with an inner NUL kept", "\"sz\"=hex(1):35,00,00,00,32,00,00,00", "sz", 1,
         "35 00 00 00 32 00 00 00"},
        {"hex(1) gets no terminator", "\"sz\"=hex(1):35,00", "sz", 1, "35 00"},
        {"expandable text gets its missing terminator", "\"t\"=hex(2):25,00", "t", 2,
         "25 00 00 00"},
        {"expandable text keeps an odd byte", "\"t\"=hex(2):25,00,41", "t", 2, "25 00 41"},
        {"multiple texts get one NUL unit", "\"m\"=hex(7):61,00,00,00,62,00", "m", 7,
         "61 00 00 00 62 00 00 00"},
        {"qword", "\"q\"=hex(b):ef,cd,ab,89,67,45,23,01", "q", 0xb, "ef cd ab 89 67 45 23 01"},
        {"long dword", "\"o\"=hex(4):15,00,00,00,00,00,00,00", "o", 4, "15 00 00 00 00 00 00 00"},
        {"undefined type", "\"c\"=hex(100):01,02", "c", 0x100, "01 02"},
        {"largest type number", "\"c\"=hex(ffffffff):1", "c", 0xffffffff, "01"},
        {"upper-case single-digit bytes", "\"b\"=hex:A,0B", "b", 3, "0a 0b"},
        {"trailing comma", "\"b\"=hex:01,02,", "b", 3, "01 02"},
        {"continued over blank and comment lines", "\"b\"=hex:01,\\ ;note\n\n; c\n   02,\t\\\n03",
         "b", 3, "01 02 03"},
        {"continuation right after the tag", "\"b\"=hex:\\\n  01", "b", 3, "01"},
        {"name compares without case, last wins, first spelling kept",
         "\"Grade\"=dword:1\n\"GRADE\"=\"x\"", "grade", 1, "78 00 00 00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        const RegValue value = ValueOf(kHead + row.lines + "\n", row.name);
        EXPECT_EQ(value.type, row.type);
        EXPECT_EQ(value.data, Bytes(row.bytes));
    }
    // The merged value keeps the spelling it was first written with.
    EXPECT_EQ(ParseRegFile(kHead + "\"Grade\"=dword:1\n\"GRADE\"=\"x\"\n").keys[0].values[0].name,
              "Grade");
}

TEST(RegFileRead, Regedit4WidensAsciiTextInHexAndRefusesEightBitText) {
    const std::string head = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n";
    // In a REGEDIT4 file, hex(2) bytes are taken as ASCII and widened to UTF-16 with a terminator;
    // plain hex bytes are not widened.
    const RegValue value = ValueOf(head + "\"t\"=hex(2):25,54,25,00\n", "t");
    EXPECT_EQ(value.type, 2u);
    EXPECT_EQ(value.data, Bytes("25 00 54 00 25 00 00 00"));
    EXPECT_EQ(ValueOf(head + "\"b\"=hex:e9\n", "b").data, Bytes("e9"));
    // A byte above 7F in REGEDIT4 text cannot be widened without knowing a code page, so it is
    // refused.
    EXPECT_EQ(ParseFailure(head + "\"t\"=hex(2):e9,00\n"),
              "line 4: 8-bit text in a REGEDIT4 hex value: the code page is unknown");
}

TEST(RegFileRead, RefusesWhatRegeditWouldSkipAndNamesTheLine) {
    // Each refusal names the line it was found on. Errors inside a continued hex value also name
    // the line the value started on, and the end of the file is reported at the last line read.
    const struct {
        const char* behaviour;
        std::string file;
        const char* message;
    } rows[] = {
        {"no header", "[HKEY_CURRENT_USER\\Software]\n",
         "line 1: not a registry file (expected 'Windows Registry Editor Version 5.00' or "
         "'REGEDIT4')"},
        {"empty file", "",
         "line 1: not a registry file (expected 'Windows Registry Editor Version 5.00' or "
         "'REGEDIT4')"},
        {"lower-case header", "regedit4\n",
         "line 1: not a registry file (expected 'Windows Registry Editor Version 5.00' or "
         "'REGEDIT4')"},
        {"blank line before the header", "\nREGEDIT4\n",
         "line 1: not a registry file (expected 'Windows Registry Editor Version 5.00' or "
         "'REGEDIT4')"},
        {"Wine's own format", "WINE REGISTRY Version 2\n",
         "line 1: a Wine registry file, not a .reg export (export the key with 'wine regedit "
         "/e')"},
        {"value before any key", "REGEDIT4\n\"a\"=\"b\"\n", "line 2: value outside a key"},
        {"unrecognised line", kHead + "goldprice=52\n", "line 4: not a key, value or comment line"},
        {"key line without bracket", kHead + "[HKEY_CURRENT_USER\\x\n",
         "line 4: malformed key line"},
        {"space after bracket", kHead + "[ HKEY_CURRENT_USER\\x]\n", "line 4: malformed key line"},
        {"text after key", kHead + "[HKEY_CURRENT_USER\\x] #\n", "line 4: malformed key line"},
        {"unknown root", kHead + "[HKCU\\Software]\n", "line 4: unknown root key 'HKCU'"},
        {"name without closing quote", kHead + "\"abc=1\n",
         "line 4: value name has no closing quote"},
        {"missing equals", kHead + "\"a\" \"b\"\n", "line 4: value has no data"},
        {"nothing after equals", kHead + "\"a\"=  \n", "line 4: value has no data"},
        {"unterminated string", kHead + "\"a\"=\"b\n", "line 4: string has no closing quote"},
        {"text after string", kHead + "\"a\"=\"x\" #c\n",
         "line 4: unexpected text after the string"},
        {"unknown escape", kHead + "\"a\"=\"C:\\temp\"\n",
         "line 4: invalid escape '\\t' (write '\\\\' for a backslash)"},
        {"NUL escape", kHead + "\"a\"=\"\\0\"\n",
         "line 4: invalid escape '\\0' (write '\\\\' for a backslash)"},
        {"upper-case type tag", kHead + "\"a\"=DWORD:1\n", "line 4: unknown data type"},
        {"unquoted data", kHead + "\"a\"=x\n", "line 4: unknown data type"},
        {"nine dword digits", kHead + "\"a\"=dword:000000001\n",
         "line 4: dword needs 1 to 8 hex digits"},
        {"0x dword", kHead + "\"a\"=dword:0x1\n", "line 4: dword needs 1 to 8 hex digits"},
        {"space inside dword", kHead + "\"a\"=dword:00 01\n",
         "line 4: dword needs 1 to 8 hex digits"},
        {"type number too large", kHead + "\"a\"=hex(100000000):01\n",
         "line 4: bad type number in hex(...)"},
        {"0x type number", kHead + "\"a\"=hex(0x2):01\n", "line 4: bad type number in hex(...)"},
        {"byte above ff", kHead + "\"a\"=hex:100\n", "line 4: bad byte '100' in hex data"},
        {"empty element", kHead + "\"a\"=hex:01,,02\n",
         "line 4: bad byte '' in hex data (empty element)"},
        {"leading comma", kHead + "\"a\"=hex:,01\n",
         "line 4: bad byte '' in hex data (empty element)"},
        {"backslash right after a byte", kHead + "\"a\"=hex:01,02\\\n03\n",
         "line 4: misplaced continuation backslash"},
        {"text after backslash", kHead + "\"a\"=hex:01,\\#\n",
         "line 4: misplaced continuation backslash"},
        {"line of only a backslash", kHead + "\"a\"=hex:01,\\\n  \\\n",
         "line 5: misplaced continuation backslash (in the value started at line 4)"},
        {"byte split across lines", kHead + "\"a\"=hex:01,\\\n0g,02\n",
         "line 5: bad byte '0g' in hex data (in the value started at line 4)"},
        {"continuation followed by a value line", kHead + "\"a\"=hex:01,\\\n\"b\"=\"c\"\n",
         "line 5: hex data continued from line 4 is followed by a non-hex line"},
        {"bare hex line after a finished value", kHead + "\"a\"=hex:01,02,\n  03,04\n",
         "line 5: hex data without a continued value (missing '\\' on line 4?)"},
        {"file ends inside a continued value", kHead + "\"a\"=hex:01,\\\n",
         "line 4: file ends inside the hex value started at line 4"},
        {"file ends inside a value continued over comments",
         kHead + "\"a\"=hex:01,\\\n  02,\\\n; note\n",
         "line 6: file ends inside the hex value started at line 4"},
        {"text after a deletion", kHead + "\"a\"=- #\n", "line 4: unexpected text after '-'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        EXPECT_EQ(ParseFailure(row.file), row.message);
    }
}

TEST(RegFileRead, RefusesEncodingsItCannotReadAndNamesTheLine) {
    // Shared tail of the encoding messages. Byte-level faults in UTF-8 also give a column.
    const std::string bad = "not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)";
    const struct {
        const char* behaviour;
        std::string bytes;
        std::string message;
    } rows[] = {
        {"UTF-16BE", std::string("\xFE\xFF\0R", 4), "line 1: big-endian UTF-16: " + bad},
        {"UTF-16 without BOM", Utf16File("REGEDIT4\n").substr(2),
         "line 1, column 2: a NUL byte: " + bad},
        {"NUL character in UTF-16", Utf16File(std::string("REGEDIT4\r\n\0", 11)),
         "line 2: a NUL character: " + bad},
        {"odd length UTF-16", Utf16File("REGEDIT4\n\n[HKEY_CURRENT_USER\\x]\n") + "X",
         "line 4: the file ends in half a UTF-16 character: " + bad},
        {"unpaired surrogate in UTF-16",
         Utf16File("REGEDIT4\n\"a\"=\"") + std::string("\x00\xDC", 2),
         "line 2: an unpaired UTF-16 surrogate: " + bad},
        {"NUL byte in UTF-8", kHead + "\"a\"=\"x" + std::string(1, '\0') + "\"\n",
         "line 4, column 7: a NUL byte: " + bad},
        {"byte that is not UTF-8", kHead + "\"a\"=\"caf\xE9\"\n",
         "line 4, column 9: byte 0xE9 is not UTF-8; export the key again in the default (Unicode) "
         "format"},
        {"byte that is not UTF-8 after CR line ends", "REGEDIT4\r\r\x80",
         "line 3, column 1: byte 0x80 is not UTF-8; export the key again in the default (Unicode) "
         "format"},
        {"file too large", "REGEDIT4\n" + std::string(kMaxRegFileSize, ';'),
         "file too large for a settings file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.behaviour);
        EXPECT_EQ(ParseFailure(row.bytes), row.message);
    }
}

TEST(RegFileRead, ManyKeysAndDeletionsKeepTheirMeaning) {
    // Thousands of keys, a tree deletion among them, keys added again after their deletion, and
    // values deleted and set again: the result is what applying the lines in order leaves.
    std::string file = "REGEDIT4\n";
    for (int k = 0; k < 3000; ++k)
        file += "[HKEY_CURRENT_USER\\T\\K" + std::to_string(k) +
                "]\n\"v\"=dword:" + std::to_string(k % 10) + "\n";
    // The lower-case deletion still matches T and takes every key beneath it.
    file += "[-HKEY_CURRENT_USER\\t]\n";
    // K7 comes back after the deletion. "A"=- deletes "a" despite the case difference, and setting
    // "a" again adds it after "b".
    file += "[HKEY_CURRENT_USER\\T\\K7]\n\"a\"=\"1\"\n\"b\"=\"2\"\n\"A\"=-\n\"a\"=\"3\"\n";
    // T! is not beneath T, so the tree deletion leaves it in place.
    file += "[HKEY_CURRENT_USER\\T!]\n\"x\"=\"kept\"\n";
    const RegFile parsed = ParseRegFile(file);
    // Only the re-added K7 and T! remain.
    ASSERT_EQ(parsed.keys.size(), 2u);
    EXPECT_EQ(parsed.keys[0].path, "HKEY_CURRENT_USER\\T\\K7");
    ASSERT_EQ(parsed.keys[0].values.size(), 2u);
    EXPECT_EQ(parsed.keys[0].values[0].name, "b");
    EXPECT_EQ(parsed.keys[0].values[1].name, "a");
    EXPECT_EQ(parsed.keys[0].Find("A")->value, StringValue("3"));
    // FindKey ignores case and a trailing backslash.
    EXPECT_EQ(parsed.FindKey("hkey_current_user\\t\\k7\\"), &parsed.keys[0]);
    EXPECT_EQ(parsed.FindKey("HKEY_CURRENT_USER\\T\\K8"), nullptr);
    EXPECT_EQ(parsed.keys[1].path, "HKEY_CURRENT_USER\\T!");
}

// Keys of a few values are scanned, keys of many are indexed: both give the same answers.
TEST(RegFileRead, KeysOfFewAndOfManyValuesKeepTheirMeaning) {
    // 4 and 40 values, so that both the scanned and the indexed lookup meet the same edits.
    for (const int count : {4, 40}) {
        SCOPED_TRACE(count);
        std::string file = kHead;
        for (int i = 0; i < count; ++i) {
            char line[40];
            std::snprintf(line, sizeof line, "\"v%d\"=dword:%x\n", i, i);
            file += line;
        }
        // V1 is deleted and then re-added at the end as v1. v2 is changed in place and keeps its
        // position. v0 is deleted twice, and the second deletion of a missing value is not an
        // error. That leaves count - 1 values, starting with v2.
        file += "\"V1\"=-\n\"v2\"=\"x\"\n\"v1\"=\"again\"\n\"V0\"=-\n\"v0\"=-\n";
        RegFile parsed = ParseRegFile(file);
        RegKey& key = parsed.keys[0];
        ASSERT_EQ(key.values.size(), static_cast<std::size_t>(count - 1));
        EXPECT_EQ(key.values[0].name, "v2");
        EXPECT_EQ(key.values[0].value, StringValue("x"));
        EXPECT_EQ(key.values.back().name, "v1");
        EXPECT_EQ(key.Find("V1")->value, StringValue("again"));
        EXPECT_EQ(key.Find("v0"), nullptr);
        EXPECT_EQ(key.Find("V" + std::to_string(count - 1))->value, DwordValue(count - 1));

        // Set and Find on the result, also after values were removed directly.
        key.Set("NEW", DwordValue(7));
        key.Set("v2", DwordValue(8));
        EXPECT_EQ(key.values.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(key.Find("new")->value, DwordValue(7));
        EXPECT_EQ(key.values[0].value, DwordValue(8));
        // Erasing from values directly must not leave a stale index: V2 is gone, and NEW is still
        // found.
        std::erase_if(key.values, [](const RegNamedValue& v) { return v.name == "v2"; });
        EXPECT_EQ(key.Find("V2"), nullptr);
        EXPECT_EQ(key.Find("New")->value, DwordValue(7));
    }
}

TEST(RegFileRead, AcceptsEveryEncodingAndLineEndWithTheSameMeaning) {
    // A header, a key, a string, a hex value continued onto a second line and a dword: one example
    // of each kind of line.
    const std::string lines[] = {"Windows Registry Editor Version 5.00",
                                 "",
                                 "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]",
                                 "\"goldprice\"=\"61.5\"",
                                 "\"b\"=hex:01,\\",
                                 "  02",
                                 "\"Grade\"=dword:00000018"};
    const auto join = [&](const std::string& end) {
        std::string out;
        for (const auto& line : lines) out += line + end;
        return out;
    };
    // The LF form is the reference, and each other form must serialize to the same text.
    const RegFile expected = ParseRegFile(join("\n"));
    ASSERT_EQ(expected.keys.size(), 1u);
    ASSERT_EQ(expected.keys[0].values.size(), 3u);
    const struct {
        const char* behaviour;
        std::string bytes;
    } forms[] = {
        {"UTF-16LE with BOM and CRLF", Utf16File(join("\r\n"))},
        {"UTF-8 with BOM and CR", "\xEF\xBB\xBF" + join("\r")},
        {"UTF-8 and CRLF, no final line end", join("\r\n").substr(0, join("\r\n").size() - 2)},
        {"indented header", "  \t" + join("\n")},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.behaviour);
        const RegFile parsed = ParseRegFile(form.bytes);
        EXPECT_EQ(SerializeRegFile(parsed), SerializeRegFile(expected));
    }
}

TEST(RegFileRead, AppliesKeyAndValueDeletionsInOrder) {
    // The deletion of Obsolete takes Obsolete and its Child, but not ObsoleteNot, which only
    // shares the prefix. The value after the deletion line belongs to no kept key. The last key
    // line differs in case, has a doubled and a trailing backslash, yet reopens Setting, where
    // deleting a value that is missing is not an error.
    const RegFile parsed = ParseRegFile(
        "REGEDIT4\n"
        "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n\"a\"=\"1\"\n\"b\"=\"2\"\n"
        "[HKEY_CURRENT_USER\\Software\\myrtavo\\Obsolete]\n\"x\"=\"1\"\n"
        "[HKEY_CURRENT_USER\\Software\\myrtavo\\Obsolete\\Child]\n"
        "[HKEY_CURRENT_USER\\Software\\myrtavo\\ObsoleteNot]\n"
        "[-HKEY_CURRENT_USER\\Software\\myrtavo\\obsolete]\n\"dropped\"=\"1\"\n"
        "[hkey_current_user\\Software\\\\myrtavo\\Setting\\]\n\"A\"=-\n\"missing\"=-\n");
    // Setting and ObsoleteNot remain, in the order they were first written.
    ASSERT_EQ(parsed.keys.size(), 2u);
    EXPECT_EQ(parsed.keys[0].path, kKey);
    ASSERT_EQ(parsed.keys[0].values.size(), 1u);
    EXPECT_EQ(parsed.keys[0].values[0].name, "b");
    EXPECT_EQ(parsed.keys[1].path, "HKEY_CURRENT_USER\\Software\\myrtavo\\ObsoleteNot");
}

TEST(RegFileWrite, WritesRegeditsLayoutInUtf8WithLf) {
    RegFile file;
    file.keys.reserve(2);  // `key` stays valid when the second key is added
    RegKey& key = file.AddKey(kKey);
    // Builds REG_SZ data as UTF-16LE with a two-byte terminator, so it can be written as a quoted
    // string.
    const auto text = [](const std::string& t) {
        RegValue v{kRegSz, Utf8ToUtf16Le(t)};
        v.data.insert(v.data.end(), {0, 0});
        return v;
    };
    // Values are written in the order they were set.
    key.Set("weightoflira", text("7.216"));
    key.Set("goldprice", text("52"));
    key.Set("Grade", {kRegDword, Bytes("15 00 00 00")});
    key.Set("q\"\\", text("a\\\"b\n"));
    // Data that is not one terminated UTF-16 text, such as an inner NUL, no bytes, an odd byte or
    // a lone surrogate, cannot be a quoted string, so each of these is written as hex(1).
    key.Set("", {kRegSz, Bytes("35 00 00 00 32 00 00 00")});
    key.Set("empty", {kRegSz, {}});
    key.Set("odd", {kRegSz, Bytes("35 00 00")});
    key.Set("lone surrogate", {kRegSz, Bytes("00 d8 00 00")});
    // A dword that is not four bytes is written as hex(4), and a type with no name of its own as
    // hex(abcd).
    key.Set("short", {kRegDword, Bytes("15 00")});
    key.Set("blob", {kRegBinary, {}});
    key.Set("c", {0xabcd, Bytes("01")});
    key.Set("unit", {kRegExpandSz, Bytes("25 00 55 00 53 00 45 00 52 00 50 00 52 00 4f 00 46 00 "
                                         "49 00 4c 00 45 00 25 00 5c 00 70 00 72 00 69 00 63 00 "
                                         "65 00 73 00 5c 00 74 00 6f 00 64 00 61 00 79 00 2e 00 "
                                         "74 00 78 00 74 00 00 00")});
    file.AddKey("HKEY_CURRENT_USER\\Software\\Other");
    // The default value is written as @. Long hex lines wrap after a comma with a backslash, and
    // continue indented by two spaces. Each key ends with a blank line.
    EXPECT_EQ(SerializeRegFile(file),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n"
              "\"weightoflira\"=\"7.216\"\n"
              "\"goldprice\"=\"52\"\n"
              "\"Grade\"=dword:00000015\n"
              "\"q\\\"\\\\\"=\"a\\\\\\\"b\\n\"\n"
              "@=hex(1):35,00,00,00,32,00,00,00\n"
              "\"empty\"=hex(1):\n"
              "\"odd\"=hex(1):35,00,00\n"
              "\"lone surrogate\"=hex(1):00,d8,00,00\n"
              "\"short\"=hex(4):15,00\n"
              "\"blob\"=hex:\n"
              "\"c\"=hex(abcd):01\n"
              "\"unit\"=hex(2):25,00,55,00,53,00,45,00,52,00,50,00,52,00,4f,00,46,00,49,00,4c,\\\n"
              "  00,45,00,25,00,5c,00,70,00,72,00,69,00,63,00,65,00,73,00,5c,00,74,00,6f,00,\\\n"
              "  64,00,61,00,79,00,2e,00,74,00,78,00,74,00,00,00\n\n"
              "[HKEY_CURRENT_USER\\Software\\Other]\n\n");
    // Whatever was written reads back to the same keys, types and bytes.
    const RegFile again = ParseRegFile(SerializeRegFile(file));
    ASSERT_EQ(again.keys.size(), 2u);
    ASSERT_EQ(again.keys[0].values.size(), key.values.size());
    for (std::size_t i = 0; i < key.values.size(); ++i) {
        SCOPED_TRACE(key.values[i].name);
        EXPECT_EQ(again.keys[0].values[i].name, key.values[i].name);
        EXPECT_EQ(again.keys[0].values[i].value, key.values[i].value);
    }
}

TEST(RegFileWrite, WindowsExportRoundTripsValueForValue) {
    // A fixture exported by regedit in UTF-16LE with CRLF line ends.
    std::ifstream in(MYRTAVO_TEST_DATA "/core/fixtures/windows_export.reg", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const RegFile parsed = ParseRegFile(bytes);
    ASSERT_EQ(parsed.keys.size(), 3u);
    const std::string text = SerializeRegFile(parsed);
    // Our layout is regedit's, in UTF-8 with LF: the same file once decoded.
    std::string decoded;
    // Skips the two-byte mark, drops CR units and keeps each unit's low byte, with \xE9 written as
    // its UTF-8 pair. The decoding therefore holds only for units below 0x100.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        if (bytes[i] == '\r' && bytes[i + 1] == 0) continue;
        decoded += bytes[i] == '\xE9' ? std::string("\xC3\xA9") : std::string(1, bytes[i]);
    }
    EXPECT_EQ(text, decoded);
    // A second parse and write gives the same text back unchanged.
    EXPECT_EQ(SerializeRegFile(ParseRegFile(text)), text);
}

}  // namespace
}  // namespace myrtavo
