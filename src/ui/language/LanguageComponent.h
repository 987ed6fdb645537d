#pragma once

#include "app/localization/LocalizationConfigs.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Toggle.h"

namespace tessel {

/// The toggle of one language.
class LanguageItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Toggle, toggle);
    SCENE_REF(Label, languageName);

public:
    const LocalizationConfigs::Language& Language() const { return language; }
    void SetLanguage(const LocalizationConfigs::Language& value);

protected:
    void OnDeactivated() override { toggle->OnValueChanged.RemoveListeners(this); }

private:
    void OnToggled(bool isOn);

    LocalizationConfigs::Language language;
};

/// Fills its rows with the configured languages; turning one on switches the app to it.
class LanguageComponent : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(LanguageItem, languageItems);

protected:
    void OnActivated() override;
};

}  // namespace tessel
