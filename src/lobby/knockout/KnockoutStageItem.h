#pragma once

#include "platform/scene/widgets/Label.h"
#include "ui/states/UIImageGroup.h"

namespace tessel::lobby {

NAMED_ENUM(KnockOutMapStage, Empty = 0, ReadyForPlay = 1, Completed = 2);

/// One stage of the tournament, drawn on its road.
class KnockoutStageItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// Over KnockOutMapStage.
    SCENE_REF(UIImageGroup, uiImage);
    SCENE_REF(Label, stageNumberText);
    /// The name of the KnockOutMapStage, by which the template chooses its looks.
    SCENE_STATE(QString, stateName, SetStateName, "Empty");

public:
    KnockOutMapStage State() const { return state; }
    /// Changes the look only.
    void SetState(KnockOutMapStage value);
    void SetState(KnockOutMapStage value, int stageNumber, float percentage);
    /// Where it lies on the road, from 0 at its start to 1 at its end.
    float PercentageOnPath() const { return percentageOnPath; }

private:
    KnockOutMapStage state = KnockOutMapStage::Empty;
    float percentageOnPath = 0;
};

}  // namespace tessel::lobby
