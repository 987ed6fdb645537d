#pragma once

#include "table/info/GameInfoBase.h"
#include "ui/rotator/InfoRotator.h"

namespace tessel {

/// The stakes together with the game's name and its target.
class GameInfo : public GameInfoBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, targetGameScore);
    SCENE_REF(LocalizationText, targetPotScore);
    SCENE_REF(Picture, targetPotImage);
    SCENE_LIST(LocalizationText, gameTypeLocTexts);
    SCENE_LIST(Picture, gameTypeIcons);
    /// The name of the ROOM_TYPE, by which the template chooses its looks.
    SCENE_STATE(QString, roomType, SetRoomType);

public:
    void UpdateDetails() override;
};

/// The strip in the table's header. Its two lines take turns with what they say.
class GameHudInfo : public GameInfo {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, scoresGO);
    SCENE_REF(QQuickItem, bottomSide);
    SCENE_REF(InfoRotator, rotatorFirstLine);
    SCENE_REF(InfoRotator, rotatorSecondLine);
    SCENE_REF(RotatorItem, jackpotRotatorItem);

public:
    void UpdateDetails() override;

protected:
    void OnActivated() override;
    void OnGameStateUpdate(GAME_STATES screenState) override;
    /// The prize and the pot take turns on one line: their tips hang from the whole panel.
    const QQuickItem* Explained(int line) const override;

private:
    void PlacePotLine(GAME_STATES screenState);
    void HideTooltip();
};

}  // namespace tessel
