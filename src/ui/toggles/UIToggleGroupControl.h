#pragma once

#include "platform/scene/widgets/Toggle.h"

namespace tessel {

/// An ordered list of toggles of which at most one is on, chosen and reported by index.
class UIToggleGroupControl : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(LIST_STATUS, AUTO, MANUAL);

    QList<Toggle*> Toggles();
    /// -1 while all are off.
    int SelectedIndex() const { return selectedIndex; }
    /// Throws for an index that is neither a toggle's nor -1.
    void SetSelectedIndex(int index);
    void SetTogglesOff() { SetSelectedIndex(-1); }
    Toggle* SelectedToggle() const { return toggles ? toggles->value(selectedIndex) : nullptr; }
    void UpdateToggleList();

    /// Colours each toggle's `targetGraphic`, a property that its template declares.
    void PaintToggles(int selected, const QColor& selectedColor, const QColor& normalColor);
    /// The toggle itself when it declares none.
    static QQuickItem* TargetGraphic(Toggle* toggle);

    /// Not raised when all go off.
    Event<int> OnValueChangeEvent;

protected:
    void OnActivated() override { UpdateToggleList(); }
    void OnDeactivated() override { ForgetToggles(); }
    void OnFrame() override { CollectWhenOutdated(); }

private:
    SCENE_ENUM(LIST_STATUS, listStatus, LIST_STATUS::AUTO);
    SCENE_LIST(Toggle, manualToggles);
    SCENE_VALUE(bool, addDeactiveObjectsOnAuto, false);
    SCENE_VALUE(bool, allowSwitchOff, false);
    /// The row or grid that toggles are added to, when that is not the group itself.
    SCENE_OPTIONAL(QQuickItem, holder);

    QList<QQuickItem*> Children() const { return (holder ? holder : this)->childItems(); }
    void Collect(QQuickItem* item);
    void CollectWhenOutdated();
    void ForgetToggles();
    void ToggleStateChanged();

    ToggleSet group;
    std::optional<QList<QPointer<Toggle>>> toggles;
    /// Only compared, to notice that children came or went.
    QList<QQuickItem*> childrenWhenCollected;
    int selectedIndex = -1;
};

}  // namespace tessel
