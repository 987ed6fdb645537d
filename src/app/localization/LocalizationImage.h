#pragma once

#include "platform/scene/widgets/Picture.h"

namespace tessel {

/// A picture chosen by language: `languageArgs: [{languageCode: "english", sprite: "flags/english"}]`.
class LocalizationImage : public Picture {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QVariantList, languageArgs);
    SCENE_VALUE(bool, setNativeSize, false);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void UpdateImage();
};

}  // namespace tessel
