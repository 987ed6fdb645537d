#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {

/// Asks whether the player believes a card that was laid face down. It explains its answers once on each device.
class ResponseBluffMenu : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(UITooltip, tooltips);

public:
    static constexpr char ResponseKey[] = "PistiResponseKey";

    SCENE_REF(Button, bluffBtn);
    SCENE_REF(Button, believeBtn);

protected:
    void OnShow() override;
};

}  // namespace tessel
