#pragma once

#include "platform/system/Error.h"
#include "ui/tabs/UITabArg.h"

namespace tessel {

/// A tab strip: opens the chosen page, closes the others, and can remember the last tab on the device.
class UITabManager : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    /// When left out, the tab buttons inside the strip.
    SCENE_LIST(UITabArg, tabArgs);
    /// Empty remembers nothing.
    SCENE_VALUE(QString, lastIndexPlayerPrefKey);
    SCENE_VALUE(int, defaultPlayerPrefIndex, 0);
    /// Opens the remembered tab on each activation.
    SCENE_VALUE(bool, setIndexOnEnable, false);
    SCENE_VALUE(bool, allowSwitchOffUntilFirstToggle, false);

public:
    /// -1 while no tab is open.
    int CurrentTabIndex() const { return currentTabIndex; }
    /// An index out of range opens the first tab.
    void SetCurrentTabIndex(int index);
    const QList<UITabArg*>& Tabs() const { return tabArgs; }

    int LastPlayerPrefIndex() const;
    void SetLastPlayerPrefIndex(int index);
    void SetDefaultPlayerPrefIndex(int index) { defaultPlayerPrefIndex = index; }
    void OpenLastSelectedIndex() { SetCurrentTabIndex(LastPlayerPrefIndex()); }

    /// Switches a tab on and shows its button, or off and hides it.
    void SetToggleStatus(int index, bool status);
    /// These skip hidden buttons, and wrap around.
    void NextTab() { StepTabs(1); }
    void PreviousTab() { StepTabs(-1); }
    void DeactiveAll();

    /// The first page of that type. Throws when there is none.
    template <class T>
    T* GetTabItem() const {
        for (const UITabArg* tab : tabArgs) {
            if (T* page = qobject_cast<T*>(tab->TabItem())) return page;
        }
        throw Error(QString("No tabItem exist for ") + T::staticMetaObject.className());
    }
    /// Null when that tab has no page of the type.
    template <class T>
    T* GetTabItem(int index) const {
        const UITabArg* tab = tabArgs.value(index);
        return tab ? dynamic_cast<T*>(tab->TabItem()) : nullptr;
    }

    /// Raised after the new page's OnShow.
    Event<int> OnTabChangeEvent;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void componentComplete() override;

private:
    void ChangeActiveTab(int index);
    void StepTabs(int direction);

    ToggleSet toggleGroup;
    int currentTabIndex = -2;
    /// The first change after an activation is silent.
    bool isOpenNow = false;
};

}  // namespace tessel
