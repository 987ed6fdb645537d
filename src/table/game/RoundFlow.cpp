// How a TurnBasedGame follows its table through games, rounds, rejoins and changes of company.
#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/logging/Logger.h"
#include "app/logging/RemoteLogger.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/RoomParser.h"
#include "net/UserParser.h"
#include "platform/system/Preferences.h"
#include "protocol/table/BaseOfSyncGameStateViewModel.h"
#include "protocol/table/TableMessages.h"
#include "protocol/table/TurnMessages.h"
#include "store/analytics/AnalyticFactory.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/scores/ScoreController.h"
#include "table/seats/PlayerActor.h"
#include "ui/badges/NewFeatureTag.h"

namespace tessel {
namespace {

void ShowToast(const QString& key, const TextParams& parameters, float seconds, const QString& uniqueId = {}) {
    InGameNotification::Args toast(Markup{Localization::GetText(key, parameters)}, uniqueId);
    toast.showTime = seconds;
    InGameNotification::AddNotification(std::move(toast));
}

// Away from an online game only the person at the device counts, hence 1. Online, users whose
// database id is 0 or less are left out.
int RealPlayerCount() {
    if (GameManager::GameStatus() != GAME_STATUSES::ONLINE) return 1;
    const auto hasAccount = [](const sfs::UserPtr& user) { return UserParser(user).DbId() > 0; };
    return int(std::ranges::count_if(RoomParser::MyCurrentRoomPlayerList(), hasAccount));
}

/// The "new" badge of voice chat stays through the first game and goes with the second.
void AgeVoiceChatNovelty() {
    const QString key = "voice_chat_new";
    const int games = Preferences::GetInt(key);
    // The first game finds 0 and stores 1; the second finds 1 and clears the badge. The count is
    // not raised further, so later games take the same path as the second.
    if (games <= 0) return Preferences::SetInt(key, games + 1);
    NewFeatureTag::SetNotNew(NewFeatureTag::NEW_FEATURES::VOICE_CHAT);
}

}  // namespace

void TurnBasedGame::OnStartNewGame() {
    // True for local tables. Online ones answer false: their seats were set in Enable and have
    // followed the room's events since.
    if (Config().SetPlayersOnNewGame()) SetPlayers();
    ResetGame();
    store::AnalyticFactory::Instance().GameStart(GameManager::GameStatus(), GameMode(), RealPlayerCount());
    AgeVoiceChatNovelty();
}

void TurnBasedGame::OnStartNewRound(const StartNewRoundViewModel& e) {
    RemoteLogger::LogGame("OnStartNewRound", SPECIAL_LOG_NUMBERS::DEAL_POSITION_NULL);
    // Coming back in the pause between two rounds restores the round that ended, whose "finishround" went to the lost
    // line. Its cards go now, or the new deal would join them.
    if (!cardsInUse.isEmpty()) ResetRound();
    AnnounceRoundWinner();
    // Set after the possible ResetRound above, which clears cardDealerPlayer. The dealer sits just
    // before the starter: with four players, starter 3 makes player 2 the dealer and starter 1
    // makes it player 4. An id without a seat is logged and leaves no dealer.
    const bool hasStarter = SeatNamedBy("startingnewround", e.starterPlayerId);
    cardDealerPlayer = hasStarter ? GetPreviousPlayer(e.starterPlayerId) : nullptr;
}

void TurnBasedGame::AnnounceRoundWinner() const {
    constexpr float toastSeconds = 3;
    const ScoreController& scores = *GamePlayControl()->scoreController;
    // RoundIndex counts from 1. At 3, the round that ended is entry 3 - 2 = 1, the second one; at
    // 1 no round has ended and the entry would be -1.
    if (scores.RoundIndex() <= 1) return;
    // Not the last entry: the score keeper may have opened the new round already.
    const auto round = scores.RoundScores().at(scores.RoundIndex() - 2);
    if (round.empty()) return;

    // Finds the first of the highest scores, so the count below is needed to notice a tie: 40, 70,
    // 70, 10 has its top score twice and names nobody.
    const auto top = std::ranges::max_element(round, {}, &RoundScore::score);
    if (std::ranges::count(round, top->score, &RoundScore::score) > 1) {
        return ShowToast("GAME.ROUND_FINISH_NOTIFICATION_TIE", {}, toastSeconds);
    }
    TextParams names;
    // Entry 0 belongs to player 1. A top score at entry 1 thus names player 2 and, in a paired
    // game of four, also the partner, player 4, which selects the text for a pair. If no seat has
    // the id, nothing is shown.
    for (const PlayerActor* winner : GetWinnersByPlayerId(int(top - round.begin()) + 1)) {
        names.push_back(TextParam::Name(winner->PlayerName()));
    }
    if (names.empty()) return;
    ShowToast(names.size() > 1 ? "GAME.ROUND_FINISH_NOTIFICATION_PAIR" : "GAME.ROUND_FINISH_NOTIFICATION", names,
              toastSeconds);
}

void TurnBasedGame::OnFinishRound(const BaseOfFinishRoundViewModel&) {
    // The seat whose clock runs is looked up before ResetRound sets currentPlayerId to -1.
    if (PlayerActor* seat = CurrentPlayer()) seat->StopTime();
    ResetRound();
}

void TurnBasedGame::OnFinishGame(const BaseOfFinishGameViewModel&) {
    store::AnalyticFactory::Instance().GameFinish(GameManager::GameStatus(), GameMode());
}

void TurnBasedGame::OnSyncGameState(const BaseOfSyncGameStateViewModel& e) {
    RemoteLogger::LogGame("OnSyncGameState", SPECIAL_LOG_NUMBERS::DEAL_POSITION_NULL);
    for (PlayerActor* seat : players) seat->ResetRewardPlacement();
    // These two times are kept for my own move only. Whose turn it is can be asked only after
    // SetCurrentPlayerId, so they are stored first and zeroed afterwards if the turn is somebody
    // else's.
    availableRemainingTimeForSync = e.availableMovesRemainingTime;
    availableTotalTimeForSync = e.availableMovesTotalTime;
    // Unlike SeatNamedBy, this lookup does not log, so a sync that names no seated dealer passes
    // quietly and takes the dealer's mark off every seat.
    cardDealerPlayer = GetPlayerByPlayerId(e.cardDealerPlayerId);
    SetDealer(cardDealerPlayer);
    if (e.ownCards) AddCardsOnDeal(*e.ownCards, *dealCards);

    SetCurrentPlayerId(e.currentPlayerId, e.availableMovesRemainingTime, e.availableMovesTotalTime, 0);
    if (!IsMyTurn()) availableRemainingTimeForSync = availableTotalTimeForSync = 0;
    dealCards->Sort(true);
    SortGroundCards(true);
}

void TurnBasedGame::OnAddSlack(const AddSlackViewModel& e) {
    const bool isPunished = Config().SlackPunishmentActive();
    // The parameters are positional: the remaining count comes first, and the formatted amount
    // follows only when punishment is on.
    TextParams parameters{e.RemainingSlackCount()};
    if (isPunished) parameters.emplace_back(RoomParser::MyCurrentRoomParser().PunishmentAmountFormatted());
    ShowToast(isPunished ? "GAME.SLACK_KICK_WITH_PUNISHMENT" : "GAME.SLACK_KICK_WITHOUT_PUNISHMENT", parameters, 3.5f,
              "SLACK");
}

void TurnBasedGame::OnSpectatorToPlayer(const SpectatorToPlayerViewModel& e) {
    UpdatePlayerList();
    if (e.user && e.user->IsItMe()) InGameNotification::AddWithLocalization("SPECTATOR_TO_PLAYER_NOTIFICATION");
}

// An event without a user counts as somebody else's leaving.
void TurnBasedGame::OnUserExitRoom(const UserEnterExitRoomViewModel& e) {
    // My own leaving closes the table instead.
    if (!e.user || !e.user->IsItMe()) UpdatePlayerList();
}

void TurnBasedGame::OnGameStateChange(GAME_STATES state) {
    // Rebinding refreshes what BindSeat reads at that moment: the user, the blur and the room's
    // creator.
    UpdatePlayerList();
    Logger::SetCustomKey("game_state", EnumName(state));
}

}  // namespace tessel
