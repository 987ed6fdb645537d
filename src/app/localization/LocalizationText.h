#pragma once

#include <optional>

#include "app/localization/TextParam.h"
#include "platform/scene/widgets/Label.h"

namespace tessel {

class ILocalizationText {
public:
    virtual ~ILocalizationText() = default;
    virtual void SetParams(const TextParams& parameters) = 0;
};

/// A label that shows the text of a key and follows the language. Without a key it is a plain label.
class LocalizationText : public Label, public ILocalizationText {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ Key WRITE SetProperties NOTIFY keyChanged)

public:
    NESTED_ENUM(FORMATS, DEFAULT, UPPERCASE_FIRST, UPPERCASE_WORDS, UPPERCASE, LOWERCASE);

    QString Key() const { return key; }
    FORMATS Format() const { return format; }
    void SetParams(const TextParams& values) override { SetKeyAndParams(key, values); }
    void SetProperties(const QString& newKey) { SetKeyAndParams(newKey, parameters); }
    void SetKeyAndParams(const QString& newKey, const TextParams& values);
    /// For a text that tells of that many things; the count picks the words as `Localization::GetCountText` does.
    void SetCountKeyAndParams(const QString& newKey, qint64 newCount, const TextParams& values);

Q_SIGNALS:
    void keyChanged();

protected:
    virtual void UpdateText();
    void SetFormatted(const QString& markup);

    void OnActivated() override;
    void OnDeactivated() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    TextParams parameters;

private:
    SCENE_ENUM(FORMATS, format, FORMATS::DEFAULT);
    /// A sentence that a parameter may begin, as a lower-case phrase: its first letter is raised.
    SCENE_VALUE(bool, sentence, false);
    QString key;
    std::optional<qint64> count;
};

/// Carries its own texts instead of looking them up: `values: [{localizationKey: "english", text: "Hi"}]`.
class ExternalLocalizationText : public LocalizationText {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QVariantList, values);

protected:
    void UpdateText() override;
};

}  // namespace tessel
