#pragma once

#include "app/vocabulary/Games.h"
#include "table/choices/ToggleChoicePopover.h"

namespace tessel {

/// One suit of the trump chooser.
class SuitItem : public Toggle {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_ENUM(Suits, suit, Suits::CLUBS);
};

/// Asks the player to name the trump.
class SuitSelection : public ToggleChoicePopover {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(float playTime, float totalTime, const std::vector<Suits>& playableSuits);
    using ToggleChoicePopover::Show;

    void OnOkBtnClicked() override;

    /// Indexed by `Suits`.
    QList<SuitItem*> SuitItems() const { return Items<SuitItem>(); }
};

}  // namespace tessel
