/*
 * Stands in for the game server: it passes the player's requests to a local engine and turns the
 * engine's reports into server messages delivered through SFSObserver. Reports pass through one
 * queue, which keeps their order and spaces them out by their waiting times. Delivered messages
 * and queued moves may cause new reports, which join the end of the same queue. The game pointer,
 * the queue and isEventInProgress belong together, so StopGame resets them all.
 */
#include "offline/controller/OfflineGameController.h"

#include "app/GameManager.h"
#include "app/utils/PlayerPrefsUtils.h"
#include "games/batak_pisti/batak/BatakGame.h"
#include "net/SFSObserver.h"
#include "offline/messages/ClientData.h"
#include "offline/rules/CreateBatakGame.h"
#include "offline/rules/variants/DiscardGame.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"
#include "protocol/batak/BatakMessages.h"
#include "protocol/batak/BatakRequests.h"
#include "protocol/batak/BatakResults.h"
#include "protocol/table/TableMessages.h"
#include "table/game/GamePlayControl.h"

namespace tessel::offline {
namespace {

// The seat that plays for an opened hand; see IsPlayersMove.
constexpr int partnerId = 3;

constexpr int moveDelayMs = 800;
constexpr int afterDealMs = 2300;
constexpr int afterDigInMs = 1000;
constexpr int afterFirstSpadeMs = 2000;
constexpr int trickShownMs = 1000;
constexpr int beforeFinishRoundMs = 750;
constexpr int afterFinishRoundMs = 500;

}  // namespace

OfflineGameController::OfflineGameController() = default;
OfflineGameController::~OfflineGameController() = default;

void OfflineGameController::StartGame(GAME_TYPES gameType, int scoreMax, int scoreMin) {
    // Clears the old game's queue first, so none of its messages can reach the new table.
    StopGame();
    // Before the table is built, since its panels read the limits.
    finishScoreMax = scoreMax;
    finishScoreMin = scoreMin;
    GameManager::GamePlayControl()->LoadGame(gameType);
    if (gameType == GAME_TYPES::GAME358) throw Error("This gametype is not supported !");

    isGameOver = false;
    game = CreateBatakGame(gameType, {.finishAtScoreMax = scoreMax, .finishAtScoreMin = scoreMin}, Random::Shared());
    game->addListener(this);
    // The temporary copy keeps the engine alive through the call, even if something it reports
    // leads to StopGame.
    std::shared_ptr(game)->startGame(REAL_PLAYER_ID);
}

void OfflineGameController::StopGame() {
    game.reset();
    queueList.clear();
    // A stopped RunQueue never reaches its last line, so the flag is lowered here; otherwise the
    // next game's events would be queued with nothing to run them.
    isEventInProgress = false;
    StopAllCoroutines();
}

void OfflineGameController::Send(const BaseRequestByGameStatus& e) {
    // A local owner, because a move can set off reports that drop the game while the engine is
    // still working.
    const std::shared_ptr<BatakBase> engine = game;
    if (!engine) return;
    if (e.CMD() == ServerGameCmds::PLAY_CARD) {
        engine->playCard(ReadPlayCard(e.Params()));
    } else if (e.CMD() == ServerGameCmds::SELECT_BID) {
        engine->selectBid(ReadSelectBid(e.Params()).bid);
    } else if (e.CMD() == ServerGameCmds::SELECT_TRUMP_SUIT) {
        engine->selectTrumpSuit(ReadSelectTrumpSuit(e.Params()));
    } else if (const auto* digIn = dynamic_cast<const batak::DigInCardsRequest*>(&e)) {
        Require(dynamic_cast<DiscardGame*>(engine.get()), "A game with a dig-in")->digInCards(digIn->digInCards);
    } else {
        throw Error(e.CMD() + " is not implemented");
    }
}

// The queue

void OfflineGameController::ScheduleEvent(Callback callBack, int waitTime) {
    if (!game) return;
    queueList.push_back({waitTime, std::move(callBack)});
    // A callback that schedules more work while the queue runs only appends it; the running loop
    // picks it up.
    if (!isEventInProgress) StartCoroutine(RunQueue());
}

Routine OfflineGameController::RunQueue() {
    // Held for the whole run, so the engine outlives a callback that drops it, and a new game
    // cannot take its address and pass for it in the comparison below.
    const std::shared_ptr<BatakBase> running = game;
    isEventInProgress = true;
    while (!queueList.empty()) {
        const QueueItem item = std::move(queueList.front());
        // Removed before the wait and the callback, since the callback may add to the queue or
        // clear it.
        queueList.pop_front();
        if (item.waitTime > 0) co_await WaitSeconds(item.waitTime / 1000.0);
        Log::Guard(item.callBack);
        // The callback stopped or replaced the game. The flag is left alone, because by now it may
        // belong to the new game's runner.
        if (game != running) co_return;
    }
    isEventInProgress = false;
}

template <class ViewModel>
void OfflineGameController::ExecuteCmd(const ClientData& clientData, int waitTime, Callback onCallBack) {
    // Set when the message is queued, not when it is delivered, so MoveDelay sees the engine's
    // latest report even while earlier ones still wait.
    lastSendCmd = clientData.CmdName();
    const auto deliver = [clientData, onCallBack] {
        SFSObserver::ExecuteCmd(clientData.CmdName(), MakeResponse<ViewModel>(clientData.toSFSObject()));
        if (onCallBack) onCallBack();
    };
    ScheduleEvent(deliver, waitTime);
}

// The pending move

void OfflineGameController::onAvailableMoves(const AvailableMovesModel& e) {
    if (!game) return;
    if (IsPlayersMove(e.currentPlayerId)) {
        // The delay comes before the message is queued: when it is over, ExecuteCmd adds the
        // message to the end of the queue with no further wait.
        ScheduleEvent([this, e] { ExecuteCmd<batak::AvailableMovesViewModel>(e); }, MoveDelay());
    } else {
        // The game is still there when this runs, because StopGame clears the queue and stops its
        // routine together with the game.
        ScheduleEvent([this] { game->autoPlay(); }, MoveDelay());
    }
}

bool OfflineGameController::IsPlayersMove(int playerId) const {
    // An open hand is played by its partner.
    return playerId == game->getHandOpener() ? playerId == partnerId : playerId == REAL_PLAYER_ID;
}

int OfflineGameController::MoveDelay() const {
    if (lastSendCmd == ServerGameCmds::DEAL_CARDS) return afterDealMs;
    if (lastSendCmd == ServerGameCmds::FIRST_SPADE) return afterFirstSpadeMs;
    // The dig-in pause depends on the table's configuration: a DigInDelayTime of 1500 gives 2500
    // ms. Without a Batak table the normal delay applies.
    const auto* table = dynamic_cast<batak::BatakGame*>(GamePlayControl::CurrentGame());
    if (table && lastSendCmd == ServerGameCmds::DIG_IN_CARDS)
        return table->BatakConfig().DigInDelayTime() + afterDigInMs;
    return moveDelayMs;
}

// What the engine reports

void OfflineGameController::onStartGame(const StartGameModel& e) {
    ExecuteCmd<StartGameViewModel>(e);
}

void OfflineGameController::onStartRound(const StartNewRoundModel& e) {
    ExecuteCmd<StartNewRoundViewModel>(e);
}

void OfflineGameController::onDealCards(const DealCardsModel& e) {
    // Only the player's own hand is sent on; the bots' cards stay out of the message.
    ExecuteCmd<batak::DealCardViewModel>(*Require(e.getPlayerHandByPlayerId(REAL_PLAYER_ID), "The player's hand"));
}

void OfflineGameController::onSelectBid(const SelectBidModel& e) {
    ExecuteCmd<batak::SelectBidViewModel>(e);
}

void OfflineGameController::onSwapCard(const SwapCardDataModel&) {
    throw Error("Swapping cards is not implemented");
}

void OfflineGameController::onSelectTrumpSuit(const SelectTrumpSuitModel& e) {
    ExecuteCmd<batak::SelectTrumpSuitViewModel>(e);
}

void OfflineGameController::onOpenHand(const OpenHandModel& e) {
    ExecuteCmd<batak::OpenHandViewModel>(e);
}

void OfflineGameController::onPairHand(const PairHandModel& e) {
    if (e.playerId == REAL_PLAYER_ID) ExecuteCmd<batak::PairHandViewModel>(e);
}

void OfflineGameController::onDigInCard(const DigInCardsModel& e) {
    DigInCardsModel seen = e;
    // The report is copied so that the old cards can be removed when a bot digs in, which keeps
    // them from the table.
    if (e.playerId != REAL_PLAYER_ID) seen.oldCards.clear();
    ExecuteCmd<batak::DigInCardsViewModel>(seen);
}

void OfflineGameController::onPlayCardSuccess(const PlayCardModel& e) {
    ExecuteCmd<batak::PlayCardViewModel>(e);
}

void OfflineGameController::onFirstSpade(const FirstSpadeModel& e) {
    ExecuteCmd<batak::FirstSpadeViewModel>(e);
}

void OfflineGameController::onTurnFinish(const TurnFinishModel& e) {
    // The wait leaves the finished trick on view before the message about it.
    ExecuteCmd<batak::TurnFinishViewModel>(e, trickShownMs);
}

void OfflineGameController::onFinishRound(const FinishRoundModel& e) {
    // The next round is scheduled only after this message is delivered, so it starts at least 750
    // + 500 = 1250 ms after the queue reaches the message. After the last round nothing is
    // scheduled, and onFinishGame takes over.
    ExecuteCmd<batak::FinishRoundViewModel>(e, beforeFinishRoundMs, [this, isOver = e.gameFinished] {
        if (!isOver) ScheduleEvent([this] { game->startRound(); }, afterFinishRoundMs);
    });
}

void OfflineGameController::onFinishGame(const FinishGameModel& e) {
    PlayerPrefsUtils::IncreaseIntPlayerPref("OfflineTotalPlayedGameCount", 1);
    if (e.getWinner().playerId == REAL_PLAYER_ID) PlayerPrefsUtils::IncreaseIntPlayerPref("OfflineWinGameCount", 1);
    // Set as soon as the engine reports the end, as are the counters above, so leaving during the
    // delay before the message still counts the game and IsPlaying is already false.
    isGameOver = true;
    ExecuteCmd<batak::FinishGameViewModel>(e, afterFinishRoundMs);
}

}  // namespace tessel::offline
