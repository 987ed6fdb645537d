#pragma once

#include <map>

#include "table/scores/ScoreBoardProfileItems.h"
#include "ui/popovers/BaseOfPopover.h"

namespace tessel {

/// One seat's last target, and how far it went over or fell short.
class SwapCardChangeRow : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(BaseOfScoreBoardProfileItem, colorImage);
    SCENE_REF(Label, targetScore);
    SCENE_REF(Label, currentScore);
    SCENE_REF(Label, positivity);
    SCENE_STATE(bool, isNegative, SetIsNegative, false);
};

/// Shows why each seat of 3-5-8 is about to take or give cards.
class SwapCardChangeAmountPopover : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    /// From seat 1 on.
    SCENE_LIST(SwapCardChangeRow, playerScores);

public:
    struct ScoreByPlayer {
        int PreviousScore() const { return PreviousTargetBid + TakeCardCount; }

        /// Negative for a seat that gives cards away.
        int TakeCardCount = 0;
        int PreviousTargetBid = 0;
    };

    /// By player id.
    void Show(const std::map<int, ScoreByPlayer>& scoreByPlayers);
    /// Throws: there is nothing to show without the scores.
    void Show() override;
};

}  // namespace tessel
