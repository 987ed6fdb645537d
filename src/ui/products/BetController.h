#pragma once

#include "platform/scene/SceneProperties.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"

namespace tessel {

/// Steps through a rising list of bets. Its buttons stay clickable at the ends, where they only sound a refusal.
class BetController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, increaseBtn);
    SCENE_REF(Button, decreaseBtn);
    SCENE_REF(Label, betText);
    // Whether each button wears its enabled look.
    SCENE_STATE(bool, canIncrease, SetCanIncrease, false);
    SCENE_STATE(bool, canDecrease, SetCanDecrease, false);

public:
    const std::vector<qint64>& BetAmounts() const { return betAmounts; }
    int CurrentIndex() const { return currentIndex; }
    /// Silently selects the largest step that is not above the reference.
    void SetBetAmounts(std::vector<qint64> amounts, double nearestReferenceAmount);
    void SetButtonsActivate(bool isActive);

    void ClickBet(int direction);
    void ChangeIndex(int index, bool playAudio);
    /// Selects the largest step that the player can afford.
    void SetMaxBetValue();
    int GetNearestBetIndex(double amount) const;

    /// Raised with the index and its amount, also when they stay the same.
    Event<int, qint64> OnBetIndexChange;

protected:
    void OnCreated() override;

private:
    int LastIndex() const { return int(betAmounts.size()) - 1; }
    void UpdateButtons();

    std::vector<qint64> betAmounts;
    int currentIndex = 0;
    bool buttonsActive = true;
};

}  // namespace tessel
