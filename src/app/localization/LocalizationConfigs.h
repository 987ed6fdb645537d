#pragma once

#include <QStringList>
#include <vector>

namespace tessel {

/// The languages that the app offers. A code is the language's English name, such as "turkish".
class LocalizationConfigs {
public:
    struct Language {
        QString code;
        /// As the language list shows it.
        QString name;
        int version = 0;

        bool operator==(const Language& other) const { return code == other.code; }
        QString ToString() const;
    };

    /// The device's copy, which a synchronisation with the server leaves behind. A function, since the data folder is
    /// chosen at start-up.
    static QString CONFIG_FILE_CACHE_PATH();

    static LocalizationConfigs LoadFromCacheOrResource();
    static LocalizationConfigs LoadFromResource();
    /// Throws when the text is not a JSON object.
    static LocalizationConfigs FromJson(const QString& json);
    void Save(const QString& filePath) const;

    /// Throws when the code is there already.
    void AddLanguage(const Language& language);
    /// Null when there is none. Case does not matter.
    Language* GetLanguage(const QString& code);
    bool Contains(const QString& code) const { return LanguageCodes().contains(code, Qt::CaseInsensitive); }
    const std::vector<Language>& Languages() const { return languages; }
    QStringList LanguageCodes() const;

    /// The configured default when it is among the languages, else the first of them.
    QString RuntimeDefaultLanguageCode();
    void SetRuntimeDefaultLanguageCode(const QString& code) { runtimeDefaultLanguageCode = code; }

private:
    /// Writes the first language's code into `currentValue` when that is empty or not offered.
    QString GetDefaultOrFirstCode(QString& currentValue) const;

    std::vector<Language> languages;
    QString runtimeDefaultLanguageCode;
    // Not used by the app, but kept so that a saved copy loses nothing.
    QString editorDefaultLanguageCode;
    int inPageItemCount = 200;
};

}  // namespace tessel
