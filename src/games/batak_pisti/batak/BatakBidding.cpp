// How a BatakGame shows the bids and the trump.
#include "app/audio/AudioManager.h"
#include "app/logging/RemoteLogger.h"
#include "app/toasts/InGameNotification.h"
#include "games/batak_pisti/batak/BatakGame.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/BatakInspectorElements.h"
#include "ui/dialogs/InfoBoxArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::batak {
namespace {

// Kept apart from pass because a seat that has not bid may still do so, while one that has passed
// may not.
constexpr int notBidYet = -1;
constexpr int pass = 0;
// The two delays run one after the other, so the seats change to their in-game look about 4
// seconds after the last bid.
constexpr double passShownSeconds = 2.5;
constexpr double targetsShownSeconds = 1.5;

}  // namespace

int BatakGame::CountBids(const SelectBidViewModel& e, int bid) {
    return int(std::ranges::count_if(e.playerBids, [bid](const auto& entry) { return entry.second == bid; }));
}

// Bidding is over when all seats have bid and all but one stand at the minimum. With four players
// and a minimum of 4, the bids 4, 4, 4, 6 complete it (three at the minimum), while 4, 4, 5, 6 do
// not, and neither do four bids of 4.
bool BatakGame::IsBidSelectionCompleted(const SelectBidViewModel& e) const {
    return HasEverySeatBid(e) && CountBids(e, MinBidCount()) == PlayerCount() - 1;
}

// While bidding is open, -1 and 5 both give true and 0 gives false; once it is completed, every
// value gives false.
bool BatakGame::CanSelectBid(bool isBidSelectionCompleted, int playerBid) const {
    return !isBidSelectionCompleted && (playerBid > pass || playerBid == notBidYet);
}

void BatakGame::OnSelectBid(const SelectBidViewModel& e) {
    if (IsMyTurn()) {
        // Takes the hand back down from above the popover, where OnAvailableMoves put it when the
        // choice opened.
        SetDealCardsParentSibling(false);
        DisablePlayableOptions(false);
    }
    RemoteLogger::LogGame(QString("IsMyTurn:%1 MyPlayerId:%2").arg(IsMyTurn()).arg(Config().MyPlayerId()),
                          SPECIAL_LOG_NUMBERS::SELECT_BID_PLAYER_ID);
    if (e.isSabotage) WarnOfSabotage();

    // Worked out once from all the bids before the loop, because it decides CanSelectBid for every
    // seat.
    const bool isCompleted = IsBidSelectionCompleted(e);
    for (const auto& [playerId, bid] : e.playerBids) {
        PlayerActor* seat = SeatNamedBy("selectbid", playerId);
        if (!seat) continue;
        // A seat still to bid keeps what it shows. A bid at the minimum is shown as a pass for
        // now; ChangeBidProfileState later puts the real number there.
        if (bid != notBidYet) seat->SetTargetBid(bid == MinBidCount() ? pass : bid);
        seat->CanSelectBid = CanSelectBid(isCompleted, bid);
    }
    if (isCompleted) {
        GamePlayControl()->gameCoroutines->StartCoroutine(ChangeBidProfileState(e.playerBids), changeBidProfileState);
    }
    StopPlayerTimers();
}

void BatakGame::WarnOfSabotage() const {
    if (!IsMyTurn()) return InGameNotification::AddWithLocalizationUnique("BID_SABOTAGE_2_OTHERS");
    MenuManager::ShowInfoBox(InfoBoxArgs::FromKeys("BID_SABOTAGE_2_ME_TITLE", "BID_SABOTAGE_2_ME_MSG"));
}

// The bids are taken by value because the coroutine outlives the event that carried them. Seats
// are looked up again after the wait, and a player who is no longer found is skipped.
Routine BatakGame::ChangeBidProfileState(std::map<int, int> playerBids) {
    co_await WaitSeconds(passShownSeconds);
    for (const auto& [playerId, bid] : playerBids) {
        if (PlayerActor* seat = GetPlayerByPlayerId(playerId)) seat->SetTargetBid(bid);
    }
    co_await WaitSeconds(targetsShownSeconds);
    for (PlayerActor* seat : players) seat->ChangeBidState(PlayerActor::BidState::InGame);
}

void BatakGame::OnSelectTrumpSuit(const SelectTrumpSuitViewModel& e) {
    if (IsMyTurn()) DisablePlayableOptions(false);
    StopPlayerTimers();
    if (ChangeDealCardSiblingOnTrump()) SetDealCardsParentSibling(false);
    for (PlayerActor* seat : players) seat->CanSelectBid = false;
    SetSelectedTrumpStatus(true, false, e.suitId, false);
    // Not the table's own current player, which only follows my turns in an offline game.
    SetBidder(e.currentPlayerId);
}

void BatakGame::SetBidder(int playerId) {
    for (PlayerActor* seat : players) seat->SetTrumperStatus(seat->PlayerId() == playerId);
}

// A suit without a sprite hides the animator even when isActive is true, and nothing is played
// then.
void BatakGame::SetSelectedTrumpStatus(bool isActive, bool isImmediatelly, int suit, bool firstTrump) {
    const QString sprite = elements->trumpImages.value(suit);
    elements->trumpAnimator->SetActive(isActive && !sprite.isEmpty());
    if (!elements->trumpAnimator->IsActiveSelf()) return;
    elements->trumpLeftImage->SetOverrideSprite(sprite);
    elements->trumpRightImage->SetOverrideSprite(sprite);
    elements->trumpAnimator->SetSpeed(1);
    PlayTrump(firstTrump, isImmediatelly);
}

void BatakGame::PlayTrump(bool firstTrump, bool isImmediatelly) {
    // When the animator is not active in the scene, the sound is left out together with the
    // animation. The immediate form does play the sound.
    if (!Scene::IsActiveInScene(elements->trumpAnimator)) return;
    AudioManager::Play(firstTrump ? SOUNDS::TRUMP_BROKEN : SOUNDS::TRUMP_SELECTED);
    elements->trumpAnimator->Play(firstTrump ? "FirstTrump" : "SelectTrump", isImmediatelly ? 1 : 0);
}

}  // namespace tessel::batak
