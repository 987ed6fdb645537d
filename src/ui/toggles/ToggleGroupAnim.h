#pragma once

#include "ui/toggles/UIToggleGroupControl.h"

namespace tessel {

/// What marks the chosen toggle of a group: its colour, and a marker that stands under it.
class BaseOfToggleMarker : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    SCENE_REF(UIToggleGroupControl, toggleGroup);
    SCENE_OPTIONAL(QQuickItem, selectionEffect);
    SCENE_VALUE(bool, updateColor, false);
    SCENE_VALUE(QColor, selectedColor, Qt::white);
    SCENE_VALUE(QColor, normalColor, Qt::white);

    void MoveMarkerTo(const Toggle* toggle);
    void Recolour(int selected);
};

/// Marks whichever toggle of a group is chosen.
class ToggleGroupAnim : public BaseOfToggleMarker {
    Q_OBJECT
    QML_ELEMENT
    /// Gives the marker the chosen toggle's width too.
    SCENE_VALUE(bool, updateSelectionWitdh, false);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnToggleGroupValueChange(int index);
    Routine MoveMarkerOnceLaidOut(int index);
};

}  // namespace tessel
