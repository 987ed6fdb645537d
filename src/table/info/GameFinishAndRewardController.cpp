/*
 * Breaks the table's pot and shows who gets it. The news can come from a pot message, the end of a
 * game or a sync, and each path ends in BreakPot, which finds the winners, fills the reward labels
 * and flies them from `rewardsStartRect` to the winners' seats. The labels are visible only for
 * winners, and ReturnPotStartPos flies them back and hides them. The hub is listened to only
 * between OnActivated and OnDeactivated.
 */
#include "table/info/GameFinishAndRewardController.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/logging/Logger.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "protocol/settings/GameTableSettingsViewModel.h"
#include "protocol/table/BaseOfSyncGameStateViewModel.h"
#include "protocol/table/FinishMessages.h"
#include "protocol/table/TableMessages.h"
#include "table/config/OnlineGameConfig.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"

namespace tessel {
namespace {

constexpr float flightSeconds = 1;
// Shown on each winner's label in the tutorial, in place of a share of the pot.
constexpr qint64 tutorialShare = 500;

}  // namespace

void GameFinishAndRewardController::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBreakPot, this, &GameFinishAndRewardController::OnBreakPot);
    listening.Add(hub.OnFinishGame, this, &GameFinishAndRewardController::OnFinishGame);
    listening.Add(hub.OnSyncGameState, this, &GameFinishAndRewardController::OnSyncGameState);
    listening.Add(hub.OnPrepareGameRoom, this, &GameFinishAndRewardController::OnPrepareGameRoom);
}

void GameFinishAndRewardController::OnDeactivated() {
    listening.Clear();
    UpdatePotRewardStatus(false);
}

bool GameFinishAndRewardController::OnlyGameWinnerTakeJackpot() {
    return OnlineTurnBasedGameConfig::TableSettings().OnlyGameWinnerWinsPot();
}

void GameFinishAndRewardController::OnBreakPot(const BreakPotViewModel& e) {
    BreakPot(e.playerId);
}

void GameFinishAndRewardController::OnFinishGame(const BaseOfFinishGameViewModel& e) {
    // The end of a game breaks the pot only under this table setting; OnBreakPot does not look at
    // it.
    if (!OnlyGameWinnerTakeJackpot()) return;
    const auto winner = std::ranges::find_if(e.Scores(), &PlayerScore::hasPot);
    if (winner != e.Scores().end()) BreakPot((*winner)->playerId);
}

void GameFinishAndRewardController::OnSyncGameState(const BaseOfSyncGameStateViewModel& e) {
    if (RoomParser::MyCurrentRoomParser().RoomType() == ROOM_TYPE::KNOCKOUT) return;
    // Searches from the back: if seats 1 and 3 in the list both have the pot, seat 3 is used.
    // OnFinishGame takes the first instead.
    const auto winner =
        std::find_if(e.playerStates.rbegin(), e.playerStates.rend(), [](const auto& seat) { return seat->hasPot; });
    if (winner != e.playerStates.rend()) BreakPot((*winner)->playerId);
}

void GameFinishAndRewardController::BreakPot(int playerId) {
    const TurnBasedGame* game = GamePlayControl::CurrentGame();
    // A message can name a seat that is not at this table. The check comes before the sound and
    // the labels, so nothing is shown then.
    if (!game || !game->GetPlayerByPlayerId(playerId)) {
        return Logger::LogWarning(QString("The pot broke for seat %1, which is not here").arg(playerId),
                                  LOG_TAGS::GAME);
    }
    const QList<PlayerActor*> winners = game->GetWinnersByPlayerId(playerId);

    AudioManager::Play(SOUNDS::JACKPOT_BROKEN);
    // Each label gets the whole pot again, because UpdateReward divides what the label holds.
    // Without this, a second break would divide the share left from the first.
    for (RewardItem* label : finishGamePotRewards)
        label->SetRewardAmount(RoomParser::MyCurrentRoomParser().PotReward());
    UpdateReward(winners, finishGamePotRewards);
    UpdatePotRewardStatus(true, winners);
    for (PotRewardItem* pot : potPictures) pot->PlayBreakPotAnim();
}

void GameFinishAndRewardController::UpdateReward(const QList<PlayerActor*>& players,
                                                 const QList<RewardItem*>& rewardItems) {
    const bool isTutorial = GameManager::GameStatus() == GAME_STATUSES::TUTORIAL;
    // Stops at the shorter list, so extra winners get no label and extra labels do not move.
    for (int index = 0; index < std::min(players.size(), rewardItems.size()); ++index) {
        RewardItem* label = rewardItems[index];
        // A label may still be on its way back from ReturnPotStartPos; that flight must not go on
        // against the new one.
        Tweens::KillAll(label);
        Scene::SetCanvasPosition(label, Scene::CanvasPosition(rewardsStartRect));
        Tweens::MoveOnCanvas(label, Scene::CanvasPosition(players[index]->CurrentRewardPlacement()), flightSeconds);
        // The divisor is the number of winners, not of labels: a pot of 1000 for two winners shows
        // 500 on each.
        label->SetRewardAmount(isTutorial ? tutorialShare : label->RewardAmount() / players.size());
    }
}

// With one winner and two labels, only the first label is shown. False hides them all, whoever the
// winners are.
void GameFinishAndRewardController::UpdatePotRewardStatus(bool doesPotBreak, const QList<PlayerActor*>& winners) {
    for (int index = 0; index < finishGamePotRewards.size(); ++index) {
        finishGamePotRewards[index]->SetActive(doesPotBreak && index < winners.size());
    }
}

void GameFinishAndRewardController::ReturnPotStartPos() {
    for (RewardItem* label : finishGamePotRewards) {
        if (!label->IsActiveSelf()) continue;
        Tweens::KillAll(label);
        // The end handler hides all labels, not just its own. That works because they start
        // together and fly equally long.
        Tweens::MoveOnCanvas(label, Scene::CanvasPosition(rewardsStartRect), flightSeconds)
            .OnComplete(Guarded(this, [this] { UpdatePotRewardStatus(false); }));
    }
}

}  // namespace tessel
