#include "ui/text/message_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "ui/text/digits.h"
#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

struct Pattern {
    const char* expression;   // the English text, its variable parts captured
    const char* translation;  // with %1, %2, ... for the captured parts
};

const char* const kSettingsFileUnusable = QT_TRANSLATE_NOOP(
    "Message",
    "The settings file %1 cannot be used: %2. The file has not been changed; correct it, or move "
    "it away to start again with the default settings.");

// Quotes what the user typed, shown as typed (TypedText).
const char* const kNotANumber =
    QT_TRANSLATE_NOOP("Message", "'%1' is not a valid floating point value");

// Texts without variable parts translate whole; these hold the others.
const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = {
        {R"(^'(.*)' is not a valid floating point value$)", kNotANumber},
        {R"(^Invalid data type for '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "Invalid data type for '%1'")},
        {R"(^Failed to get data for '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "Failed to get data for '%1'")},
        {R"(^'(.*)' is not a valid amount: it must not be negative$)",
         QT_TRANSLATE_NOOP("Message", "'%1' is not a valid amount: it must not be negative")},
        // The store's failure with where and why it failed; the reason is the system's.
        {R"(^Failed to set data for '([^']*)': (.*)$)",
         QT_TRANSLATE_NOOP("Message", "Failed to set data for '%1': %2")},
        {R"(^Failed to set data for '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "Failed to set data for '%1'")},
        {R"(^The lira weight is not a valid number: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The lira weight is not a valid number: '%1'")},
        {R"(^The lira weight must not be negative: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The lira weight must not be negative: '%1'")},
        {R"(^The gold price is not a valid number: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The gold price is not a valid number: '%1'")},
        {R"(^The gold price must not be negative: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The gold price must not be negative: '%1'")},
        {R"(^The dollar price is not a valid number: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The dollar price is not a valid number: '%1'")},
        {R"(^The dollar price must not be negative: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The dollar price must not be negative: '%1'")},
        {R"(^The msqal weight is not a valid number: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The msqal weight is not a valid number: '%1'")},
        {R"(^The msqal weight must not be negative: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The msqal weight must not be negative: '%1'")},
        {R"(^The addition per msqal is not a valid number: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The addition per msqal is not a valid number: '%1'")},
        {R"(^The addition per msqal must not be negative: '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The addition per msqal must not be negative: '%1'")},
        {R"(^'(.*)' stored as (\w+) is not a date of the form YYYY-MM-DD$)",
         QT_TRANSLATE_NOOP("Message", "'%1' stored as %2 is not a date of the form YYYY-MM-DD")},
        {R"(^'(.*)' stored as (\w+) cannot be used: dates must be between (\S+) and (\S+)$)",
         QT_TRANSLATE_NOOP("Message",
                           "'%1' stored as %2 cannot be used: dates must be between %3 and %4")},
        {R"(^'(.*)' stored as (\w+) cannot be used: the nisab must be from (\d+) to (\d+) grams of pure gold$)",
         QT_TRANSLATE_NOOP("Message",
                           "'%1' stored as %2 cannot be used: the nisab must be from %3 to %4 "
                           "grams of pure gold")},
        {R"(^'(.*)' stored as (\w+) cannot be used: the Hijri adjustment must be a whole number of days from (-?\d+) to (\d+)$)",
         QT_TRANSLATE_NOOP("Message",
                           "'%1' stored as %2 cannot be used: the Hijri adjustment must be a "
                           "whole number of days from %3 to %4")},
        {R"(^The start of the zakah year, (.*), is after today, (.*)$)",
         QT_TRANSLATE_NOOP("Message", "The start of the zakah year, %1, is after today, %2")},
        {R"(^The zakah year that started on (.*) falls due after (\S+): dates must be between (\S+) and (\S+)$)",
         QT_TRANSLATE_NOOP("Message",
                           "The zakah year that started on %1 falls due after %2: dates must be "
                           "between %3 and %4")},
        {R"(^The settings file (.*) cannot be used: (.*)\. The file has not been changed; correct it, or move it away to start again with the default settings\.$)",
         kSettingsFileUnusable},
        {R"(^Zakah is due: (.*) msqal of grade (\d+) hold (.*) g of pure gold; the nisab is (.*) g \((.*) msqal of grade \d+\)\.$)",
         QT_TRANSLATE_NOOP("Message",
                           "Zakah is due: %1 msqal of grade %2 hold %3 g of pure gold; the "
                           "nisab is %4 g (%5 msqal of grade %2).")},
        {R"(^Below the nisab: no zakah is due on (.*) msqal of grade (\d+) \((.*) g of pure gold; the nisab is (.*) g, (.*) msqal of grade \d+\)\.$)",
         QT_TRANSLATE_NOOP("Message",
                           "Below the nisab: no zakah is due on %1 msqal of grade %2 (%3 g of "
                           "pure gold; the nisab is %4 g, %5 msqal of grade %2).")},
        {R"(^'(.*)' is not a valid WornJewellery: it is counted or exempt$)",
         QT_TRANSLATE_NOOP("Message",
                           "'%1' is not a valid WornJewellery: it is counted or exempt")},
        // The holdings' refusals of an item, and the database's failures (each names the file).
        {R"(^The weight '(.*)' is not a number \(digits, with "\." before any decimals\)$)",
         QT_TRANSLATE_NOOP("Message",
                           "The weight '%1' is not a number (digits, with \".\" before any "
                           "decimals)")},
        {R"(^The weight '(.*)' is too large$)",
         QT_TRANSLATE_NOOP("Message", "The weight '%1' is too large")},
        {R"(^The weight must be more than zero, not '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "The weight must be more than zero, not '%1'")},
        {R"(^Lira coins are grade 22, not (.*)$)",
         QT_TRANSLATE_NOOP("Message", "Lira coins are grade 22, not %1")},
        {R"(^The file '(.*)' is not a Myrtavo database; it was left as it is\. Move it away or choose another file\.$)",
         QT_TRANSLATE_NOOP("Message",
                           "The file '%1' is not a Myrtavo database; it was left as it is. Move "
                           "it away or choose another file.")},
        {R"(^The database '(.*)' is damaged; it was left as it is\. Restore a copy of it or move it away to start a new one\.$)",
         QT_TRANSLATE_NOOP("Message",
                           "The database '%1' is damaged; it was left as it is. Restore a copy "
                           "of it or move it away to start a new one.")},
        {R"(^The database '(.*)' was written by a newer Myrtavo \(version (\d+); this one reads up to (\d+)\); it was left as it is\.$)",
         QT_TRANSLATE_NOOP("Message",
                           "The database '%1' was written by a newer Myrtavo (version %2; this "
                           "one reads up to %3); it was left as it is.")},
        {R"(^The database '(.*)' cannot be opened$)",
         QT_TRANSLATE_NOOP("Message", "The database '%1' cannot be opened")},
        {R"(^The database '(.*)' cannot be read$)",
         QT_TRANSLATE_NOOP("Message", "The database '%1' cannot be read")},
        {R"(^The database '(.*)' could not be written; nothing was changed$)",
         QT_TRANSLATE_NOOP("Message",
                           "The database '%1' could not be written; nothing was changed")},
        {R"(^The database '(.*)' is locked by another program for too long(?:; try again|; nothing was changed)?$)",
         QT_TRANSLATE_NOOP("Message",
                           "The database '%1' is locked by another program for too long; try "
                           "again")},
        {R"(^The amount must be a number more than zero, with "\." before any decimals, not '(.*)'$)",
         QT_TRANSLATE_NOOP("Message",
                           "The amount must be a number more than zero, with \".\" before any "
                           "decimals, not '%1'")},
    };
    return patterns;
}

// The whole texts, listed for the translation tools.
[[maybe_unused]] const char* const kWholeTexts[] = {
    QT_TRANSLATE_NOOP("Message", "Floating point overflow"),
    QT_TRANSLATE_NOOP("Message", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("Message", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("Message", "Permision Error!"),
    QT_TRANSLATE_NOOP("Message",
                      "Unable to create Registry data, Make sure you have Administrator "
                      "Privilege."),
    QT_TRANSLATE_NOOP("Message", "Invalid Amount"),
    QT_TRANSLATE_NOOP("Message", "Please Enter a valid Number ."),
    QT_TRANSLATE_NOOP("Message", "Invalid Number"),
    QT_TRANSLATE_NOOP("Message", "Please enter a valid number."),
    QT_TRANSLATE_NOOP("Message", "Unknown failure"),
    QT_TRANSLATE_NOOP("Message", "Nothing was saved."),
    QT_TRANSLATE_NOOP("Message", "The description is empty"),
    QT_TRANSLATE_NOOP("Message", "The description is not UTF-8 text"),
    // The chart address's rules.
    QT_TRANSLATE_NOOP("Message",
                      "The chart address must begin with http:// (other kinds of address, "
                      "https:// included, cannot be used)."),
    QT_TRANSLATE_NOOP("Message", "The chart address must not contain spaces."),
    QT_TRANSLATE_NOOP("Message", "The chart address must name a host after http://."),
    QT_TRANSLATE_NOOP("Message",
                      "The chart address has a port that is not a number from 1 to 65535."),
    // The standard buttons of the boxes, in the glossary's words rather than Qt's own.
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

// Why the settings file cannot be read: "line N[, column C]: " and a reason, each part in turn.
[[maybe_unused]] const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("Message",
                      "not a registry file (expected 'Windows Registry Editor Version 5.00' or "
                      "'REGEDIT4')"),
    QT_TRANSLATE_NOOP("Message",
                      "a Wine registry file, not a .reg export (export the key with 'wine "
                      "regedit /e')"),
    QT_TRANSLATE_NOOP("Message", "not a key, value or comment line"),
    QT_TRANSLATE_NOOP("Message", "malformed key line"),
    QT_TRANSLATE_NOOP("Message", "value outside a key"),
    QT_TRANSLATE_NOOP("Message", "value has no data"),
    QT_TRANSLATE_NOOP("Message", "string has no closing quote"),
    QT_TRANSLATE_NOOP("Message", "unexpected text after the string"),
    QT_TRANSLATE_NOOP("Message", "unknown data type"),
    QT_TRANSLATE_NOOP("Message", "dword needs 1 to 8 hex digits"),
    QT_TRANSLATE_NOOP("Message", "file too large for a settings file"),
    QT_TRANSLATE_NOOP("Message",
                      "not a readable text encoding (UTF-16LE with BOM or UTF-8 expected)"),
};

QString TranslatedReason(const QString& reason) {
    static const QRegularExpression where(
        QStringLiteral(R"(^line (\d+)(?:, column (\d+))?: (.*)$)"));
    const QRegularExpressionMatch match = where.match(reason);
    const QString bare = match.hasMatch() ? match.captured(3) : reason;
    const QByteArray key = bare.toUtf8();
    const QString translated = QCoreApplication::translate("Message", key.constData());
    if (!match.hasMatch()) return translated;
    if (match.captured(2).isEmpty())
        return QCoreApplication::translate("Message", "line %1: %2")
            .arg(match.captured(1), translated);
    return QCoreApplication::translate("Message", "line %1, column %2: %3")
        .arg(match.captured(1), match.captured(2), translated);
}

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopIsolate = u'\u2069';

bool IsRightToLeft(QChar c) {
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// Isolates each Latin run of an Arabic text (an address, a name, a file type, a version) that is
// not isolated already: a word with a Latin letter, and the words with Latin letters or digits
// that follow it, without the quotes, brackets and sentence marks around them.
QString WithLatinRunsIsolated(const QString& text) {
    if (std::none_of(text.begin(), text.end(), IsRightToLeft)) return text;
    const auto isWordChar = [](QChar c) { return !c.isSpace() && !IsRightToLeft(c); };
    const auto hasLatin = [](QStringView word) {
        return std::any_of(word.begin(), word.end(),
                           [](QChar c) { return c.direction() == QChar::DirL; });
    };
    const auto joins = [&](QStringView word) {
        return std::any_of(word.begin(), word.end(), [](QChar c) {
            return c.direction() == QChar::DirL || c.direction() == QChar::DirEN ||
                   c.direction() == QChar::DirAN;
        });
    };
    static const QString leading = QStringLiteral("'\"([\u00ab");
    static const QString trailing = QStringLiteral("'\").,;:!?]\u00bb\u060c\u061b\u061f");
    QString result;
    qsizetype i = 0;
    int depth = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == kFirstStrongIsolate) ++depth;
        if (c == kPopIsolate && depth > 0) --depth;
        if (depth > 0 || !isWordChar(c) || c == kPopIsolate) {
            result += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isWordChar(text.at(end)) && text.at(end) != kFirstStrongIsolate)
            ++end;
        if (!hasLatin(QStringView(text).mid(i, end - i))) {
            result += QStringView(text).mid(i, end - i);
            i = end;
            continue;
        }
        // Further words joined by spaces.
        for (;;) {
            qsizetype next = end;
            while (next < text.size() && text.at(next) == u' ') ++next;
            qsizetype wordEnd = next;
            while (wordEnd < text.size() && isWordChar(text.at(wordEnd)) &&
                   text.at(wordEnd) != kFirstStrongIsolate)
                ++wordEnd;
            if (next == end || wordEnd == next ||
                !joins(QStringView(text).mid(next, wordEnd - next)))
                break;
            end = wordEnd;
        }
        qsizetype first = i, last = end;
        while (first < last && leading.contains(text.at(first))) ++first;
        while (last > first && trailing.contains(text.at(last - 1))) --last;
        result += QStringView(text).mid(i, first - i);
        if (first < last)
            result += kFirstStrongIsolate + text.mid(first, last - first) + kPopIsolate;
        result += QStringView(text).mid(last, end - last);
        i = end;
    }
    return result;
}

// Qt takes the direction of a line of a box's text from its first letter with a direction, even
// one inside an isolate: an Arabic line that begins with an isolated Latin part is marked as
// right to left (U+200F RIGHT-TO-LEFT MARK).
QString WithArabicLinesMarked(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (std::none_of(line.begin(), line.end(), IsRightToLeft)) continue;
        const auto first = std::find_if(line.begin(), line.end(), [](QChar c) {
            return c.direction() == QChar::DirL || IsRightToLeft(c);
        });
        if (first != line.end() && first->direction() == QChar::DirL) line.prepend(u'\u200f');
    }
    return lines.join(u'\n');
}

QString Translated(const QString& text) {
    const QByteArray whole = text.toUtf8();
    const QString translated = QCoreApplication::translate("Message", whole.constData());
    if (translated != text) return translated;
    for (const Pattern& pattern : Patterns()) {
        const QRegularExpression expression(QString::fromUtf8(pattern.expression));
        const QRegularExpressionMatch match = expression.match(text);
        if (!match.hasMatch()) continue;
        QString result = QCoreApplication::translate("Message", pattern.translation);
        for (int i = 1; i <= expression.captureCount(); ++i) {
            const bool reason = pattern.translation == kSettingsFileUnusable && i == 2;
            const bool typed = pattern.translation == kNotANumber;
            result = result.arg(reason  ? TranslatedReason(match.captured(i))
                                : typed ? Inserted(TypedText(match.captured(i)))
                                        : Inserted(match.captured(i)));
        }
        return result;
    }
    return text;
}

}  // namespace

QString Inserted(const QString& part) {
    if (CurrentLanguage() != Language::Arabic) return part;
    return kFirstStrongIsolate + part + kPopIsolate;
}

QString TranslatedMessage(const QString& text) {
    const QString translated = Translated(text);
    if (CurrentLanguage() != Language::Arabic) return translated;
    return WithArabicLinesMarked(WithLatinRunsIsolated(translated));
}

}  // namespace myrtavo::ui
