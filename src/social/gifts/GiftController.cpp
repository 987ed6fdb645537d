/*
 * Turns gift pushes and table snapshots into gift items at the seats. Both paths look up the seat
 * and the gift, then meet in SendGift, which waits for the picture before it replaces what the
 * seat holds. The seat's CurrentGiftController is the shared record: GiftItemController::SetArgs
 * fills it, and OnPlayersUpdate reads it and empties it when a hand starts.
 */
#include "social/gifts/GiftController.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "protocol/products/GiftViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/table/BaseOfSyncGameStateViewModel.h"
#include "protocol/table/TableMessages.h"
#include "social/gifts/GiftItemController.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/screen/GameHUD.h"
#include "table/seats/PlayerActor.h"

namespace tessel::social {

namespace {

// Null both without a running game and when the game finds no such player, so callers need one
// check.
PlayerActor* SeatOf(int playerId) {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    return game ? game->GetPlayerByPlayerId(playerId) : nullptr;
}

QList<PlayerActor*> Seats() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    return game ? game->Players() : QList<PlayerActor*>();
}

}  // namespace

void GiftController::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnSendGift, this, &GiftController::OnSendGift);
    listening.Add(hub.OnSyncGameState, this, &GiftController::OnSyncGameState);
    // The listener goes to the game current at activation; without one, nothing is added.
    if (TurnBasedGame* game = GamePlayControl::CurrentGame())
        listening.Add(game->OnPlayersUpdate, this, &GiftController::OnPlayersUpdate);
    if (GameHUD* table = GameManager::GameHud())
        listening.Add(table->OnGameStateUpdate, this, &GiftController::OnPlayersUpdate);
    // Brings the seats up to date at once, since changes made before the listeners were added went
    // unheard.
    OnPlayersUpdate();
}

void GiftController::OnDeactivated() {
    if (!GameManager::IsApplicationQuit()) listening.Clear();
}

QVector2D GiftController::SpectatorStart() const {
    return Scene::WorldPosition(spectatorGiftPivot);
}

void GiftController::OnSendGift(const SendGiftViewModel& push) {
    AudioManager::Play(SOUNDS::BUBBLE);
    // A sender id of 0 or below, or a sender without a seat, makes the gift start at the
    // spectators' pivot.
    const PlayerActor* giver = push.senderPlayerId > 0 ? SeatOf(push.senderPlayerId) : nullptr;
    const QVector2D start = giver ? Scene::WorldPosition(giver->giftPlacement) : SpectatorStart();
    const auto settings = GameManager::OnlineGameSettings();
    const auto gift = settings ? settings->GetGiftByGiftId(push.giftId) : nullptr;
    if (!gift) return;
    for (const int playerId : push.toPlayers) {
        if (PlayerActor* seat = SeatOf(playerId)) SendGift(seat, gift, false, start);
    }
}

void GiftController::OnSyncGameState(const BaseOfSyncGameStateViewModel& snapshot) {
    const auto settings = GameManager::OnlineGameSettings();
    for (const auto& state : snapshot.playerStates) {
        if (!state || !state->HasGift()) continue;
        PlayerActor* seat = SeatOf(state->playerId);
        const auto gift = settings ? settings->GetGiftByGiftId(state->gift) : nullptr;
        // The empty start position is harmless because SetArgs reads it only for a gift that
        // flies.
        if (seat && gift) SendGift(seat, gift, true, {});
    }
}

void GiftController::SendGift(PlayerActor* player, const std::shared_ptr<GiftViewModel>& gift, bool isImmediatelly,
                              QVector2D startPos) {
    // The picture may arrive after the seat is gone, and the weak pointer then reads null.
    const QPointer<PlayerActor> seat = player;
    gift->GetTexture(this, [this, seat, isImmediatelly, startPos](const QImage& picture) {
        // All conditions are tested when the picture arrives, not when it is requested. The old
        // gift goes only after they pass, so a failed picture leaves it in place.
        if (picture.isNull() || !IsActiveInScene() || !seat) return;
        if (seat->CurrentGiftController) seat->CurrentGiftController->Destroy();
        seat->CurrentGiftController = nullptr;
        auto* shown = Instantiate<GiftItemController>(giftTemplate, giftParent);
        shown->SetArgs(startPos, seat, isImmediatelly, picture);
    });
}

void GiftController::OnPlayersUpdate() {
    const GameHUD* table = GameManager::GameHud();
    // Gifts last for one hand: only the START state removes them, while other updates just refresh
    // the seats' flags.
    const bool isNewHand = table && table->CurrentGameStatus() == GAME_STATES::START;
    for (PlayerActor* seat : Seats()) {
        if (isNewHand && seat->CurrentGiftController) {
            seat->CurrentGiftController->Destroy();
            seat->CurrentGiftController = nullptr;
        }
        // The seat's gift button shows only for a real player without a gift.
        seat->SetHasGift(seat->CurrentGiftController != nullptr);
    }
}

}  // namespace tessel::social
