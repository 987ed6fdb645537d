#pragma once

#include <QHash>
#include <QLocale>

#include "app/localization/LocalizationConfigs.h"
#include "app/localization/TextParam.h"
#include "platform/system/Event.h"

/// The texts of the current language. Qt shapes right-to-left scripts as it draws, so texts stay in logical order.
namespace tessel::Localization {

/// How the warning about a missing key ends.
inline constexpr char missingTextWarning[] = ", value is empty or not exist";

/// Chooses the language: the player's last choice, else the phone's, else the default. A packaged table is in by the
/// next frame.
void Init();
bool IsInited();

/// The key's text as markup, with "[0]", "[1]"... filled in. A missing key is logged and stands in for its text.
QString GetText(const QString& key, const TextParams& parameters = {});
QString GetTextOrDefault(const QString& key, const QString& defaultKey, const TextParams& parameters = {});
bool IsKeyExist(const QString& key);
/// The key's text for a count of things. A language whose words for one thing differ from those for any other count
/// keeps them under the key followed by ".ONE".
QString GetCountText(const QString& key, qint64 count, const TextParams& parameters = {});
/// The key that `GetCountText` reads for that count, for whatever takes a key instead of a text.
QString CountKey(const QString& key, qint64 count);
/// Fills the placeholders in one pass, so a parameter cannot bring in placeholders of its own.
QString PrepareText(const QString& text, const TextParams& parameters);

QString LanguageCode();
/// Remembers the choice and loads its table. Throws for a code that is not configured.
void SetLanguageCode(const QString& code);
std::vector<LocalizationConfigs::Language> Languages();
bool IsSameLanguage(const QString& languageCode);
bool IsSame(const QString& first, const QString& second);
/// For month names, decimal marks and letter case.
QLocale Culture();

/// Raised once a language's table is in.
Event<>& OnLanguageCodeChangeEvent();

/// Reads {"data": {key: text}}. Throws when the text is anything else.
QHash<QString, QString> JsonToDictionary(const QString& json);

}  // namespace tessel::Localization
