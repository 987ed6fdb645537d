/*
 * Runs what the games of all families share: start and end, the wiring of server messages to
 * handlers, the cards in play and the reset between rounds. Enable seats the players, makes the
 * dealer, resets and then subscribes; Disable unsubscribes and resets. Cards are borrowed from the
 * host's pool and tracked by id in cardsInUse, through which they are found again for locking and
 * sorting. ResetRound returns them all and clears the turn, the dealer and the seats.
 */
#include "table/game/TurnBasedGame.h"

#include "app/GameManager.h"
#include "app/logging/Logger.h"
#include "app/logging/RemoteLogger.h"
#include "app/pools/ObjectPool.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "net/ServerGameCmds.h"
#include "platform/scene/Stage.h"
#include "protocol/table/BaseOfSyncGameStateViewModel.h"
#include "protocol/table/FinishMessages.h"
#include "protocol/table/TableMessages.h"
#include "protocol/table/TurnMessages.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/screen/GameHUD.h"

namespace tessel {

// Neither the layout nor the pool is owned here; the host keeps both for the next game.
TurnBasedGame::TurnBasedGame(GameInspectorElements* inspectorElements, ObjectPool* pool)
    : inspectorElements(inspectorElements), cardPool(pool) {}

TurnBasedGame::~TurnBasedGame() {
    autoPlay.Stop();
}

ITurnBasedGameConfig& TurnBasedGame::Config() const {
    // Chosen at the first question from the status at that moment, then kept for the life of the
    // game: a later change of status does not switch it. Any status but tutorial and offline
    // counts as online.
    if (config) return *config;
    switch (GameManager::GameStatus()) {
        case GAME_STATUSES::TUTORIAL: config = TutorialConfig(); break;
        case GAME_STATUSES::OFFLINE: config = OfflineConfig(); break;
        default: config = OnlineConfig();
    }
    return *config;
}

GamePlayControl* TurnBasedGame::GamePlayControl() {
    return GameManager::GamePlayControl();
}

GameHUD* TurnBasedGame::GameHud() {
    return GameManager::GameHud();
}

GameInputControl* TurnBasedGame::GameInputControl() const {
    return inspectorElements->gameInputControl;
}

QQuickItem* TurnBasedGame::CardsDefaultParent() const {
    return inspectorElements->cardsDefaultParent;
}

void TurnBasedGame::Enable() {
    // The order matters. ResetRound uses cardDealer without a null test and walks through the
    // seats, so both are made before the first reset, and listening starts only once the table is
    // ready for messages.
    SetPlayers();
    cardDealer = NewCardDealer();
    ResetGame();
    ListenToRoom();
    RegisterModelTypes();
    ListenToPlay();
    listening.Add(GameHud()->OnGameStateUpdate, this, &TurnBasedGame::OnGameStateChange);
    listening.Add(Stage::Current().OnResized, this, &TurnBasedGame::OnScreenResized);
    Logger::SetCustomKey("game_mode", EnumName(GameMode()));
}

void TurnBasedGame::Disable() {
    // Unsubscribing comes first, so that no message puts cards back on a table that is being
    // cleared. The object itself lives on for a frame after CloseGame.
    listening.Clear();
    ResetGame();
}

void TurnBasedGame::ListenToRoom() {
    SFSObserver& hub = SFSObserver::Instance();
    // First, so that every other listener finds the seats up to date.
    listening.AddToFirst(hub.OnSpectatorToPlayer, this, &TurnBasedGame::OnSpectatorToPlayer);
    listening.AddToFirst(hub.OnUserEnterRoom, this, &TurnBasedGame::OnUserEnterRoom);
    listening.AddToFirst(hub.OnUserExitRoom, this, &TurnBasedGame::OnUserExitRoom);
    listening.Add(hub.OnStartNewRound, this, &TurnBasedGame::OnStartNewRound);
    listening.Add(hub.OnStartNewGame, this, &TurnBasedGame::OnStartNewGame);
    listening.Add(hub.OnAddSlack, this, &TurnBasedGame::OnAddSlack);
    listening.Add(hub.OnPrepareGameRoom, this, &TurnBasedGame::OnPrepareGameRoom);
    listening.Add(hub.OnSitBack, this, &TurnBasedGame::OnSitBack);
    listening.Add(hub.OnUpFromSit, this, &TurnBasedGame::OnUpFromSit);
}

// Pairs each of the server's command names with the factory the game gives for it, so one command
// can be read into a different model in each game.
void TurnBasedGame::RegisterModelTypes() const {
    AddCustomEventController("syncgamestate", SyncModelType());
    AddCustomEventController("playcard", PlayModelType());
    AddCustomEventController("dealcards", DealModelType());
    AddCustomEventController("finishgame", FinishGameType());
    AddCustomEventController("finishround", FinishRoundType());
    AddCustomEventController("availablemoves", AvailableMovesType());
    AddCustomEventController("startingnewround", StartNewRoundType());
}

void TurnBasedGame::ListenToPlay() {
    SFSObserver& hub = SFSObserver::Instance();
    // These two go to the front as well, so the game has taken in a sync or a new turn before
    // other listeners hear of it.
    listening.AddToFirst(hub.OnSyncGameState, this, &TurnBasedGame::OnSyncGameState);
    listening.AddToFirst(hub.OnTurnStart, this, &TurnBasedGame::OnTurnStart);
    listening.Add(hub.OnPlayCard, this, qOverload<const BaseOfPlayCardViewModel&>(&TurnBasedGame::OnPlayCard));
    listening.Add(hub.OnDealCards, this, &TurnBasedGame::OnDealCards);
    listening.Add(hub.OnFinishGame, this, &TurnBasedGame::OnFinishGame);
    listening.Add(hub.OnFinishRound, this, &TurnBasedGame::OnFinishRound);
    listening.Add(hub.OnAvailableMoves, this, &TurnBasedGame::OnAvailableMoves);
    listening.Add(hub.OnConnectionLost, this, &TurnBasedGame::OnConnectionLost);
}

ResponseFactory TurnBasedGame::StartNewRoundType() const {
    return FactoryOf<StartNewRoundViewModel>();
}

void TurnBasedGame::AddCustomEventController(const QString& cmd, ResponseFactory type) {
    SFSObserver::Instance().AddCustomController(cmd, type);
}

void TurnBasedGame::ClearCards() {
    // Routines are stopped before the cards go back, as one still running could move a card that
    // the pool has already reclaimed.
    GamePlayControl()->gameCoroutines->StopAllCoroutines();
    cardPool->ResetObjects();
    cardsInUse.clear();
    dealCards->Clear();
}

void TurnBasedGame::ResetRound() {
    RemoteLogger::LogGame("ResetRound", SPECIAL_LOG_NUMBERS::DEAL_POSITION_NULL);
    cardDealerPlayer = nullptr;
    cardDealer->Reset();
    ClearCards();
    // Not every game need have ground cards, while dealCards and cardDealer must exist by now.
    if (groundCards) groundCards->Clear();
    currentPlayerId = -1;
    DisablePlayableOptions(false);
    for (PlayerActor* player : players) player->ResetPlayer();
    GameHud()->UpdateTopPanelStatus(true);
}

// Returns the card already in play under this id, and then ignores createPos and createRot.
// Otherwise it takes one from the pool, places it and records it. An inactive card counts as gone
// and its entry is replaced. CARD_BACK is not recorded, so each call for it gives another card.
CardActor* TurnBasedGame::GetCard(int id, QVector2D createPos, QVector3D createRot) {
    CardActor* card = cardsInUse.value(id);
    if (card && card->IsActiveSelf()) return card;

    card = Require(cardPool->GetObject<CardActor>(), "A free card");
    card->Reset(CardsDefaultParent());
    card->SetPosition(createPos);
    card->SetRotationImmediately(createRot);
    SetCard(card, id);
    return card;
}

CardDealer::GetCard TurnBasedGame::CardSource() {
    // The returned function holds a plain pointer to this game and must not be called once the
    // game is gone.
    return std::bind_front(&TurnBasedGame::GetCard, this);
}

void TurnBasedGame::SetCard(CardActor* cardActor, int id) {
    // Any number of face-down cards share CARD_BACK, so under one key they would overwrite each
    // other.
    if (id != CardActor::CARD_BACK) cardsInUse.insert(id, cardActor);
    cardActor->SetId(id);
}

void TurnBasedGame::RemoveCardInUse(const CardActor* cardActor) {
    // A card that is fading away may have been succeeded by another with its id.
    if (cardsInUse.value(cardActor->Id()) == cardActor) cardsInUse.remove(cardActor->Id());
}

void TurnBasedGame::LockUnlockCard(const std::vector<int>& cardNumbers, bool effectAllCardsInUse, bool isLock) {
    for (const auto& [id, card] : cardsInUse.asKeyValueRange()) {
        // With effectAllCardsInUse the list of ids is ignored. Otherwise cards outside the list
        // keep the state they had rather than get the opposite one, and listed ids that are not in
        // play are passed over.
        if (!effectAllCardsInUse && std::ranges::count(cardNumbers, id) == 0) continue;
        card->SetIsRaycastable(!isLock);
        card->CanPlay = !isLock;
    }
}

void TurnBasedGame::SortMyHand(const CardActors& excludeHands, const CardActors& includeHands) {
    dealCards->Sort(excludeHands, includeHands, false);
}

void TurnBasedGame::OnScreenResized() {
    // The room for the hand and the spot it starts from follow the screen, but cards that were laid out keep their
    // places until they are laid out again.
    if (dealCards) SortMyHand(CardActors(), CardActors());
}

void TurnBasedGame::SortMyHand(const std::vector<int>& excludeHands, const std::vector<int>& includeHands) {
    // Fetched in a statement of its own because C++ leaves the order of evaluating arguments open,
    // and CardsOf may take new cards from the pool.
    const CardActors excluded = CardsOf(excludeHands);
    SortMyHand(excluded, CardsOf(includeHands));
}

CardActors TurnBasedGame::CardsOf(const std::vector<int>& ids) {
    CardActors cards;
    // Not a mere lookup: an id that is not in play makes GetCard bring a new card to the table.
    // The cards come in the order of the ids.
    for (const int id : ids) cards.append(GetCard(id));
    return cards;
}

}  // namespace tessel
