#pragma once

#include "table/seats/PlayerBase.h"

namespace tessel {

/// One player at the horse race: the chips, a mark for each horse bet on, and a chip that flies to a bet or back.
class HorseRacePlayer : public PlayerBase {
    Q_OBJECT
    QML_ELEMENT
    /// Shown only while someone sits here.
    SCENE_REF(QQuickItem, profileItems);
    SCENE_REF(QQuickItem, playedChipObj);
    SCENE_LIST(Picture, playedHorseColors);
    SCENE_REF(Label, userChipText);
    SCENE_REF(Label, chipUpdateText);
    SCENE_VALUE(QString, betSprite);
    /// The one mark for more horses than there are marks.
    SCENE_VALUE(QString, allBetSprite);
    SCENE_VALUE(float, chipMovementSeconds, 0.5f);
    /// From horse 1 on. The race's screen gives them.
    SCENE_VALUE(QVariantList, horseColors);
    /// The frame of my own seat; the others' frames are white.
    SCENE_VALUE(QColor, mySelfColor, Qt::white);
    SCENE_STATE(bool, isMySelf, SetIsMySelf, false);

public:
    void SetPlayerProp(const sfs::UserPtr& newUser) override;
    void UpdatePhoto();

    /// Positions are canvas points.
    void PlayBet(int horseId, QVector2D targetPos);
    void ShowReward(int horseId, QVector2D startPos);
    void ResetBets();
    /// Until this is called, a change of the player's chips stays hidden, so that it cannot give the race away.
    void UpdateChipUI(bool playAnim);

    /// The win of the last race, which the screen sets.
    qint64 Reward = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& e) override;

private:
    bool IsBoundTo(const sfs::UserPtr& other) const { return user && other && user->Name() == other->Name(); }
    void DrawMarks();
    void FlyChip(QVector2D start, QVector2D target);

    qint64 previousAnimatedChip = 0;
    qint64 currentChip = 0;
    QList<int> playedHorseIds;
};

}  // namespace tessel
