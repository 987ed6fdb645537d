/*
 * Declares the ladder step's view, which turns its position relative to the account's current step
 * into a state for the scene.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "protocol/settings/FeatureSettings.h"

namespace tessel::rewards {

/// One step of the ladder.
class AddictionCounterItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, nextCollectInfoText);
    SCENE_REF(LocalizationText, afterNextCollectInfoText);
    /// COLLECTED, NEXT_COLLECT, AFTER_NEXT_COLLECT.
    SCENE_STATE(int, stepState, SetStepState, 0);

public:
    // SetItemData passes these values to the scene as plain ints, so the numbers must match the
    // states the scene expects.
    NESTED_ENUM(STEP_STATE, COLLECTED = 0, NEXT_COLLECT = 1, AFTER_NEXT_COLLECT = 2);
    static STEP_STATE StateOf(int stepIndex, int currentIndex);
    void SetItemData(const AddictionCounterSettingsModel::Item& step);
};

}  // namespace tessel::rewards
