#pragma once

#include <QPointer>

#include "platform/scene/widgets/Button.h"
#include "table/info/InfoTips.h"
#include "table/info/RewardItem.h"
#include "table/vocabulary/GameStates.h"

namespace tessel {

/// Says what is at stake at the table: the prize, the pot and the team cups.
class GameInfoBase : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr int REWARD_TIP = 0;
    static constexpr int TARGET_TIP = 1;
    static constexpr int CUP_TIP = 2;

    SCENE_REF(RewardItem, roomReward);
    SCENE_REF(RewardItem, potReward);
    /// Covers the pot while players are matched.
    SCENE_REF(QQuickItem, jackpotBlur);
    SCENE_OPTIONAL(TooltipControlUnit, tooltip);
    SCENE_OPTIONAL(TeamEventRewardItem, teamEventItem);
    /// A tap shows the tip of that number.
    SCENE_LIST(Button, tipButtons);
    /// For a template that makes room for the cups.
    SCENE_STATE(bool, hasCupReward, SetHasCupReward, false);

    virtual void UpdateDetails();
    virtual void ShowTooltip(int line);
    void UpdateCupIcon();

    /// What each winner gets: a pair shares the room's cups.
    static int TeamCupShare();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }
    virtual void OnGameStateUpdate(GAME_STATES screenState);

    Subscriptions listening;

private:
    Routine ExplainTable();
    /// Shows the tip for its time, whenever it would lie over none of the player's open choices, which need their
    /// whole panel.
    Routine ShowClearOfTheChoices(int line);
    bool CoversAnOpenChoice() const;

    RoutineHandle explaining;
    /// The panels of the table's choices.
    QList<QPointer<QQuickItem>> choicePanels;
};

/// The Okey 101 panel, whose prize and pot stand side by side and share one tooltip.
class GameHudOkey101Info : public GameInfoBase {
    Q_OBJECT
    QML_ELEMENT
    // Where the tooltip points for each of them.
    SCENE_VALUE(QPointF, rewardTooltipPos);
    SCENE_VALUE(QPointF, potTooltipPos);
    /// Where the tips, the cups' one too, hang from the panel instead, where the table leaves a band under it.
    SCENE_VALUE(QPointF, belowTooltipPos);
    SCENE_STATE(bool, isTipBelow, SetIsTipBelow, false);
    /// The cups' own tip, which shares the place of the others.
    SCENE_OPTIONAL(UITooltip, cupsTooltip);

public:
    void ShowTooltip(int line) override;

protected:
    void OnLateFrame() override;

private:
    void PlaceTooltip(int line);

    int shownLine = REWARD_TIP;
};

}  // namespace tessel
