/*
 * Turns a change of tab into the name of the chosen family and brings the row of games back to its
 * start. Swipes and ShowFamily only move the tab manager; OnTabChange does the rest when the
 * manager reports the new index.
 */
#include "lobby/shelf/GameShelf.h"

#include "platform/scene/animation/Tween.h"

namespace tessel::lobby {

void GameShelf::OnCreated() {
    tabManager->OnTabChangeEvent.AddListener(this, &GameShelf::OnTabChange);
    tabSwiper->OnRightSwipe.AddListener(tabManager, &UITabManager::NextTab);
    tabSwiper->OnLeftSwipe.AddListener(tabManager, &UITabManager::PreviousTab);
}

void GameShelf::ShowFamily(MainLobbyTabType type) {
    for (int index = 0; index < tabManager->Tabs().size(); ++index) {
        if (TypeOfTab(index) == type) tabManager->SetCurrentTabIndex(index);
    }
}

MainLobbyTabType GameShelf::TypeOfTab(int index) const {
    return Require(qobject_cast<MainLobbyTabArg*>(tabManager->Tabs().value(index)), "The tab")->tabType;
}

void GameShelf::OnTabChange(int index) {
    const QString chosen = EnumName(TypeOfTab(index));
    // Choosing the family already shown ends here, so the row keeps its scroll position.
    if (chosen == family) return;
    tabManager->SetDefaultPlayerPrefIndex(index);
    SetFamily(chosen);
    Scene::ForceLayout(scrollRect);
    // The lobby's first scroll hint would carry the new family on under the player's next tap.
    Tweens::KillAll(scrollRect);
    scrollRect->StopMovement();
    scrollRect->SetHorizontalPosition(0);
}

}  // namespace tessel::lobby
