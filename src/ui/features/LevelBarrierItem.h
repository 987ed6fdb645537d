#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/system/Event.h"
#include "ui/features/FeatureItem.h"

namespace tessel {

class BaseOfRewardResponse;

/// Keeps a feature locked until the player is above the level that it asks for.
class LevelBarrierItem : public FeatureItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, localizationKey, "LOCKED_FEATURE.REQUIRED_LEVEL");
    SCENE_OPTIONAL(Label, lockedText);
    SCENE_LIST(QQuickItem, lockedItems);
    SCENE_LIST(QQuickItem, unlockedItems);

public:
    LevelBarrierItem() : FeatureItem(FeatureParameterCombineMethod::Min) {}

    void UpdateItem();
    /// Asks for this level instead of the server's.
    void UpdateItem(int level);

    Event<> onLock;
    Event<> onUnlock;

protected:
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void ShowRequiredLevel();
    void OnAddReward(const BaseOfRewardResponse& reward);

    std::optional<int> requiredLevel;
    Subscriptions listening;
};

}  // namespace tessel
