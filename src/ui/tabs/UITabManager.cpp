/*
 * Keeps a set of toggles, their pages and the current index in step. Opening a tab goes through
 * its toggle: switching it on calls the listener, which calls ChangeActiveTab to restyle the
 * buttons, close the other pages and open the chosen one. Closing goes through DeactiveAll, which
 * sets the index to -1.
 */
#include "ui/tabs/UITabManager.h"

#include "app/audio/AudioManager.h"
#include "platform/system/Preferences.h"

namespace tessel {

void UITabManager::componentComplete() {
    SceneNode::componentComplete();
    // Before any hook, so that a screen can reach its pages from its own OnCreated.
    if (!tabArgs.isEmpty()) return;
    for (QQuickItem* item : Scene::Subtree(this)) {
        if (auto* tab = qobject_cast<UITabArg*>(item)) tabArgs.append(tab);
    }
}

void UITabManager::OnCreated() {
    for (int index = 0; index < tabArgs.size(); ++index) {
        tabArgs[index]->OnValueChanged.AddListener(this, [this, index](bool isOn) {
            // Switching off is ignored, because the tab that comes on closes the others.
            if (isOn) ChangeActiveTab(index);
        });
        tabArgs[index]->SetGroup(&toggleGroup);
    }
    // The index starts at -2, so this first change to -1 is not taken for a repeat and every
    // button and page is put in its closed state.
    DeactiveAll();
    toggleGroup.SetAllowSwitchOff(allowSwitchOffUntilFirstToggle);
}

void UITabManager::OnActivated() {
    isOpenNow = true;
    if (setIndexOnEnable) OpenLastSelectedIndex();
}

void UITabManager::OnDeactivated() {
    // Must come before DeactiveAll, which resets the index to -1.
    SetLastPlayerPrefIndex(currentTabIndex);
    DeactiveAll();
}

void UITabManager::SetCurrentTabIndex(int index) {
    if (tabArgs.isEmpty()) return DeactiveAll();
    tabArgs.value(index, tabArgs.first())->SetIsOn(true);
}

int UITabManager::LastPlayerPrefIndex() const {
    if (lastIndexPlayerPrefKey.isEmpty()) return defaultPlayerPrefIndex;
    return Preferences::GetInt(lastIndexPlayerPrefKey, defaultPlayerPrefIndex);
}

void UITabManager::SetLastPlayerPrefIndex(int index) {
    if (!lastIndexPlayerPrefKey.isEmpty()) Preferences::SetInt(lastIndexPlayerPrefKey, index);
}

void UITabManager::SetToggleStatus(int index, bool status) {
    UITabArg* tab = Require(tabArgs.value(index), "The tab");
    tab->SetIsOn(status);
    tab->SetActive(status);
}

void UITabManager::DeactiveAll() {
    toggleGroup.SetAllTogglesOff();
    ChangeActiveTab(-1);
}

void UITabManager::StepTabs(int direction) {
    const int count = int(tabArgs.size());
    // From the closed strip, going back reaches the last tab.
    int index = currentTabIndex < 0 && direction < 0 ? 0 : currentTabIndex;
    for (int step = 0; step < count; ++step) {
        index = (count + index + direction) % count;
        if (tabArgs[index]->IsActiveSelf()) return tabArgs[index]->SetIsOn(true);
    }
}

void UITabManager::ChangeActiveTab(int index) {
    // Cleared even when the index turns out to be unchanged.
    const bool isSilent = std::exchange(isOpenNow, false);
    if (std::exchange(currentTabIndex, index) == index) return;

    UITabArg* chosen = tabArgs.value(index);
    for (UITabArg* tab : tabArgs) {
        tab->State(tab == chosen);
        if (tab != chosen && tab->TabItem()) tab->TabItem()->SetStatus(false);
    }
    if (!chosen) return;

    toggleGroup.SetAllowSwitchOff(false);
    if (!isSilent) AudioManager::Play(SOUNDS::TAB_CHANGE);
    if (chosen->TabItem()) chosen->TabItem()->SetStatus(true);
    OnTabChangeEvent.Execute(index);
}

}  // namespace tessel
