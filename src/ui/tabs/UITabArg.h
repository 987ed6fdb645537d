#pragma once

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Toggle.h"
#include "ui/states/UIImageGroup.h"
#include "ui/tabs/UITabItem.h"

namespace tessel {

/// One button of a tab strip, and the page that it opens.
class UITabArg : public Toggle {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL(UITabItem, tabItem);

public:
    // The strip plays a sound of its own.
    UITabArg() { clickSound = false; }

    Toggle* TabToggle() { return this; }
    /// Null for a tab without a page.
    UITabItem* TabItem() const { return tabItem; }
    /// For a page that another area supplies once the screen exists.
    void SetTabItem(UITabItem* page) { tabItem = page; }
    /// Restyles the button as selected or not.
    virtual void State(bool isSelected) {}
};

/// A tab button that colours its label.
class UITabArgTextColor : public UITabArg {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, toggleText);
    SCENE_VALUE(QColor, selectedColor);
    SCENE_VALUE(QColor, unselectedColor);

public:
    void State(bool isSelected) override { toggleText->SetColor(isSelected ? selectedColor : unselectedColor); }
};

/// A tab button that swaps its pictures: state 1 while it is selected.
class UITabArgImageUpdater : public UITabArg {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIImageGroup, imageGroup);

public:
    void State(bool isSelected) override { imageGroup->SetState(isSelected ? 1 : 0); }
};

}  // namespace tessel
