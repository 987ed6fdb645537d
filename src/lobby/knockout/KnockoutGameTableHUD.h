#pragma once

#include "app/localization/LocalizationText.h"
#include "net/RoomParser.h"
#include "table/info/RewardItem.h"

namespace tessel::lobby {

/// The tournament's line at its table: what the entry pays and the lives that are left.
class KnockoutGameTableHudBase : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RewardItem, knockoutReward);
    SCENE_REF(LocalizationText, lives);

protected:
    void OnActivated() override;
};

/// The same, with the stage and the game's target.
class KnockoutGameTableHUD : public KnockoutGameTableHudBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, gameTarget);
    SCENE_REF(LocalizationText, stageCount);

public:
    static RoomParser MyRoom() { return RoomParser::MyCurrentRoomParser(); }

protected:
    void OnActivated() override;
};

}  // namespace tessel::lobby
