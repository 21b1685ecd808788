#include "ui/text/message_text.h"

#include <QCoreApplication>
#include <algorithm>

#include "ui/text/date_text.h"
#include "ui/text/digits.h"
#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

// The standard buttons of the boxes, in the glossary's words rather than Qt's own.
[[maybe_unused]] const char* const kButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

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

// `pattern` with each %1..%9 replaced by its argument, in one pass: an argument's own "%2" stays.
QString Filled(const QString& pattern, const QStringList& args) {
    QString out;
    out.reserve(pattern.size() + 16 * args.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1) >= u'1' &&
            pattern.at(i + 1) <= u'9') {
            const qsizetype n = pattern.at(i + 1).unicode() - u'1';
            if (n < args.size()) {
                out += args.at(n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// An argument as it is inserted: a message translated in turn; a plain text isolated, what the
// user typed as typed, a figure in the digits shown now.
QString InsertedArg(const Message& arg);

QString TranslatedById(const Message& message) {
    QStringList args;
    args.reserve(static_cast<qsizetype>(message.Args().size()));
    for (const Message& arg : message.Args()) args.append(InsertedArg(arg));
    return Filled(QCoreApplication::translate("Message", EnglishTemplate(message.Id())), args);
}

QString InsertedArg(const Message& arg) {
    if (arg.Id() != MessageId::Text) {
        QString inner = TranslatedById(arg);
        if (arg.Kind() == ArgKind::Clause && !inner.isEmpty() && inner.front().isUpper())
            inner.front() = inner.front().toLower();
        return inner;
    }
    const QString text = QString::fromStdString(arg.Text());
    switch (arg.Kind()) {
        case ArgKind::Typed:
            return Inserted(TypedText(text));
        case ArgKind::Figure:
            return Inserted(DayInText(ShownFigure(text)));
        case ArgKind::Name:
        case ArgKind::Clause:
            break;
    }
    return Inserted(text);
}

// The numbers of an Arabic text in the digits shown: those outside the isolated parts (which
// hold what was typed, names, addresses and Latin runs, each shown as it is).
QString WithNumbersShown(const QString& text) {
    QString result;
    qsizetype start = 0;
    int depth = 0;
    const auto plain = [&](qsizetype end) {
        result += ShownPointFigure(text.mid(start, end - start));
        start = end;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // U+2066..U+2068: an isolate left to right, right to left or of its first letter.
        if (c.unicode() >= u'\u2066' && c.unicode() <= kFirstStrongIsolate) {
            if (depth++ == 0) plain(i);
        } else if (c == kPopIsolate && depth > 0 && --depth == 0) {
            result += text.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (depth == 0)
        plain(text.size());
    else
        result += text.mid(start);
    return result;
}

QString InInterfaceLanguage(const QString& translated) {
    if (CurrentLanguage() != Language::Arabic) return translated;
    return WithArabicLinesMarked(WithNumbersShown(WithLatinRunsIsolated(translated)));
}

}  // namespace

QString Inserted(const QString& part) {
    if (CurrentLanguage() != Language::Arabic) return part;
    return kFirstStrongIsolate + part + kPopIsolate;
}

QString ShownText(const QString& translated) {
    return InInterfaceLanguage(translated);
}

QString TranslatedMessage(const Message& message) {
    if (message.Id() == MessageId::Text) return ShownText(QString::fromStdString(message.Text()));
    return InInterfaceLanguage(TranslatedById(message));
}

QString TranslatedTemplate(MessageId id) {
    return QCoreApplication::translate("Message", EnglishTemplate(id));
}

}  // namespace myrtavo::ui
