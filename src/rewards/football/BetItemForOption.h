#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Picture.h"
#include "protocol/mini_games/FootballMatch.h"

namespace tessel::rewards {

/// One of a match's three bets: the outcome's code, its odds and the player's stake on it.
class BetItemForOption : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, betCodeText);
    SCENE_REF(Label, oddText);
    SCENE_REF(Label, chipText);
    SCENE_REF(Button, button);
    SCENE_REF(QQuickItem, bottomSideGO);
    SCENE_REF(Picture, background);
    SCENE_VALUE(QString, notBettedSprite);
    SCENE_VALUE(QString, bettedSprite);
    SCENE_VALUE(QString, disableSprite);

public:
    NESTED_ENUM(LOOKS, NOT_BETTED = 0, BETTED = 1, DISABLED = 2);
    /// The face the template shows, over LOOKS.
    SCENE_STATE(int, looks, SetLooks, 0);

    void SetData(FOOTBALL_BET_TYPE betCode, MATCH_STATE state, float odd, qint64 chip, bool isPlayed);
    void SetState(MATCH_STATE state);
    Button& Press() const { return *button; }

private:
    bool isPlayedBet = false;
};

}  // namespace tessel::rewards
