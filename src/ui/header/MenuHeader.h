#pragma once

#include "app/vocabulary/Products.h"
#include "platform/scene/widgets/Button.h"

namespace tessel {

/// The two balances of a screen's header. Each opens the store on its tab, naming where the player came from.
class MenuHeader : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(STORE_PATHS, chipPath, STORE_PATHS::NONE);
    SCENE_ENUM(STORE_PATHS, tqmPath, STORE_PATHS::NONE);
    SCENE_REF(Button, chipButton);
    SCENE_REF(Button, tesselMoneyButton);

public:
    void OnChipBtnClicked();
    void OnTesselMoneyBtnClicked();

protected:
    void OnCreated() override;
};

}  // namespace tessel
