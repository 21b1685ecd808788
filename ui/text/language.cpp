/*
 * Holds the interface language and digit choice in one static state, reads and writes them through
 * the settings store, and swaps Qt translators when the language changes. InstallLanguage sets the
 * digits and, when needed, reinstalls translations and the layout direction. It then drops
 * followers whose owner is gone and calls the rest. FollowInterface runs a callback at once and
 * keeps it, so each later InstallLanguage repeats it. The Chosen functions prefer a stored value
 * and fall back to the system language or to Arabic digits.
 */
#include "ui/text/language.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/store/setting_names.h"
#include "core/store/settings_store.h"

namespace myrtavo::ui {
namespace {

// The language and digits in use, the translations installed for them, and what follows each
// change of them (FollowInterface) while its owner lives.
struct LanguageState {
    // Starts as English with no translators, so a first InstallLanguage of English changes only
    // the digits and calls the followers.
    Language language = Language::English;
    Digits digits = Digits::Arabic;
    QTranslator* programTranslation = nullptr;
    QTranslator* qtTranslation = nullptr;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> interfaceFollowers;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

// Returns nullopt for a missing value and for any Exception while opening or reading, so a damaged
// setting counts as not chosen.
std::optional<std::string> StoredText(const char* name) {
    try {
        SettingsStore store;
        store.OpenKey();
        if (!store.ValueExists(name)) return std::nullopt;
        return store.ReadString(name);
    } catch (const Exception&) {
        return std::nullopt;  // a value of another type or an unreadable store: not chosen
    }
}

void Store(const char* name, const QString& text) {
    SettingsStore store;
    store.OpenKey();
    store.WriteString(name, text.toStdString());
    store.CloseKey();
}

// Takes the pointer by reference and clears it after deleting, which is what lets InstallLanguage
// see that a translation is missing.
void Remove(QTranslator*& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// Deletes the translator and returns null when loading or installing fails, so the state holds
// only installed translators.
QTranslator* Install(const QString& file, const QString& folder) {
    auto* translator = new QTranslator;
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace

Language LanguageOfTags(const QStringList& tags) {
    for (const QString& tag : tags) {
        const QString lower = tag.toLower();
        // Matches "ar" alone or followed by '-' or '_' with a region, in any case; "arn" does not
        // match. Any Arabic tag in the list gives Arabic, whatever its position.
        if (lower == u"ar" || lower.startsWith(u"ar-") || lower.startsWith(u"ar_"))
            return Language::Arabic;
    }
    return Language::English;
}

Language SystemLanguage() {
    return LanguageOfTags(QLocale::system().uiLanguages());
}

QString LanguageCode(Language language) {
    return language == Language::Arabic ? QStringLiteral("ar") : QStringLiteral("en");
}

QString DigitsCode(Digits digits) {
    return digits == Digits::Arabic ? QStringLiteral("arabic") : QStringLiteral("western");
}

std::optional<Language> StoredLanguage() {
    const std::optional<std::string> text = StoredText(kLanguageName);
    if (text == "ar") return Language::Arabic;
    if (text == "en") return Language::English;
    return std::nullopt;
}

std::optional<Digits> StoredDigits() {
    const std::optional<std::string> text = StoredText(kDigitsName);
    if (text == "arabic") return Digits::Arabic;
    if (text == "western") return Digits::Western;
    return std::nullopt;
}

void StoreLanguage(Language language) {
    Store(kLanguageName, LanguageCode(language));
}

void StoreDigits(Digits digits) {
    Store(kDigitsName, DigitsCode(digits));
}

Language ChosenLanguage() {
    return StoredLanguage().value_or(SystemLanguage());
}

Digits ChosenDigits() {
    return StoredDigits().value_or(Digits::Arabic);
}

void InstallLanguage(Language language, Digits digits) {
    LanguageState& state = State();
    state.digits = digits;
    // Retries Arabic, even with the language unchanged, when its program translation failed to
    // install earlier.
    if (language != state.language || (language == Language::Arabic && !state.programTranslation)) {
        Remove(state.programTranslation);
        Remove(state.qtTranslation);
        if (language == Language::Arabic) {
            // The program's translation is asked first: it is installed last.
            // Qt's own texts: built in where the system has no Qt translations (Windows).
            const QString builtIn = QStringLiteral(":/i18n");
            state.qtTranslation = Install(QStringLiteral("qtbase_ar"),
                                          QFile::exists(builtIn + QStringLiteral("/qtbase_ar.qm"))
                                              ? builtIn
                                              : QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            state.programTranslation =
                Install(QStringLiteral("myrtavo_ar"), QStringLiteral(":/i18n"));
        }
        state.language = language;
        QApplication::setLayoutDirection(language == Language::Arabic ? Qt::RightToLeft
                                                                      : Qt::LeftToRight);
    }
    auto& followers = state.interfaceFollowers;
    // Drops followers whose QPointer owner has been destroyed before calling the rest.
    followers.erase(std::remove_if(followers.begin(), followers.end(),
                                   [](const auto& follower) { return follower.first.isNull(); }),
                    followers.end());
    // Over a copy: a follower may create a widget that follows too.
    const auto current = followers;
    // The owner is checked again because an earlier follower may destroy a later follower's owner.
    for (const auto& [owner, follow] : current)
        if (owner) follow();
}

std::optional<QLocale> InterfaceLocale() {
    if (CurrentLanguage() != Language::Arabic) return std::nullopt;
    return QLocale(QLocale::Arabic, QLocale::Iraq);
}

std::optional<QLocale> InterfaceDigitsLocale() {
    if (CurrentLanguage() != Language::Arabic) return std::nullopt;
    if (CurrentDigits() == Digits::Western) return QLocale(QLocale::Arabic, QLocale::Algeria);
    return InterfaceLocale();
}

void FollowInterface(QObject* owner, std::function<void()> follow) {
    // Runs follow at once, so the owner matches the current interface before any change. It is
    // then kept even for a null owner, which the next InstallLanguage drops.
    follow();
    State().interfaceFollowers.emplace_back(owner, std::move(follow));
}

Language CurrentLanguage() {
    return State().language;
}

Digits CurrentDigits() {
    return State().digits;
}

}  // namespace myrtavo::ui
