#pragma once

#include "app/localization/LocalizationText.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::lobby {

NAMED_ENUM(PromotionMainMenuTag, NONE = 0, NEW_OFFER = 1, DISCOUNT = 2, FREE_CHIPS = 3, HOT_DEAL = 4, GET_X_CHIPS = 5);

/// The ribbon on the store's button that names the server's current promotion.
class PromotionLabel : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Over PromotionMainMenuTag.
    SCENE_REF(UIUpdaterByState, labelStates);
    SCENE_REF(LocalizationText, discountText);
    SCENE_REF(LocalizationText, multipleText);

protected:
    void OnActivated() override;
};

}  // namespace tessel::lobby
