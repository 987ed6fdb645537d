/*
 * Fills the result menu from one finish message and answers its buttons. OnAfterShow sorts a copy
 * of the message's scores by place, then hands message and ranking to FitTo, FillRows,
 * ShowOkeyWinner and ShowTitle, so the first entry of the ranking is the winner for both the rows
 * and the Okey panel. Game mode, seats and pairing are asked of the current game at each use, so
 * that game has to exist while the menu is being filled. After a round, but not after a game, a
 * timer drives the countdown text until OnBeforeHide stops it.
 */
#include "lobby/results/GameResultMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/RoomParser.h"
#include "offline/controller/OfflineGameController.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/okey/OkeyResults.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamViewModel.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "table/info/GameInfoBase.h"
#include "table/rooms/GameRoomController.h"
#include "tutorials/driver/GameTutorial.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {
namespace {

// The values are the state numbers handed to titleUpdater, so they have to follow the order of its
// states: won, then lost.
enum class Title { NONE = -1, WON = 0, LOST = 1 };

TurnBasedGame& Game() {
    return *Require(GamePlayControl::CurrentGame(), "The game");
}

/// A table on the device has no room, and so no prizes.
RoomParser Room() {
    // Every status but ONLINE, the tutorial included, gets a default-constructed parser.
    return GameManager::GameStatus() == GAME_STATUSES::ONLINE ? RoomParser::MyCurrentRoomParser() : RoomParser();
}

bool IsRoundResult(const BaseOfFinishViewModel& result) {
    return dynamic_cast<const BaseOfFinishRoundViewModel*>(&result) != nullptr;
}

// True when my seat is among the winners that go with the score's player, so a score under another
// player's id can still count as mine. Without a seat of my own the answer is false for every
// score.
bool IsMySide(const PlayerScore& score) {
    const PlayerActor* mySeat = Game().GetPlayerByPlayerId(Game().Config().MyPlayerId());
    return mySeat && Game().GetWinnersByPlayerId(score.playerId).contains(mySeat);
}

// Demands an Okey score, so callers check the game mode first. The reference points into the score
// and lasts no longer than it does.
const std::vector<std::vector<int>>& OkeyHandOf(const PlayerScore& score) {
    return Require(dynamic_cast<const okey::OkeyPlayerScore*>(&score), "The Okey hand")->okeyHand;
}

}  // namespace

void GameResultMenu::OnCreated() {
    timer.SetOnElapsed([this](Timer&) { OnTimeElapsed(); });
    leaveTableBtn->OnClick.AddListener(this, &GameResultMenu::LeaveTableBtnClicked);
    playOnlineBtn->OnClick.AddListener(this, &GameResultMenu::PlayOnlineBtnClicked);
    newOfflineGameBtn->OnClick.AddListener(this, &GameResultMenu::StartNewOfflineGameBtnClicked);
    tutorialContinueBtn->OnClick.AddListener(this, &GameResultMenu::OnTutorialContinueBtnClick);
}

void GameResultMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    const auto result = RequireParam<std::shared_ptr<BaseOfFinishViewModel>>(param, "param must be a finish message");
    PlayerScores ranking = result->Scores();
    // The sort is stable, so equal places keep the order of the message: places 2, 1, 1 become the
    // two firsts as they came, then the second. Only the copy is reordered.
    std::ranges::stable_sort(ranking, {}, &PlayerScore::place);

    FitTo(*result);
    FillRows(*result, ranking);
    ShowOkeyWinner(ranking);
    ShowTitle(*result);
    // Only a round is followed by another one to count down to. The same test keeps roundTimerText
    // untouched after a finished game.
    if (IsRoundResult(*result)) timer.Start(Game().Config().StartRoundDelayTime());
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void GameResultMenu::OnBeforeHide(Answer onComplete) {
    timer.Stop();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void GameResultMenu::FitTo(const BaseOfFinishViewModel& result) {
    SetGameType(EnumName(Game().GameMode()));
    SetIsPaired(Game().IsPaired());
    SetIsTutorial(GameManager::GameStatus() == GAME_STATUSES::TUTORIAL);

    // Reads the first score in message order, and tests for an empty list before touching it. A
    // finished game with three entries in scores counts as several rounds, one with a single entry
    // does not; a round result sets the last field of the occasion either way.
    const bool hasSeveralRounds = !result.Scores().empty() && result.Scores().front()->scores.size() > 1;
    const ResultOccasion occasion{Room().RoomType(), GameManager::GameStatus(), Game().GameMode(),
                                  IsRoundResult(result), hasSeveralRounds || IsRoundResult(result)};
    // Activators may sit at any depth of the template, so the whole subtree is walked and each
    // decides by the same occasion.
    for (QQuickItem* item : Scene::Subtree(this)) {
        if (auto* activator = qobject_cast<ActivatorArgs*>(item)) activator->SetStatus(occasion);
    }
}

int GameResultMenu::ShowEventCups() {
    const auto account = GameManager::Account();
    // The account is tested before its team is asked for, so a missing account simply means no
    // cups. The parent is switched off as well as on, because the menu may have shown cups before.
    const bool earnsCups = Room().TeamCupAmount() > 0 && account && account->Team().HasTeam();
    Scene::SetActive(eventCupParent, earnsCups);
    if (!earnsCups) return 0;

    eventCupIcon->SetIcon(account->TeamConfig().cupAsset, "Icon");
    return GameInfoBase::TeamCupShare();
}

void GameResultMenu::FillRows(const BaseOfFinishViewModel& result, const PlayerScores& ranking) {
    // ShowEventCups also updates the cup display, so it is called once here and not per row. The
    // other rows keep the jackpot and leave the remaining rewards at their defaults.
    const GameResultListItem::Rewards ofWinner{Room().RoomReward(), Room().PotReward(), ShowEventCups()};
    const GameResultListItem::Rewards ofOthers{.jackpot = ofWinner.jackpot};

    for (int index = 0; index < resultItems.size(); ++index) {
        GameResultListItem& row = *resultItems[index];
        // The template fixes the number of rows. With four rows and two scores, rows 0 and 1 are
        // filled and 2 and 3 are hidden; scores beyond the last row are not shown.
        row.SetActive(index < std::ssize(ranking));
        // A hidden row has no entry in the ranking, so reading on would run past its end.
        if (!row.IsActiveSelf()) continue;

        const PlayerScore& score = *ranking[index];
        // The row number is passed and not score.place, so two scores that tie on place 1 are
        // numbered 1 and 2.
        row.SetItem(Game().GetWinnersByPlayerId(score.playerId), index + 1, score, IsMySide(score),
                    index == 0 ? ofWinner : ofOthers);
        ShowGameDetails(row, result, score);
    }
}

// Adds what only some modes have. OKEY_101 demands a result that knows the last tile, for rounds
// and games alike, while the bid mark of SPADES is optional: it needs a round result whose
// spadesMadeBid is set, and is otherwise skipped.
void GameResultMenu::ShowGameDetails(GameResultListItem& row, const BaseOfFinishViewModel& result,
                                     const PlayerScore& score) {
    if (Game().GameMode() == GAME_TYPES::OKEY_101) {
        const auto* okeyResult = Require(dynamic_cast<const okey::IOkeyGameResult*>(&result), "The last tile");
        row.CreateTile(OkeyHandOf(score), okeyResult->LastTileId(), Game().SpecialId());
    }
    const auto* round = dynamic_cast<const batak::FinishRoundViewModel*>(&result);
    if (Game().GameMode() == GAME_TYPES::SPADES && round && round->spadesMadeBid) {
        row.SetMadeBid(Game().GetWinnersByPlayerId(score.playerId), *round->spadesMadeBid);
    }
}

void GameResultMenu::ShowOkeyWinner(const PlayerScores& ranking) {
    // The emptiness test belongs to the status, because the early return below is all that guards
    // ranking.front().
    gameResultOkeyWinnerItem->SetStatus(Game().GameMode() == GAME_TYPES::OKEY_CLASSIC && !ranking.empty());
    if (!gameResultOkeyWinnerItem->IsActiveSelf()) return;
    const PlayerScore& best = *ranking.front();
    gameResultOkeyWinnerItem->UpdateItem(Game().GetPlayerByPlayerId(best.playerId), OkeyHandOf(best));
}

void GameResultMenu::ShowTitle(const BaseOfFinishViewModel& result) {
    const auto* gameResult = dynamic_cast<const BaseOfFinishGameViewModel*>(&result);
    const std::shared_ptr<PlayerScore> winner = gameResult ? gameResult->WinnerScore() : nullptr;
    // A round result has no game winner, and a spectator has no side, so both get no title and, by
    // returning here, no sound.
    if (!winner || Game().IsSpectator()) return titleUpdater->SetState(Title::NONE);

    titleUpdater->SetState(IsMySide(*winner) ? Title::WON : Title::LOST);
    AudioManager::Play(IsMySide(*winner) ? SOUNDS::WIN : SOUNDS::LOSE);
}

void GameResultMenu::OnTimeElapsed() {
    // Rounds up, so 2.3 seconds reads as 3 and 0 appears only when the timer's value is down to
    // zero.
    roundTimerText->SetKeyAndParams("ROUND_RESULT.ROUND_START", {int(std::ceil(timer.CurrentTimeBySecond()))});
}

void GameResultMenu::ReturnPreviousMenu() {
    if (GameManager::GameStatus() != GAME_STATUSES::TUTORIAL) BaseOfMenu::ReturnPreviousMenu();
}

void GameResultMenu::LeaveTableBtnClicked() {
    GameManager::RoomController()->LeaveGame(true, true);
}

void GameResultMenu::PlayOnlineBtnClicked() {
    MenuManager::CloseAllMenus(Menus::Login);
}

void GameResultMenu::StartNewOfflineGameBtnClicked() {
    offline::OfflineGameController& controller = *GameManager::OfflineGameController();
    // The mode comes from the game that has just ended, so it is read before StartGame runs; the
    // score limits are those the controller already holds.
    controller.StartGame(Game().GameMode(), controller.FinishScoreMax(), controller.FinishScoreMin());
}

void GameResultMenu::OnTutorialContinueBtnClick() {
    const auto* table = GameManager::GamePlayControl();
    // Without a table or a running tutorial the click does nothing.
    if (tutorials::GameTutorial* tutorial = table ? table->CurrentTutorial() : nullptr) tutorial->UserInteracted();
}

}  // namespace tessel::lobby
