#pragma once

#include "app/localization/LocalizationText.h"
#include "ui/states/UIColorGroup.h"
#include "ui/tabs/UITabArg.h"

namespace tessel::lobby {

/// A tab button of the room selection.
class RoomSelectionTabArg : public UITabArg {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIImageGroup, btnState);
    SCENE_REF(UIColorGroup, tabColorState);
    /// With both of these, the button stands in front of its page while selected, and behind it otherwise.
    SCENE_OPTIONAL(QQuickItem, activeParent);
    SCENE_OPTIONAL(QQuickItem, deactiveParent);
    SCENE_OPTIONAL(QQuickItem, indicator);

public:
    void State(bool isSelected) override;
};

/// Slides into its place each time it is activated.
class RoomSelectionAnimHelper : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, startY, 0);
    SCENE_VALUE(float, endY, 0);

protected:
    void OnActivated() override;
};

/// A panel for one line of advice.
class RoomSelectionInfo : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, infoText);

public:
    void Show(const QString& key);
    void Hide() { SetActive(false); }
};

}  // namespace tessel::lobby
