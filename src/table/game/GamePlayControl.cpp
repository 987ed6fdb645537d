/*
 * Opens and closes the table's game and keeps what outlasts it. LoadGame closes the previous game,
 * shows the new family's layout, takes the cards back and has TableClass build the game.
 * EnableGame then starts it, at once if the host is active or else on activation. CloseGame
 * disables the game and lets go of it a frame later. The seats, layouts and card pool are built on
 * first use and shared by the games that follow.
 */
#include "table/game/GamePlayControl.h"

#include "app/GameManager.h"
#include "app/pools/ObjectPool.h"
#include "platform/scene/Templates.h"
#include "platform/system/Error.h"
#include "platform/system/Later.h"
#include "platform/system/Log.h"
#include "platform/system/PerRun.h"
#include "table/game/TableClass.h"
#include "table/game/TurnBasedGame.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/screen/TableSwitches.h"
#include "table/vocabulary/GameUtils.h"
#include "tutorials/controller/TutorialController.h"
#include "tutorials/driver/GameTutorial.h"

namespace tessel {
namespace {

constexpr int initialCards = 52;
constexpr int usualMostCards = 104;
const QString templateFolder = "Prefabs/Table/";

}  // namespace

GamePlayControl::GamePlayControl() = default;
GamePlayControl::~GamePlayControl() = default;

TurnBasedGame* GamePlayControl::CurrentGame() {
    const GamePlayControl* host = GameManager::GamePlayControl();
    return host ? host->Game() : nullptr;
}

MAIN_GAME_TYPES GamePlayControl::CurrentMainGameType() {
    const GamePlayControl* host = GameManager::GamePlayControl();
    return host ? host->mainGameType : MAIN_GAME_TYPES::BATAK;
}

MAIN_GAME_TYPES GamePlayControl::GetMainTypeByGame(GAME_TYPES type) {
    return GameUtils::GetMainTypeByGame(type);
}

QList<int> GamePlayControl::GetPlayersByGame(GAME_TYPES type) {
    GamePlayControl* host = GameManager::GamePlayControl();
    if (!host) return {};
    const qsizetype count = GameUtils::PlayerCountByGame(type);
    // The layout lists sets of places, matched by size: a game for two takes the entry with two
    // places. A count without an entry throws.
    for (const PlayersByCount* places : host->SeatsLayout()->playersByCount) {
        if (places->allPlayersArrayIndex.size() == count) return places->allPlayersArrayIndex;
    }
    throw Error(QString("The seats have no places for %1 players").arg(count));
}

Event<>& GamePlayControl::onGameTypeChanged() {
    static PerRun<Event<>> event;
    return *event;
}

void GamePlayControl::LoadGame(GAME_TYPES gameType) {
    CloseGame();
    // Has to be set before the next three calls, which all pick the layout by it. If Create
    // throws, CloseGame has already left currentGame null.
    mainGameType = GetMainTypeByGame(gameType);
    ShowObjectsOf(gameType);
    CreateCardPool();
    currentGame = TableClass::Create(gameType, InspectorElements(), cardPool.get());
    if (IsActiveInScene()) EnableGame();
    onGameTypeChanged().Execute();
}

void GamePlayControl::ShowObjectsOf(GAME_TYPES gameType) {
    // Asking for the current layout builds it if needed, so it is already in layouts when the loop
    // shows it and hides the others.
    const GameInspectorElements* current = InspectorElements();
    for (const auto& [family, layout] : layouts) layout->SetActive(layout == current);
    for (auto* objects : findChildren<ObjectTypeByGameType*>()) objects->SetStatus(gameType);
}

void GamePlayControl::EnableGame() {
    // Both LoadGame and OnActivated lead here, and the flag lets only the first through. Without a
    // game the flag stays false, so an activation that comes before LoadGame does not use it up.
    if (!currentGame || std::exchange(isGameEnabled, true)) return;
    currentGame->Enable();
    LoadTutorial();
}

tutorials::GameTutorial* GamePlayControl::CurrentTutorial() const {
    return currentTutorial;
}

void GamePlayControl::LoadTutorial() {
    currentTutorial = nullptr;
    if (GameManager::GameStatus() != GAME_STATUSES::TUTORIAL || tutorials::TutorialController::ShowingTutorial())
        return;
    const GAME_TYPES gameType = currentGame->GameMode();
    // A reference into the map, so a script made here is kept for the next time. The QPointer
    // turns null if the script was destroyed, and then a new one is made.
    QPointer<tutorials::GameTutorial>& tutorial = tutorialKeyValuePair[gameType];
    if (!tutorial) tutorial = tutorials::GameTutorial::Create(gameType, this);
    currentTutorial = tutorial;
    if (currentTutorial) currentTutorial->LoadTutorial();
}

// A game that was loaded but never enabled skips Disable. After a deactivation the game is gone,
// and activating the host again does nothing until LoadGame makes another.
void GamePlayControl::CloseGame() {
    if (!currentGame) return;
    if (std::exchange(isGameEnabled, false)) Log::Guard([this] { currentGame->Disable(); });
    // One of the game's own handlers may have led here, so it lives until that has returned.
    Later::NextFrame(this, [closed = std::exchange(currentGame, nullptr)] {});
}

void GamePlayControl::CreateCardPool() {
    if (cardPool) return cardPool->ResetObjects();
    // This call also fills gameInspectorElements, which the next statement reads directly. The
    // pool keeps the parent of the family loaded first; TurnBasedGame::GetCard passes the current
    // layout's parent to each card it takes.
    const GameInspectorElements* elements = InspectorElements();
    cardPool = std::make_unique<ObjectPool>(gameInspectorElements->turnItem, elements->cardsDefaultParent, initialCards,
                                            usualMostCards, true);
}

GameInspectorElements* GamePlayControl::SeatsLayout() {
    if (!gameInspectorElements)
        gameInspectorElements = Instantiate<GameInspectorElements>(templateFolder + "Seats", this);
    return gameInspectorElements;
}

GameInspectorElements* GamePlayControl::UpdateInspectorElementsByGameType() {
    // The seats come first because a new layout's LoadInstance is given them.
    SeatsLayout();
    if (!layouts.contains(mainGameType)) {
        auto* layout = Instantiate<GameInspectorElements>(templateFolder + EnumName(mainGameType), this, false);
        layout->LoadInstance(*gameInspectorElements);
        layouts.emplace(mainGameType, layout);
    }
    return layouts.at(mainGameType);
}

QQuickItem* GamePlayControl::SortRect() {
    return InspectorElements()->sortRect;
}

GameInputControl* GamePlayControl::GameInputControl() {
    return InspectorElements()->gameInputControl;
}

QList<IPlayer*> GamePlayControl::Players() {
    if (!gameInspectorElements) return {};
    return {gameInspectorElements->allPlayers.begin(), gameInspectorElements->allPlayers.end()};
}

QList<PlayerBase*> GamePlayControl::PlayerBases() {
    if (!currentGame) return {};
    return {currentGame->Players().begin(), currentGame->Players().end()};
}

// Listeners attach to the current game, not to the host. Without a game the call does nothing, and
// after another LoadGame they have to subscribe again.
void GamePlayControl::SubOnPlayersUpdatedEvent(QObject* owner, Callback act) {
    if (currentGame) currentGame->OnPlayersUpdate.AddListener(owner, std::move(act));
}

void GamePlayControl::UnSubOnPlayersUpdatedEvent(QObject* owner) {
    if (currentGame) currentGame->OnPlayersUpdate.RemoveListeners(owner);
}

}  // namespace tessel
