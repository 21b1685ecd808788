#include "ui/text/message_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

#include "ui/text/digits.h"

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
        {R"(^Failed to set data for '(.*)'$)",
         QT_TRANSLATE_NOOP("Message", "Failed to set data for '%1'")},
        {R"(^'(.*)' stored as (\w+) is not a date of the form YYYY-MM-DD$)",
         QT_TRANSLATE_NOOP("Message", "'%1' stored as %2 is not a date of the form YYYY-MM-DD")},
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

}  // namespace

QString TranslatedMessage(const QString& text) {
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
                                : typed ? TypedText(match.captured(i))
                                        : match.captured(i));
        }
        return result;
    }
    return text;
}

}  // namespace myrtavo::ui
