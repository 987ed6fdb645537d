#pragma once

#include "table/input/GameInputControl.h"

namespace tessel {

/// The touches of the card games: a tap lifts a card, and a second tap or a throw towards the middle plays it.
class CardBaseInputControl : public GameInputControl {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void ResetClick(bool resetAll) override;
    void PlayDealCard();
    /// Whether a drag plays its card: from the upper half a short one down, from the lower half a longer one up. Screen
    /// y grows upwards.
    static bool IsThrow(float pressedY, float releasedY, float screenHeight);

protected:
    /// Whether a press on the card picks it up.
    virtual bool ContinueToClick(CardActor* card);

    bool OnClickDown(QVector2D position) override;
    void OnClick(QVector2D position) override;
    void OnClickUp(QVector2D position) override;

private:
    bool IsThrow(QVector2D releasedAt) const;

    /// Where the dragged card was drawn among its siblings.
    std::optional<int> previousSiblingIndex;
};

}  // namespace tessel
