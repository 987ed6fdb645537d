#pragma once

#include "ui/popovers/BaseOfPopover.h"

namespace tessel {

/// Shows a popover the first time that it is activated on this device.
class AutoShowItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, playerPrefsKey);
    SCENE_REF(BaseOfPopover, item);

protected:
    void OnActivated() override;
};

}  // namespace tessel
