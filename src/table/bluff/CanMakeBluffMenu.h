#pragma once

#include "app/channels/CmdAttribute.h"
#include "platform/scene/widgets/Button.h"
#include "ui/popovers/BaseOfPopover.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {

/// The switch with which a Pisti player lays the next card face down. It explains itself for the first ten plays.
class CanMakeBluffMenu : public BaseOfPopover {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, switchBtn);
    SCENE_REF(UITooltip, cleanTooltip);
    SCENE_REF(UITooltip, bluffTooltip);
    SCENE_STATE(bool, isBluff, SetIsBluff, false);

public:
    static constexpr char CountKey[] = "PistiTooltipCount";
    static constexpr int CountMax = 10;

    /// Asked once for each card played, which it counts.
    bool IsMakeBluff();
    void OnStateChange() { UpdateView(!isBluff); }

    CmdAttribute<bool> OnViewUpdated;

protected:
    void OnCreated() override;
    void OnShow() override { UpdateView(false); }

private:
    void UpdateView(bool isBluffing);
};

}  // namespace tessel
