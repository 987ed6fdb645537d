/*
 * Runs an okey table on top of TurnBasedGame, for the classic game and for 101. Enable prepares
 * the rack and subscribes to the server's events, and ResetGame creates a discard pile for each
 * seat, which later deals, plays and syncs look up by player id. Deals and syncs first pass
 * through UpdateMiddle, which sets the okey ids, and then through the base class, so that SetCard
 * can tell which tiles to hide. Most overrides call the base class and then bring the okey parts
 * of the table into line.
 */
#include "games/okey/table/OkeyGame.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/logging/Logger.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "net/SFSObserver.h"
#include "platform/system/Preferences.h"
#include "protocol/okey/OkeyMessages.h"
#include "protocol/okey/OkeyResults.h"
#include "protocol/okey/OkeySnapshot.h"
#include "protocol/rooms/RoomRequests.h"
#include "protocol/table/CardLists.h"
#include "store/packs/CardPackController.h"
#include "table/config/LocalGameConfig.h"
#include "table/config/OnlineGameConfig.h"
#include "table/game/GamePlayControl.h"

namespace tessel::okey {
namespace {

// The count stored here goes up when a new game starts, not when one ends.
const QString OKEY_TUTORIAL_PREF_KEY = "okey_draw_info";
constexpr float rackMoveSeconds = 0.3f;

std::shared_ptr<ICardSorter> PileSorter(GamePlacement* placement) {
    auto sorter = std::make_shared<PointCardSorter>(placement);
    sorter->ChangeSibling = true;
    return sorter;
}

}  // namespace

OkeyGame::OkeyGame(okey::OkeyInspectorElements* inspectorElements, ObjectPool* pool)
    : TurnBasedGame(inspectorElements, pool), elements(inspectorElements) {}

// Null when there is no current game or when it is of another kind, so callers have to check.
OkeyGame* OkeyGame::Current() {
    return dynamic_cast<OkeyGame*>(tessel::GamePlayControl::CurrentGame());
}

void OkeyGame::Enable() {
    elements->SetIsClassic(IsClassic());
    SlotControllerGroup()->SetControllers();
    SlotControllerGroup()->SetSlots(SlotControllerIndexes());

    // The rack deck must exist before NewCardDealer runs, since that dereferences it.
    dealCards =
        std::make_unique<Deck>(CardsDefaultParent(), std::make_shared<SlotCardSorter>(elements->boardSlotController));
    dealCards->IsRaycastable = dealCards->CanPlay = true;
    dealCards->AnimTime = rackMoveSeconds;
    elements->goPairUIUpdater->SetOkeyVersion(IsClassic());
    elements->okeyMiddlePanel->PanelStatus(false);

    TurnBasedGame::Enable();
    Listen();
    // OnStartNewGame adds one to this copy and writes it back, so it must be loaded first, or the
    // stored count would be lost.
    completedOkeyGameCount = Preferences::GetInt(OKEY_TUTORIAL_PREF_KEY);
}

void OkeyGame::Listen() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnTakeCardFromDeck, this, &OkeyGame::OnTakeCardFromDeck);
    listening.Add(hub.OnTakeCardFromPlayer, this, &OkeyGame::OnTakeCardFromPlayer);
    listening.Add(hub.OnTryFinishGameFailed, this, &OkeyGame::OnTryToFinishGameFailed);
    listening.Add(hub.OnStackJoinedToDeck, this, &OkeyGame::OnStackJoinedToDeck);
    listening.Add(hub.OnGoPair, this, &OkeyGame::OnGoPair);
    listening.Add(hub.OnFailGameRequestResponse, this, &OkeyGame::OnFailGameRequestResponse);
    // When the card pack controller reports that it is done, the two pictures in the middle are
    // fetched again.
    listening.Add(GameManager::CardPackController()->OnCardDeckProgressComplete, this, &OkeyGame::OnCardDeckUpdated);
}

void OkeyGame::Disable() {
    // Dropped before the base class shuts the table down, so that no sorting task is held during
    // that time.
    sortingTask.reset();
    TurnBasedGame::Disable();
}

std::vector<PageSlotIndex> OkeyGame::SlotControllerIndexes() const {
    return {{elements->boardRowCount, elements->boardColumnCount, 1}};
}

std::unique_ptr<CardDealer> OkeyGame::NewCardDealer() {
    // The dealer gets a reference to the rack deck, and its callback captures this table, so it
    // must not be used after either is gone.
    return std::make_unique<OkeyCardDealer>(*dealCards, players, CardSource(), [this] { Sort(false, true); });
}

// What drives the table, and its messages

OkeyGame::ConfigPtr OkeyGame::OnlineConfig() const {
    return std::make_shared<OnlineOkeyGameConfig>();
}

OkeyGame::ConfigPtr OkeyGame::OfflineConfig() const {
    return std::make_shared<OfflineOkeyGameConfig>();
}

OkeyGame::ConfigPtr OkeyGame::TutorialConfig() const {
    return std::make_shared<TutorialOkeyGameConfig>();
}

// This factory and those below name the okey model for each message. OnDealCards and
// OnSyncGameState cast to these types by reference, so a factory that made another type would lead
// to std::bad_cast there.
ResponseFactory OkeyGame::SyncModelType() const {
    return FactoryOf<SyncGameStateViewModel>();
}

ResponseFactory OkeyGame::DealModelType() const {
    return FactoryOf<DealCardsViewModel>();
}

ResponseFactory OkeyGame::PlayModelType() const {
    return FactoryOf<PlayCardViewModel>();
}

ResponseFactory OkeyGame::FinishGameType() const {
    return FactoryOf<FinishGameViewModel>();
}

ResponseFactory OkeyGame::FinishRoundType() const {
    return FactoryOf<FinishRoundViewModel>();
}

ResponseFactory OkeyGame::AvailableMovesType() const {
    return FactoryOf<AvailableMovesViewModel>();
}

ResponseFactory OkeyGame::StartNewRoundType() const {
    return FactoryOf<okey::StartNewRoundViewModel>();
}

// Resetting

void OkeyGame::ResetGame() {
    // The seat numbers are worked out afresh, so the old piles go first and no player id can occur
    // twice.
    throwDecks.clear();
    // The layout's first pile belongs to this player, or to player 1 for a spectator.
    int playerId = IsSpectator() ? 1 : Config().MyPlayerId();
    for (ThrowDeckArgs* args : elements->allPlayerThrowDecks) {
        auto pile = std::make_unique<ThrowDeck>(CardsDefaultParent(), PileSorter(args->placement), playerId, args);
        pile->IsRaycastable = true;
        pile->SetState(ThrowDeck::STATE::Default, 0);
        throwDecks.push_back(std::move(pile));
        // Counts on round the table: with four players and own id 3, the piles get 3, 4, 1 and 2.
        playerId = playerId % PlayerCount() + 1;
    }
    // This pile belongs to no seat. It is kept outside throwDecks, so a lookup by player id does
    // not find it.
    finishThrowDeck = std::make_unique<ThrowDeck>(CardsDefaultParent(), PileSorter(FinishDeckPlacement()), -1, nullptr);

    // Has to come after the piles are made, because ResetRound resets them and dereferences the
    // finish pile.
    ResetRound();
    elements->boardSlotController->SetActive(!IsSpectator());
}

void OkeyGame::ResetRound() {
    // A tile that is still under the finger is about to return to the pool.
    GameInputControl()->ResetClick(true);
    TurnBasedGame::ResetRound();
    // Forgets the last draw, so that the new round does not begin with a tile marked as new or a
    // draw still awaited.
    newCardId.reset();
    cardFromDeck = nullptr;
    isWaitingTakeCardFromPlayer = false;
    ResetThrowDecks();
    elements->fakeOkeyReminderPopover->SetActive(false);
    elements->goPairPopover->SetIsActive(true);
    elements->goPairPopover->Hide();
    UpdatePairButtons(PAIR_STATES::NONE, true);
    ResetMementos();
}

void OkeyGame::ClearCards() {
    TurnBasedGame::ClearCards();
    SlotControllerGroup()->Reset();
    for (const auto& pile : throwDecks) pile->Clear();
    finishThrowDeck->Clear();
    // OnScreenResized puts this tile back on the finish pile while it is set, so it must be
    // forgotten once the table is cleared.
    finishingCard = nullptr;
}

// Used between rounds and also by a sync, which fills the piles again afterwards.
void OkeyGame::ResetThrowDecks() {
    for (const auto& pile : throwDecks) pile->Reset();
    finishThrowDeck->Reset();
    finishingCard = nullptr;
}

// Piles and the middle

ThrowDeck* OkeyGame::ThrowDeckByPlayerId(int playerId) const {
    // Null when no pile has this id, for instance before ResetGame has made the piles. RestorePile
    // insists on a pile, while the other callers here skip a missing one.
    const auto found = std::ranges::find(throwDecks, playerId, &ThrowDeck::PlayerId);
    return found != throwDecks.end() ? found->get() : nullptr;
}

ThrowDeck* OkeyGame::LeftThrowDeckByPlayerId(int playerId) const {
    // The seat before this one, going round: with four players, player 3 gets the pile of player
    // 2, and player 1 that of player 4.
    return ThrowDeckByPlayerId(playerId == 1 ? PlayerCount() : playerId - 1);
}

void OkeyGame::AddGroundCards(CardActor* card, int playerId) {
    if (ThrowDeck* pile = ThrowDeckByPlayerId(playerId)) pile->Add(card, playerId, false);
}

void OkeyGame::SortGroundCardsOnPlay(CardActor* card) {
    // Only the pile of the player who used the tile changes, so the others are left alone.
    if (ThrowDeck* pile = ThrowDeckByPlayerId(card->UsedPlayerId)) pile->Sort({}, {card}, false);
}

void OkeyGame::SortGroundCards(bool isImmediately) {
    for (const auto& pile : throwDecks) pile->Sort(isImmediately);
}

void OkeyGame::SetCard(CardActor* cardActor, int id) {
    TurnBasedGame::SetCard(cardActor, id);
    // As at a real table, where the okey is turned over so that it is not thrown away by mistake.
    if (std::ranges::count(specialIds, id) > 0) cardActor->SetHideId(true);
}

void OkeyGame::UpdateMiddle(int indicator, int deckSize, const std::vector<int>& okeyIds) {
    indicatorId = indicator;
    // The first id stands for the okey in the rules. An empty list, or an id that CheckedOkeyId
    // turns into None, means that there is no okey.
    specialId = okeyIds.empty() ? Tile::None : Tile::CheckedOkeyId(okeyIds.front());
    // Emptied together with specialId, so the two agree and SetCard hides nothing when there is no
    // okey.
    specialIds = specialId == Tile::None ? std::vector<int>() : okeyIds;
    ShowDeckSize(deckSize);
    // The indicator has just changed, so its picture is set now and does not wait for the card
    // pack's event.
    OnCardDeckUpdated(true);
}

void OkeyGame::ShowDeckSize(int deckSize) {
    elements->deckSizeText->SetText(QString::number(deckSize));
}

void OkeyGame::OnCardDeckUpdated(bool success) {
    // After a failure the pictures stay as they are.
    if (!success) return;
    const store::CardPackController& packs = *GameManager::CardPackController();
    elements->indicatorCardImage->SetSprite(packs.GetCardSprite(indicatorId));
    elements->stackCardImage->SetSprite(packs.GetCardSprite(CardActor::CARD_BACK));
}

void OkeyGame::OnScreenResized() {
    // The layout's places follow the screen by themselves; what the table put at them follows here, at once.
    elements->okeyMiddlePanel->PanelState(IsClassic() ? OkeyMiddlePanelStates::Classic
                                                      : OkeyMiddlePanelStates::Okey101);
    elements->goPairUIUpdater->SetOkeyVersion(IsClassic());
    FitRackToScreen();
    // Each pile is given the state it already has, so its look is kept and only its places are
    // worked out again.
    for (const auto& pile : throwDecks) pile->SetState(pile->State(), 0);
    // A finish that waits for the server's answer keeps its tile on the finish pile, wherever the pile now is.
    finishThrowDeck->Sort({}, finishingCard ? CardActors{finishingCard.data()} : CardActors(), true);
}

// Games, rounds and rejoins

void OkeyGame::OnStartNewGame() {
    TurnBasedGame::OnStartNewGame();
    // Raised before it is written, so the first game on a device stores 1.
    Preferences::SetInt(OKEY_TUTORIAL_PREF_KEY, ++completedOkeyGameCount);
}

void OkeyGame::OnStartNewRound(const tessel::StartNewRoundViewModel& e) {
    TurnBasedGame::OnStartNewRound(e);
    elements->okeyMiddlePanel->PanelStatus(true);
    // The end of the last round closed them, and nothing resets the table in between.
    ResetGoBackSortBtns();
}

void OkeyGame::OnFinishRound(const BaseOfFinishRoundViewModel& e) {
    TurnBasedGame::OnFinishRound(e);
    // OnStartNewRound shows the panel again and resets the sort buttons that are closed here.
    elements->okeyMiddlePanel->PanelStatus(false);
    SetSortBtnStates(SORT_BTN_STATE::CLOSED);
}

void OkeyGame::OnDealCards(const BaseOfDealCardsViewModel& e) {
    const auto& deal = dynamic_cast<const DealCardsViewModel&>(e);
    AudioManager::Play(SOUNDS::OKEY_DEAL);
    // Must come before the base class handles the deal: SetCard compares each tile with
    // specialIds, and with the last round's ids it would hide the wrong ones.
    UpdateMiddle(deal.middleCardId, deal.deckSize, deal.specialCardIds);
    Logger::LogInfo("Special: " + CardLists::Join(specialIds), LOG_TAGS::GAME);
    for (CardActor* card : std::as_const(cardsInUse)) card->SetIsRaycastable(true);
    TurnBasedGame::OnDealCards(e);
    // Looked for once the base class has handled the deal. Null means that there is none on the
    // rack, and then no reminder is shown.
    if (CardActor* fake = elements->boardSlotController->GetFakeOkeyFromBoard()) ShowFakeOkeyReminder(fake, true);
}

void OkeyGame::OnSyncGameState(const BaseOfSyncGameStateViewModel& e) {
    const auto& state = dynamic_cast<const SyncGameStateViewModel&>(e);
    // As in a deal, the okey ids must be known before the base class sets the tiles.
    UpdateMiddle(state.middleCardId, state.deckSize, state.specialCardIds);
    elements->okeyMiddlePanel->PanelStatus(true);
    TurnBasedGame::OnSyncGameState(e);
    cardDealer->Deal({}, true);
    // The argument's type picks the okey overload below. Passing `e` would call this same method
    // again without end.
    OnSyncGameState(state);
    ResetNewCardStatus();
}

void OkeyGame::OnSyncGameState(const SyncGameStateViewModel& e) {
    // Empties the piles first, so that a second sync does not add the same discards again.
    ResetThrowDecks();
    for (const auto& state : e.PlayerStates()) {
        PlayerActor* seat = SeatNamedBy("syncgamestate", state->playerId);
        // A state whose player has no seat here is skipped, and the rest are still restored.
        if (!seat) continue;
        seat->okeySubModule->SetIsGoingPair(state->isGoingPair);
        // The buttons belong to this player alone; for the others only the mark at the seat
        // changes.
        if (IsMe(state->playerId) && state->isGoingPair) UpdatePairButtons(PAIR_STATES::SHOW, true);
        RestorePile(state->playerId, state->stack);
    }
}

void OkeyGame::RestorePile(int playerId, const Tiles& discards) {
    ThrowDeck& pile = *Require(ThrowDeckByPlayerId(playerId), "The seat's pile");
    // The split between old discards and the newest ones, which get a card on the table. With 10
    // discards and n shown, the first 10 - n go in as ids alone. The minimum keeps a short list
    // from reaching back before its beginning.
    const auto firstShown = discards.end() - std::min<qsizetype>(ThrowDeck::shownTileCount, std::ssize(discards));
    pile.Add(Tiles(discards.begin(), firstShown));
    // Added after the older ones and in the same order, so the last discard ends up last in the
    // pile.
    for (const int id : TileSpan(firstShown, discards.end())) pile.Add(GetCard(id), playerId, false);
    // Sorted once at the end, as the tiles above were added one by one.
    pile.Sort(true);
}

}  // namespace tessel::okey
