/*
 * Keeps a seat's colour, and in the fuller item its name and photo, in step with the seat.
 * SetPlayer refreshes at once; room and game events do so while the item is active, if
 * updateOnUserChange is set. PlayerUpdate is virtual, so those subscriptions reach the derived
 * version too.
 */
#include "table/scores/ScoreBoardProfileItems.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "table/screen/GameHUD.h"
#include "table/seats/PlayerActor.h"

namespace tessel {

PlayerActor* BaseOfScoreBoardProfileItem::Player() const {
    // The QPointer turns null when the seat is destroyed, so callers must be ready for null.
    return qobject_cast<PlayerActor*>(player);
}

void BaseOfScoreBoardProfileItem::SetPlayer(PlayerActor* seat) {
    player = seat;
    PlayerUpdate();
}

void BaseOfScoreBoardProfileItem::PlayerUpdate() {
    const PlayerColor* color = Player() ? Player()->PlayerColor() : nullptr;
    SetSeatColor(color ? color->color : Qt::transparent);
}

void BaseOfScoreBoardProfileItem::OnActivated() {
    if (!updateOnUserChange) return;
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnUserEnterRoom, this, &BaseOfScoreBoardProfileItem::PlayerUpdate);
    listening.Add(hub.OnUserExitRoom, this, &BaseOfScoreBoardProfileItem::PlayerUpdate);
    listening.Add(hub.OnUserVariablesUpdate, this, &BaseOfScoreBoardProfileItem::PlayerUpdate);
    if (GameHUD* hud = GameManager::GameHud()) {
        listening.Add(hud->OnGameStateUpdate, this, &BaseOfScoreBoardProfileItem::PlayerUpdate);
    }
}

void ScoreBoardProfileItem::PlayerUpdate() {
    BaseOfScoreBoardProfileItem::PlayerUpdate();
    const PlayerActor* seat = Player();
    // An empty seat is blurred like a hidden one, and its old name is switched off but not
    // cleared.
    const bool isBlurred = !seat || seat->HideProfile();
    Scene::SetActive(blurGO, isBlurred);
    nameText->SetActive(!isBlurred);
    if (!seat) return;

    nameText->SetText(seat->PlayerName());
    if (!photo) return;
    // Only real players in online games are shown by their account data; bots and offline seats
    // use the picture already on the seat.
    if (GameManager::GameStatus() == GAME_STATUSES::ONLINE && seat->IsRealPlayer()) {
        photo->SetArgs(seat->PlayerProp());
    } else {
        photo->SetArgs(seat->Photo()->AssetUrl());
    }
}

}  // namespace tessel
