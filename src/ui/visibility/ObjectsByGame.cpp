#include "ui/visibility/ObjectsByGame.h"

#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {

void UIStateLinker::SetObjectsActive(bool isActive) {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    for (const UIConfigsByGameType* entry : objects) {
        if (game && entry->gameType == game->GameMode()) Scene::SetActive(entry->gameObject, isActive);
    }
}

void UIUpdaterByMainGame::OnCreated() {
    QList<QPointer<QQuickItem>> objects;
    for (const StateByMainGame* entry : statesByGame) objects.append(entry->gameObject);
    uiUpdater.SetStates(objects);
}

void UIUpdaterByMainGame::OnActivated() {
    const QString family = EnumName(GamePlayControl::CurrentMainGameType());
    for (int index = 0; index < statesByGame.size(); ++index) {
        if (statesByGame[index]->supportedGameTypes.contains(family)) return uiUpdater.SetState(index);
    }
}

}  // namespace tessel
