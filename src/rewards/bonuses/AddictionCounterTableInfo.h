#pragma once

#include "platform/scene/widgets/Button.h"
#include "rewards/bonuses/AddictionCounter.h"

namespace tessel::rewards {

/// The timed bonus at a table: the minutes of play left, and the way to the rewards once it may be collected.
class AddictionCounterTableInfo : public AddictionCounterBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);
    SCENE_REF(Label, timeText);
    SCENE_STATE(bool, isReady, SetIsReady, false);

protected:
    void OnCreated() override;
    void UpdateAddictionCounterTimeText() override;

private:
    void OnClicked();
};

}  // namespace tessel::rewards
