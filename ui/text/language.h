// The interface language: English or Arabic, the digits the figures are shown with, and the
// switch between them while the program runs.
//
// The stored value "Language" ("en" or "ar") overrides the system's language; absent, or any
// other text or type, follows the system: Arabic for any Arabic language tag, else English.
// "Digits" ("arabic" or "western") chooses the digits of the Arabic interface; absent or
// unknown means Arabic-Indic digits. The English interface always shows Western digits.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace myrtavo::ui {

// The interface language, and the digits its figures are shown with.
enum class Language { English, Arabic };
enum class Digits { Arabic, Western };

// Arabic when any of the language tags (e.g. "ar-IQ", "ar") names Arabic, English otherwise.
Language LanguageOfTags(const QStringList& tags);
Language SystemLanguage();

// The stored choices; nullopt when absent, of another type, unknown or unreadable.
std::optional<Language> StoredLanguage();
std::optional<Digits> StoredDigits();
void StoreLanguage(Language language);
void StoreDigits(Digits digits);

// The stored language, or the system's.
Language ChosenLanguage();
Digits ChosenDigits();

// Installs the translations of `language` (the program's and Qt's own) and sets the application's
// layout direction; windows retranslate themselves on the LanguageChange event that follows.
// ApplyLanguage (ui/layout/follow_language) also brings the open windows to the new language.
void InstallLanguage(Language language, Digits digits);
Language CurrentLanguage();
Digits CurrentDigits();

// The locale of the interface's dates and calendars: Arabic (Iraq) in the Arabic interface, for
// its month and day names and its week (from Saturday, Friday and Saturday off); nullopt in
// English, where a widget keeps the locale it inherits.
std::optional<QLocale> InterfaceLocale();
// The locale the figures of dates are written with: InterfaceLocale(), except with Western digits
// chosen: Arabic (Algeria), whose numbers have Western digits (only its digits are used).
std::optional<QLocale> InterfaceDigitsLocale();
// Calls `follow` now and again after each InstallLanguage, for as long as `owner` lives: how a
// widget that RedrawFigures does not reach (a date field and its calendar) follows the language
// and the digits.
void FollowInterface(QObject* owner, std::function<void()> follow);

// The stored value's text for each choice.
QString LanguageCode(Language language);
QString DigitsCode(Digits digits);

}  // namespace myrtavo::ui
