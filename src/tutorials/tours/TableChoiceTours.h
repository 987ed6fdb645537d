#pragma once

#include "tutorials/tours/BaseOfOnboardingTutorial.h"

namespace tessel::tutorials {

/// Leads from a game's table choice to a public table: the stake, the table chat and playing now.
class TurboTableTutorial : public BaseTableTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::TURBO_TABLE; }

protected:
    void SetSequences() override;

private:
    /// The game buttons' "SelectTable", when the scene lists no spots of its own.
    void FindSelectTableButtons();
};

}  // namespace tessel::tutorials
