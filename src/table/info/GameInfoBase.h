#pragma once

#include <QPointer>
#include <QVector2D>

#include "platform/scene/widgets/Button.h"
#include "table/info/InfoTips.h"
#include "table/info/RewardItem.h"
#include "table/vocabulary/GameStates.h"
#include "ui/layout/Placer.h"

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
    // Where the tooltip points for each of them when it stands beside the panel.
    SCENE_VALUE(QPointF, rewardTooltipPos);
    SCENE_VALUE(QPointF, potTooltipPos);
    /// The lower edge of the panel, from which the prize's and the pot's tips hang instead, each under what it
    /// explains; the cups' one hangs under the cups.
    SCENE_VALUE(float, belowTooltipY);
    SCENE_STATE(bool, isTipBelow, SetIsTipBelow, false);
    /// How far a tip that hangs below moves its bubble sideways, its tail staying under what it explains.
    SCENE_STATE(float, tipShift, SetTipShift, 0);
    /// How wide the words of the tip that shows may run: as wide as they may, else as narrow as leaves the tip a place
    /// where it hides nothing.
    SCENE_STATE(float, tipWording, SetTipWording, 260);
    /// The cups' own tip, which shares the place of the others.
    SCENE_OPTIONAL(UITooltip, cupsTooltip);

public:
    void ShowTooltip(int line) override;

protected:
    void OnLateFrame() override;
    void OnDeactivated() override;

private:
    struct Place {
        bool isBelow = false;
        // In this panel's units.
        double shift = 0;
        QPointF tail;
        // On the canvas.
        QRectF bubble;
    };
    /// What it was last placed for.
    struct Placed {
        const UITooltip* tip = nullptr;
        int line = -1;
        QSizeF size;
        QVector2D screen;
        QRectF panel;
        double opacity = 0;
        bool operator==(const Placed&) const = default;
    };

    void PlaceTooltip(UITooltip& shown, int line);
    /// Where the tip may stand, in the order of choice.
    QList<Place> Places(const UITooltip& shown, int line) const;
    /// What a tip leaves in sight wherever it can: the seats, the top buttons and every word that shows. And what it
    /// leaves in sight where that still leaves it a place: the tiles and the wells and lists that hold them.
    void Gather(const UITooltip& shown, Placer& placer) const;

    int shownLine = REWARD_TIP;
    Placed placed;
};

}  // namespace tessel
