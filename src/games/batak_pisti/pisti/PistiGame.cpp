/*
 * Runs a Pisti table: the deal, the pile on the ground, the scores and the bluff calls. My own
 * card moves to the pile as soon as PlayCard has sent it, and OnPlayCard later compares the
 * confirmed play with the remembered one, so that it is not laid twice. The dealer works on the
 * same two decks as the game, and reads the number of deals from it. Ground cards come from deals
 * and snapshots alike through AddCardsOnDeal. Collecting the pile is finished before a new turn or
 * new moves are shown.
 */
#include "games/batak_pisti/pisti/PistiGame.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "offline/rules/Card.h"
#include "protocol/pisti/PistiMessages.h"
#include "protocol/pisti/PistiRequests.h"
#include "social/table_chat/PublicChatController.h"
#include "store/packs/CardPackController.h"
#include "table/config/LocalGameConfig.h"
#include "table/config/OnlineGameConfig.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/PistiInspectorElements.h"
#include "table/scores/ScoreController.h"

namespace tessel::pisti {

using Highlight = CardActor::HIGHLIHTS;

PistiGame::PistiGame(PistiInspectorElements* inspectorElements, ObjectPool* pool)
    : TurnBasedGame(inspectorElements, pool), elements(inspectorElements) {
    elements->groundPlacement->SetTilt(elements->cardArgs->cardOnTableXRotation);
}

void PistiGame::Enable() {
    elements->groundBlast->Stop();
    elements->groundBlast->Clear();

    // NewCardDealer dereferences both decks, so they are built before the base class is enabled.
    dealCards = std::make_unique<Deck>(CardsDefaultParent(), NewFan(elements->dealCardCreatePivot));
    dealCards->IsRaycastable = true;
    dealCards->UseSuitOrdering = true;
    dealCards->AnimTime = elements->cardAnimationTime;
    const auto pile = std::make_shared<PointCardSorter>(elements->groundPlacement);
    pile->UseRotation = false;
    groundCards = std::make_unique<Deck>(CardsDefaultParent(), pile);
    groundCards->AnimTime = elements->groundCardDurationTime;
    openCardSorter = NewFan(elements->openCardPlacement);

    TurnBasedGame::Enable();
    listening.Add(SFSObserver::Instance().OnCollectCards, this, &PistiGame::OnCollectCards);
    listening.Add(SFSObserver::Instance().OnBluffCall, this, &PistiGame::OnBluffCall);
    listening.Add(GamePlayControl()->scoreController->OnScoreUpdated, this, &PistiGame::OnScoreUpdate);
    listening.Add(GameManager::CardPackController()->OnCardDeckProgressComplete, this, &PistiGame::OnCardDeckUpdated);
    listening.Add(elements->canMakeBluffMenu->OnViewUpdated, this, &PistiGame::OnMakeBluffMenuUpdated);
    // The event tells only of later changes, so the current card back is put on the table here.
    OnCardDeckUpdated(true);
}

// The hand and the opened cards share this shape and differ only in where the cards start.
std::shared_ptr<EllipseCardSorter> PistiGame::NewFan(GamePlacement* start) const {
    const CardArgs& args = *elements->cardArgs;
    auto fan = std::make_shared<EllipseCardSorter>(args.maxDistance, args.radiusMultiplier, args.centerOffsetY,
                                                   start->Position(), elements->sortRect, false);
    fan->StartPlacement = start;
    return fan;
}

void PistiGame::OnCardDeckUpdated(bool isChanged) {
    if (!isChanged) return;
    const Sprite back = GameManager::CardPackController()->GetCardSprite(CardActor::CARD_BACK);
    for (Picture* image : elements->deckImagesOnTable) image->SetSprite(back);
}

void PistiGame::Say(const QString& key, int playerId) {
    // A table without a chat controller simply stays silent.
    if (social::PublicChatController* chat = GameManager::PublicChatController()) chat->ShowUserGameInfo(playerId, key);
}

// What the table engine asks

QVector2D PistiGame::DealPosition() const {
    return elements->dealCardCreatePivot->Position();
}

PistiGame::ConfigPtr PistiGame::OnlineConfig() const {
    return std::make_shared<OnlinePistiGameConfig>();
}

PistiGame::ConfigPtr PistiGame::OfflineConfig() const {
    return std::make_shared<OfflinePistiGameConfig>();
}

PistiGame::ConfigPtr PistiGame::TutorialConfig() const {
    return std::make_shared<TutorialPistiGameConfig>();
}

std::unique_ptr<BaseRequestByGameStatus> PistiGame::PlayRequest(int id) {
    // Asking the bluff menu again would count this play twice towards the end of its tooltips.
    return std::make_unique<PlayPistiCardRequest>(id, myLastPlayedBluff.value_or(false));
}

std::unique_ptr<CardDealer> PistiGame::NewCardDealer() {
    // The count is read through a function because it changes after the dealer is made. The dealer
    // also holds references to the decks and to this game, so it must not outlive them.
    return std::make_unique<PistiCardDealer>([this] { SetCardsSibling(); }, *groundCards, *dealCards, elements, players,
                                             CardSource(), [this] { return dealCardCount; });
}

std::optional<int> PistiGame::AutoPlayId() const {
    const CardActors hand = dealCards->Items();
    // The last card leaves no choice, so it can be played for the player. In a bluffing game there
    // is still the choice whether to bluff.
    return !IsBluffingGame() && hand.size() == 1 ? std::optional(hand.front()->Id()) : std::nullopt;
}

ResponseFactory PistiGame::SyncModelType() const {
    return FactoryOf<SyncGameStateViewModel>();
}

ResponseFactory PistiGame::DealModelType() const {
    return FactoryOf<DealCardsViewModel>();
}

ResponseFactory PistiGame::PlayModelType() const {
    return FactoryOf<PlayCardViewModel>();
}

ResponseFactory PistiGame::FinishGameType() const {
    return FactoryOf<FinishGameViewModel>();
}

ResponseFactory PistiGame::FinishRoundType() const {
    return FactoryOf<FinishRoundViewModel>();
}

ResponseFactory PistiGame::AvailableMovesType() const {
    return FactoryOf<AvailableMovesViewModel>();
}

// The round

void PistiGame::ClearCards() {
    TurnBasedGame::ClearCards();
    groundCards->Clear();
}

// Runs at the start of each round too, so the deck, the number of deals and the pile's last
// rotation never carry over.
void PistiGame::ResetGame() {
    TurnBasedGame::ResetGame();
    responseBluffValue.reset();
    Dealer().SetDeckCount(DEFAULT_DECK_COUNT);
    dealCardCount = 0;
    lastCardRot = noCardRot;
}

void PistiGame::OnStartNewRound(const StartNewRoundViewModel& e) {
    ResetGame();
    TurnBasedGame::OnStartNewRound(e);
}

void PistiGame::OnDealCards(const BaseOfDealCardsViewModel& e) {
    const auto& deal = dynamic_cast<const DealCardsViewModel&>(e);
    // Counted before the base call, so the first deal of a round is already number 1 when the
    // dealer asks.
    ++dealCardCount;
    AddCardsOnDeal(deal.groundCards, *groundCards);
    Dealer().IsFirstDeal = deal.isFirstTime;
    TurnBasedGame::OnDealCards(e);
}

void PistiGame::AddCardsOnDeal(const std::vector<int>& cardIds, Deck& deck) {
    // The base call puts the cards into the deck, and the loop finds them there, so the order
    // matters.
    TurnBasedGame::AddCardsOnDeal(cardIds, deck);
    for (CardActor* card : deck.Items()) {
        // Cards from earlier deals stay where they are. Only the new ones are moved to the table
        // deck and hidden until they are dealt.
        if (std::ranges::count(cardIds, card->Id()) == 0) continue;
        card->SetStartPlacement(*elements->dealTableDeckPlacement);
        card->SetIsOnScreen(false);
    }
}

void PistiGame::OnSyncGameState(const BaseOfSyncGameStateViewModel& e) {
    const auto& snapshot = dynamic_cast<const SyncGameStateViewModel&>(e);
    AddCardsOnDeal(snapshot.groundCards, *groundCards);
    Dealer().SetDeckCount(snapshot.deckCardCount);
    const int dealtToSeats = DEFAULT_DECK_COUNT - FIRST_GROUND_CARD_COUNT - snapshot.deckCardCount;
    // Rebuilds the number of deals from what is missing in the deck. With 52 cards, 4 first on the
    // ground and 4 to a hand, two players and 24 cards left give (52 - 4 - 24) / (4 * 2) = 3.
    dealCardCount = dealtToSeats / (DEAL_CARD_FOR_PLAYER * PlayerCount());
    TurnBasedGame::OnSyncGameState(e);
    // Set after the base call and right before the immediate deal, which then lays out the
    // snapshot's cards without animation.
    Dealer().IsFirstDeal = true;
    Dealer().Deal(DealPosition(), true);
}

void PistiGame::OnScoreUpdate() {
    int playerId = 0;
    for (const RoundScore& side : GamePlayControl()->scoreController->CurrentRoundScore()) {
        // Scores come in order of player id without naming it, so the first entry belongs to id 1.
        ShowScore(++playerId, side.score, side.pistiCounter);
    }
}

void PistiGame::OnFinishRound(const BaseOfFinishRoundViewModel& e) {
    TurnBasedGame::OnFinishRound(e);
    int playerId = 0;
    for (const auto& side : e.scores) {
        ShowScore(++playerId, side->CurrentRoundScore().score, side->CurrentRoundScore().pistiCounter);
    }
}

void PistiGame::ShowScore(int playerId, int score, int pistiCount) {
    // One entry can stand for more than one seat, and each of them shows the same score.
    for (PlayerActor* seat : GetWinnersByPlayerId(playerId)) {
        seat->SetRoundScore(score);
        seat->SetPistiCount(pistiCount);
    }
}

// Moves

bool PistiGame::IsMoveAllowed(int move) const {
    const auto* moves = dynamic_cast<const AvailableMovesViewModel*>(CurrentAvailableMoves().get());
    // While moves are open, only playing a card can be allowed, and NONE is refused. Without moves
    // it is the other way round: NONE is the only match.
    return moves ? move == TurnBasedGameMoves::PLAY_CARD && moves->canPlayCard : move == TurnBasedGameMoves::NONE;
}

void PistiGame::OnAvailableMoves(const AvailableMovesPtr& e) {
    const auto& moves = dynamic_cast<const AvailableMovesViewModel&>(*e);
    // The pile of the last trick is cleared away before the new choices appear.
    CollectCards(true);
    TurnBasedGame::OnAvailableMoves(e);
    // Forgets the last play, so that a card played for me later is not taken for one that has
    // already moved.
    myLastPlayedCardId = -1;
    myLastPlayedBluff.reset();
    elements->canMakeBluffMenu->SetIsOnScreen(moves.canMakeBluff);
    elements->responseBluffPopover->SetIsOnScreen(moves.canResponseBluff);
    for (CardActor* card : dealCards->Items()) {
        // A bluff has to be answered first, so the hand is locked and dimmed until then.
        card->CanPlay = !moves.canResponseBluff;
        card->SetHighlight(moves.canResponseBluff ? Highlight::NON_PLAYABLE : Highlight::DEFAULT);
    }
}

void PistiGame::OnTurnStart(const TurnStartViewModel& e) {
    CompleteDealingCards();
    CollectCards(true);
    TurnBasedGame::OnTurnStart(e);
    const CardActors pile = groundCards->Items();
    // A face-down second card on a single one is a claim still to be answered. Its id is that of
    // the card back, because its real value is not known yet.
    const bool awaitsAnswer = IsBluffingGame() && pile.size() == 2 && pile.back()->Id() == CardActor::CARD_BACK;
    if (awaitsAnswer && currentPlayerId != 0) Say("PISTI.THINKING", currentPlayerId);
}

void PistiGame::OnMakeBluffMenuUpdated(bool isBluff) {
    for (CardActor* card : dealCards->Items()) card->SetHighlight(isBluff ? Highlight::BLUFF : Highlight::DEFAULT);
}

void PistiGame::DisablePlayableOptions(bool) {
    TurnBasedGame::DisablePlayableOptions(false);
    elements->responseBluffPopover->Hide();
    elements->canMakeBluffMenu->Hide();
}

// Must be asked before the card lands: a lone 7 and another 7 make a pisti, while an empty pile or
// one of two cards never does.
bool PistiGame::IsPisti(int cardId) const {
    const CardActors pile = groundCards->Items();
    return pile.size() == 1 && offline::Card::AreCardsSameValue(pile.front()->Id(), cardId);
}

bool PistiGame::IsBluff(int cardId) const {
    // In a bluffing game a real pisti is flagged as well, even with the menu off, so that it looks
    // the same to the others as a false one.
    return elements->canMakeBluffMenu->IsMakeBluff() || (IsBluffingGame() && IsPisti(cardId));
}

bool PistiGame::PlayCard(int cardId) {
    if (!CurrentAvailableMoves()) return false;
    CardActor* card = GetCard(cardId);
    card->IsPistiCard = IsPisti(cardId);
    const bool isBluff = IsBluff(cardId);
    myLastPlayedCardId = cardId;
    // PlayRequest reads this value, so it is stored before the base call sends the play.
    myLastPlayedBluff = isBluff;
    // When the base class refuses the play, the card is not moved to the pile.
    if (!TurnBasedGame::PlayCard(cardId)) return false;
    PlayCardToGround(card, isBluff);
    return true;
}

void PistiGame::OnPlayCard(CardActor* card, const BaseOfPlayCardViewModel& e, bool isMyCard) {
    const bool isBluff = dynamic_cast<const PlayCardViewModel&>(e).isBluff;
    const CardActors pile = groundCards->Items();
    card->IsPistiCard = pile.size() == 2 && offline::Card::AreCardsSameValue(pile.front()->Id(), card->Id());
    if (isBluff) Say("PISTI.PISTI_TURN", e.currentPlayerId);

    const bool hasFlown = isMyCard && myLastPlayedCardId == e.cardId && myLastPlayedBluff.value_or(isBluff) == isBluff;
    if (!hasFlown) PlayCardToGround(card, isBluff);
}

void PistiGame::ResponseBluff(bool isBluff) {
    StopPlayerTimers();
    BluffCallRequest request(isBluff);
    SendAndDisablePlayables(request, false, true);
}

}  // namespace tessel::pisti
