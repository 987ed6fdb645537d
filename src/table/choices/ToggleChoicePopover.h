#pragma once

#include "table/choices/BaseOfGamePopover.h"
#include "ui/toggles/UIToggleGroupControl.h"

namespace tessel {

/// A choice of one toggle among several, which an OK button confirms.
class ToggleChoicePopover : public BaseOfGamePopover {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Button, okBtn);
    SCENE_REF(Label, okBtnText);
    SCENE_REF(UIToggleGroupControl, toggleGroup);

public:
    virtual void OnOkBtnClicked() = 0;
    /// For the tutorials' pointing hand.
    QQuickItem* GetOkBtnRectTrans() const { return okBtn; }

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

    void ClearChoice();

    /// Null while nothing is chosen.
    template <class Item>
    Item* Chosen() const {
        return qobject_cast<Item*>(toggleGroup->SelectedToggle());
    }

    /// Hidden ones too, in the template's order.
    template <class Item>
    QList<Item*> Items() const {
        QList<Item*> items;
        for (QQuickItem* child : Scene::Subtree(toggleGroup)) {
            if (auto* item = qobject_cast<Item*>(child)) items.append(item);
        }
        return items;
    }

private:
    void OnChosen();
    void EnableOk(bool isEnabled);
};

}  // namespace tessel
