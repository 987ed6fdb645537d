/*
 * Runs a seat through its rounds: the turn's rings and tick-tock, the bid and score counters, and
 * the next spot for a reward. Activation subscribes to the hub and the HUD, takes the current
 * game's layout and then resets the seat; deactivation stops the timer and empties the seat. Bid
 * changes store their numbers first, then redraw the text and pick its display through
 * ChangeBidState. The current game is looked up on each call because there may be none.
 */
#include "table/seats/PlayerActor.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "net/SFSObserver.h"
#include "net/UserParser.h"
#include "protocol/rooms/RoomRequests.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/screen/GameHUD.h"
#include "table/vocabulary/GameUtils.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

/// The share of a whole turn after which the tick-tock starts.
constexpr float quietShareOfTurn = 0.75f;

}  // namespace

void PlayerActor::OnCreated() {
    PlayerBase::OnCreated();
    // One timer per ring, owned here, so starting, stopping and the running checks work for
    // whatever number of rings the template gives.
    for (ClipAnimator* ring : timerParentGOs) {
        imageTimers.push_back(std::make_unique<ImageTimer>(0, 0, nullptr, nullptr, ring, ring, nullptr, "anTimer"));
    }
    kickPlayerBtn->OnClick.AddListener(this, &PlayerActor::OnKickPlayerBtnClicked);
    openGiftBtn->OnClick.AddListener(this, &PlayerActor::OnSendGiftBtnClicked);
}

void PlayerActor::OnActivated() {
    PlayerBase::OnActivated();
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnFinishGame, this, &PlayerActor::StopTime);
    listening.Add(GameManager::GameHud()->OnGameStateUpdate, this, &PlayerActor::OnGameStateUpdate);
    listening.Add(hub.OnPrepareGameRoom, this, &PlayerActor::ResetRewardPlacement);
    UpdateUI();
    ResetPlayer();
}

void PlayerActor::OnDeactivated() {
    StopTime();
    // The base class calls SetPlayerProp(nullptr), which outside the START state only greys the
    // photo while a user is still bound. Unbinding first makes it take the path that empties the
    // seat.
    Bind(nullptr);
    PlayerBase::OnDeactivated();
}

bool PlayerActor::IsItMe() const {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    return game && game->Config().MyPlayerId() == PlayerId();
}

void PlayerActor::UpdateUI() {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game) return;
    SetGameType(EnumName(game->GameMode()));
    SetFamily(EnumName(game->MainGameType()));
    SetGameStatus(EnumName(GameManager::GameStatus()));
    SetGameState(EnumName(GameManager::GameHud()->CurrentGameStatus()));
}

void PlayerActor::ResetPlayer() {
    SetTrumperStatus(false);
    SetDealerStatus(false);
    // Cleared before ClearBids, which redraws the bid line from this flag.
    IsBidBlindNill = false;
    ClearBids();
    StopTime();
    okeySubModule->Reset();
    PlayerCanvasStatus(true, 0);
}

void PlayerActor::PlayerCanvasStatus(bool status, float animTime) {
    for (SceneNode* node : {static_cast<SceneNode*>(this), CurrentGiftController.data()}) {
        if (!node) continue;
        // Ends a fade still under way so that it can't work against the new one. Touches switch at
        // once, not when the fade is over.
        Tweens::KillAll(node);
        Tweens::Fade(node, status ? 1 : 0, animTime / 2);
        node->SetInteractable(status);
        node->SetBlocksTouches(status);
    }
}

void PlayerActor::StartTime(int countdownTime, int totalTime, int delayTime) {
    for (const auto& timer : imageTimers) {
        timer->SetTotalTime(totalTime);
        timer->SetStartTime(countdownTime);
        timer->Start(double(delayTime));
    }
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    if (!game || !game->IsMyTurn()) return;
    // Milliseconds become seconds: a turn of 20000 with a delay of 1000 gives 20000 * 0.75 + 1000
    // = 16000, so 16 seconds. A negative delay that outweighs the quiet share gives 0.
    AudioManager::Play(SOUNDS::TIMER, std::max(float(totalTime) * quietShareOfTurn + float(delayTime), 0.f) / 1000);
}

void PlayerActor::StopTime() {
    for (const auto& timer : imageTimers) timer->Stop();
    AudioManager::Stop(SOUNDS::TIMER);
}

bool PlayerActor::IsTimeRunning() const {
    return std::ranges::any_of(imageTimers, [](const auto& timer) { return timer->IsRunning(); });
}

bool PlayerActor::IsTimeRunningOut() const {
    return std::ranges::any_of(imageTimers, [](const auto& timer) {
        return timer->IsRunning() && timer->CurrentFillAmount() <= 1 - quietShareOfTurn;
    });
}

void PlayerActor::ClearBids() {
    targetBidCount = CollectCardsCount = 0;
    SetWinTurnCount(0);
    SetPistiCount(0);
    SetRoundScore(0);
    ChangeBidState(BidState::None);
}

void PlayerActor::SetBids(int winTurn, int targetBid) {
    // Stored before SetWinTurnCount, whose redraw of the bid line reads both numbers.
    targetBidCount = targetBid;
    SetWinTurnCount(winTurn);
    ChangeBidState(BidState::InGame);
}

void PlayerActor::SetTargetBid(int bid) {
    targetBidCount = bid;
    UpdateBidLine();

    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    // False without a game, which also keeps the MaxBidCount call below from reaching a null
    // pointer. In an auction 0 reads as a pass and the highest bid as KING; in SOLO and SPADES
    // both go through TargetBidText.
    const bool isAuction = game && game->GameMode() != GAME_TYPES::SOLO && game->GameMode() != GAME_TYPES::SPADES;
    if (isAuction && bid == 0) return UpdateBidOnProfile(Localization::GetText("PASS"));
    UpdateBidOnProfile(isAuction && bid == game->MaxBidCount() ? "KING" : TargetBidText());
}

void PlayerActor::UpdateBidOnProfile(const QString& text, const QString& colorHexCode) {
    bidTextOnProfile->SetMarkup(colorHexCode.isEmpty() ? text
                                                       : QString("<color=#%1>%2</color>").arg(colorHexCode, text));
    ChangeBidState(BidState::OnProfile);
}

QString PlayerActor::TargetBidText() const {
    return GameUtils::GetBatakTargetBidString(IsBidBlindNill, targetBidCount);
}

void PlayerActor::UpdateBidLine() {
    bidCountTextMesh->SetMarkup(QString("<color=#00ff00ff>%1</color> / ").arg(winTurnCount) + TargetBidText());
}

void PlayerActor::SetWinTurnCount(int count) {
    winTurnCount = count;
    UpdateBidLine();
}

void PlayerActor::SetPistiCount(int count) {
    pistiCount = count;
    pistiCountText->SetText(QString::number(count));
}

void PlayerActor::SetRoundScore(int score) {
    roundScore = score;
    scoreText->SetText(QString::number(score));
}

GamePlacement* PlayerActor::PlayCardPlacement() const {
    const bool isOkey = GamePlayControl::CurrentMainGameType() == MAIN_GAME_TYPES::OKEY;
    return isOkey ? okeySubModule->okeyPlayCardPlacement : playCardPlacement;
}

GamePlacement* PlayerActor::CurrentRewardPlacement() {
    // With three spots the calls give 0, 1, 2 and then 0 again. An empty list gives null each
    // time.
    if (rewardPlacementIndex >= rewardPlacements.size()) rewardPlacementIndex = 0;
    return rewardPlacements.value(rewardPlacementIndex++);
}

void PlayerActor::OnKickPlayerBtnClicked() {
    // Without a user there is no id to send, so this throws before any sound or request, whereas
    // the gift button ignores such a seat.
    if (!user) throw Error("You can not kick user, because it is null");
    AudioManager::Play(SOUNDS::BUTTON_CLICK);
    KickUserInGameRequest(UserParser(user).DbId()).Send();
}

void PlayerActor::OnSendGiftBtnClicked() {
    if (user) MenuManager::NavigateTo(Menus::GiftStore, this);
}

}  // namespace tessel
