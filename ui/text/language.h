// The interface language: English or Arabic, the digits the figures are shown with, and the
// switch between them while the program runs.
//
// The stored value "Language" ("en" or "ar") overrides the system's language; absent, or any
// other text or type, follows the system: Arabic for any Arabic language tag, else English.
// "Digits" ("arabic" or "western") chooses the digits of the Arabic interface; absent or
// unknown means Arabic-Indic digits. The English interface always shows Western digits.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace myrtavo::ui {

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

// Installs the translations of `language` (the program's and Qt's own), sets the application's
// layout direction and mirrors every open window; windows retranslate themselves on the
// LanguageChange event that follows.
void ApplyLanguage(Language language, Digits digits);
Language CurrentLanguage();
Digits CurrentDigits();

// The stored value's text for each choice.
QString LanguageCode(Language language);
QString DigitsCode(Digits digits);

}  // namespace myrtavo::ui
