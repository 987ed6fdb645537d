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
    /// The lower edge of the panel and of what hangs under it, from which the prize's and the pot's tips hang, each
    /// under what it explains; the cups' one hangs under the cups.
    SCENE_VALUE(float, belowTooltipY);
    /// Where the tooltip points for the prize and for the pot when it stands beside the panel, by its end, for a
    /// panel that offers that place.
    SCENE_VALUE(bool, mayTipStandBeside, false);
    SCENE_VALUE(QPointF, rewardTooltipPos);
    SCENE_VALUE(QPointF, potTooltipPos);
    /// How wide the words of a tip may run at most: its home's wording.
    SCENE_VALUE(float, widestTipWording, 260);
    SCENE_STATE(bool, isTipBelow, SetIsTipBelow, true);
    /// How far a tip that hangs below moves its bubble sideways, its tail staying under what it explains.
    SCENE_STATE(float, tipShift, SetTipShift, 0);
    /// How wide the words of the tip that shows may run: as wide as they may, else as narrow as leaves the tip a place
    /// where it hides nothing.
    SCENE_STATE(float, tipWording, SetTipWording, 260);
    /// The cups' own tip, where it shares the place of the others.
    SCENE_OPTIONAL(UITooltip, cupsTooltip);

    virtual void UpdateDetails();
    virtual void ShowTooltip(int line);
    void UpdateCupIcon();

    /// What each winner gets: a pair shares the room's cups.
    static int TeamCupShare();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override;
    virtual void OnGameStateUpdate(GAME_STATES screenState);
    /// What the tip of `line` explains: its tail stays under it.
    virtual const QQuickItem* Explained(int line) const;

    Subscriptions listening;

private:
    /// Where a tip of one wording may rest: hanging under what it explains, on the canvas, as far across as its tail
    /// still reaches that; and beside the panel, by its end.
    struct Frame {
        QRectF bounds;
        double unitsPerCanvasUnit = 1;
        std::optional<QRectF> below;
        double middle = 0, under = 0, inset = 0, reach = 0;
        /// In this panel's units.
        double tailY = 0;
        std::optional<QRectF> beside;
        std::optional<QPointF> besideTail;
    };
    /// How the tip is drawn at a place: below or beside, how far its bubble moves off its tail, and where its tail
    /// points, in this panel's units.
    struct Hanging {
        bool isBelow = false;
        double shift = 0;
        QPointF tail;
    };
    /// What it was last placed for.
    struct Placed {
        const UITooltip* tip = nullptr;
        int line = -1;
        QSizeF size;
        QVector2D screen;
        QRectF panel;
        double opacity = 0;
        QList<QRectF> choices;
        QList<QRectF> table;
        bool operator==(const Placed&) const = default;
    };

    Routine ExplainTable();
    /// Shows the tip for its time, whenever it finds a place over none of the player's open choices, which need their
    /// whole panel, nor over what else must stay in sight while one is open.
    Routine ShowClearOfTheChoices(int line);
    /// Whether the tip, where it rests, lies over an open choice or over what else must stay in sight while one is
    /// open.
    bool StandsInTheWayOfAChoice() const;
    /// The open choices' panels, on the canvas.
    QList<QRectF> OpenChoices() const;
    /// Where the seats and the wells stand on the canvas, which glide to their places when the screen changes shape.
    QList<QRectF> TablePlaces() const;

    /// Asks the placer where the tip rests: its home under what it explains, its words as wide as they may run, else
    /// along under the panel, beside it where the panel offers that, or in a narrower wording.
    void PlaceTooltip(UITooltip& shown, int line);
    Frame FrameOf(const UITooltip& shown, int line) const;
    /// Names the tip's home and forms in its wording as laid out now.
    void OfferTip(Placer& placer, const UITooltip& shown, int line, int wording) const;
    static Hanging HangingOf(const Frame& frame, const Placer::Place& place);
    /// One thing that a tip leaves in sight.
    struct Sight {
        QString name;
        QRectF rect;
        Placer::Need need = Placer::Need::Must;
        std::optional<double> gap;
        bool operator==(const Sight&) const = default;
    };
    struct Kept {
        QList<Sight> sights;
        /// Whether a card that shows is on its way somewhere: it is left out until it rests.
        bool isAnyCardInFlight = false;
    };
    /// What a tip leaves in sight wherever it can: the seats, the top buttons, the open choices and every word that
    /// shows. And what it leaves in sight where that still leaves it a place: the cards and tiles that rest and the
    /// wells and lists that hold them.
    Kept Gather(const UITooltip& shown) const;
    static void KeepInSight(Placer& placer, const QList<Sight>& sights);
    /// What the tip covers where it is drawn now; none while it does not show.
    std::optional<Placer::Placement> PlacedNow(const UITooltip& shown) const;
    /// The wordings that the tips take, the widest first.
    QList<float> Wordings() const;

    RoutineHandle explaining;
    /// The panels of the table's choices.
    QList<QPointer<QQuickItem>> choicePanels;
    int shownLine = REWARD_TIP;
    Placed placed;
    /// Where the tip's bubble rests, on the canvas.
    QRectF restingBubble;
    /// When it was placed last, in game seconds.
    double placedAt = 0;
    bool isPlacedClearOfMust = false;
    std::optional<Placer::Place> lastPlace;
    /// What its last look kept in sight.
    QList<Sight> lastSights;
    /// Where the seats stood at the last frame that it showed.
    QList<QRectF> lastTable;
};

/// The Okey 101 panel, whose prize and pot stand side by side and share one tooltip.
class GameHudOkey101Info : public GameInfoBase {
    Q_OBJECT
    QML_ELEMENT
};

}  // namespace tessel
