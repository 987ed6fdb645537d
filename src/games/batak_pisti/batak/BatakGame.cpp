/*
 * Runs the shared part of a Batak round at the table, on top of the turn handling in
 * TurnBasedGame. Enable builds the decks and then subscribes to the server's events, whose
 * handlers move cards between the hand, the ground and the two dig-in decks and update the seats.
 * When moves arrive, the playable cards are lit and at most one choice popover opens; disabling
 * the options closes it again. A player who rejoins gets the same state from one snapshot, mostly
 * without animation. Variants steer it through queries such as UseConstTrumpSuit and IsUsingDigIn.
 */
#include "games/batak_pisti/batak/BatakGame.h"

#include "app/logging/RemoteLogger.h"
#include "app/pools/ObjectPool.h"
#include "net/SFSObserver.h"
#include "platform/system/Log.h"
#include "protocol/batak/BatakResults.h"
#include "protocol/table/TableRequests.h"
#include "table/config/LocalGameConfig.h"
#include "table/config/OnlineGameConfig.h"
#include "table/game/GamePlayControl.h"
#include "table/input/BatakInputControl.h"
#include "table/layouts/BatakInspectorElements.h"

namespace tessel::batak {
namespace {

using Highlight = CardActor::HIGHLIHTS;

constexpr QVector2D digInSpacing(85.4f, 0);

}  // namespace

// The ground spots and the digging spot get the same tilt, so that cards lying on the table share
// one angle.
BatakGame::BatakGame(tessel::BatakInspectorElements* inspectorElements, ObjectPool* pool)
    : TurnBasedGame(inspectorElements, pool), elements(inspectorElements) {
    const float tilt = elements->cardArgs->cardOnTableXRotation;
    elements->diggingCardPlacement->SetTilt(tilt);
    for (PlayerActor* seat : elements->allPlayers) seat->groundPlacement->SetTilt(tilt);
}

void BatakGame::Enable() {
    // The decks are null until this runs, and the handlers use them unchecked, so they must exist
    // before anything can call in.
    BuildDecks();
    TurnBasedGame::Enable();
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnSelectBid, this, &BatakGame::OnSelectBid);
    listening.Add(hub.OnSelectTrumpSuit, this, &BatakGame::OnSelectTrumpSuit);
    listening.Add(hub.OnFirstSpade, this, &BatakGame::OnFirstSpade);
    listening.Add(hub.OnDigInCards, this, &BatakGame::OnDigInCards);
    // First, so that other listeners find the trick counted.
    listening.AddToFirst(hub.OnTurnFinish, this, &BatakGame::OnTurnFinish);
}

// Makes the fan in which the hand is laid out. It starts from the deal pivot and breaks into
// further rows beyond maxCardCountInRow.
std::shared_ptr<EllipseCardSorter> BatakGame::NewHandSorter(bool isBack) const {
    const CardArgs& args = *elements->cardArgs;
    auto fan =
        std::make_shared<EllipseCardSorter>(args.maxDistance, args.radiusMultiplier, args.centerOffsetY,
                                            elements->dealCardCreatePivot->Position(), elements->sortRect, isBack);
    fan->StartPlacement = elements->dealCardCreatePivot;
    fan->MaxOneLineCardCount = args.maxCardCountInRow;
    fan->CardScale = {args.dealCardSize, args.dealCardSize};
    return fan;
}

void BatakGame::OnScreenResized() {
    // The cards that a picker holds stay in it.
    auto* input = qobject_cast<BatakInputControl*>(GameInputControl());
    // The picker is in use only while digging in or swapping is allowed. At other times, or with
    // another kind of input control, the base class lays the cards out anew.
    const bool isPicking = IsMoveAllowed(BatakGameMoves::DIG_IN) || IsMoveAllowed(BatakGameMoves::SWAP);
    if (input && isPicking) return input->SortHand();
    TurnBasedGame::OnScreenResized();
}

// Creates the four decks, which differ mainly in their sorter: a fan for the hand, one point per
// seat for the ground, a line for the shown spare cards and a single point for the face-down ones.
// Calling it again replaces the decks, and with them the record of which cards they held.
void BatakGame::BuildDecks() {
    QQuickItem* parent = CardsDefaultParent();
    dealCards = std::make_unique<Deck>(parent, NewHandSorter(ellipseCardSorterIsBack()));
    dealCards->IsRaycastable = true;
    dealCards->UseSuitOrdering = true;
    dealCards->CustomParent = elements->cardParentTopOfPopover;
    dealCards->AnimTime = elements->updateDealCardDurationTime;

    // The ground deck finds a card's spot by asking GetGroundPlacement. The binding holds a plain
    // pointer to this game, so the sorter must not outlive it.
    const auto spotOfSeat = std::bind_front(&BatakGame::GetGroundPlacement, this);
    groundCards = std::make_unique<Deck>(parent, std::make_shared<PointCardSorter>(spotOfSeat));
    groundCards->AnimTime = elements->groundCardDurationTime;

    digInShowDeck =
        std::make_unique<Deck>(parent, std::make_shared<LineCardSorter>(QVector3D(), 1, digInSpacing, QVector2D()));
    digInShowDeck->CustomParent = elements->digInCardBottomParent;
    digInShowDeck->UseSuitOrdering = true;
    digInShowDeck->AnimTime = elements->dealCardDurationTime;

    digInTableDeck = std::make_unique<Deck>(parent, std::make_shared<PointCardSorter>(elements->diggingCardPlacement));
    digInTableDeck->CustomParent = elements->digInCardBottomParent;
}

// What the table engine asks

QVector2D BatakGame::DealPosition() const {
    // Before a dealer is known, the position is the origin.
    return cardDealerPlayer ? cardDealerPlayer->distributingPlacement->Position() : QVector2D();
}

BatakGame::ConfigPtr BatakGame::OnlineConfig() const {
    return std::make_shared<OnlineBatakGameConfig>();
}

BatakGame::ConfigPtr BatakGame::OfflineConfig() const {
    return std::make_shared<OfflineBatakGameConfig>();
}

BatakGame::ConfigPtr BatakGame::TutorialConfig() const {
    return std::make_shared<TutorialBatakGameConfig>();
}

std::unique_ptr<BaseRequestByGameStatus> BatakGame::PlayRequest(int id) {
    return std::make_unique<PlayCardRequest>(id);
}

std::unique_ptr<CardDealer> BatakGame::NewCardDealer() {
    // Two decks are dereferenced here, so BuildDecks must have run before a dealer is asked for.
    return std::make_unique<BatakCardDealer>(*digInTableDeck, elements->diggingCardPlacement, *dealCards, players,
                                             CardSource(), elements->dealCardDurationTime);
}

// Gives a card only when there is no choice to make: one allowed card returns its id, while none,
// two or more, or no moves at all return nothing.
std::optional<int> BatakGame::AutoPlayId() const {
    const AvailableMovesViewModel* moves = BatakAvailableMoves();
    return moves && moves->cards.size() == 1 ? std::optional(moves->cards.front()) : std::nullopt;
}

// OnSyncGameState casts the message to this type by reference, so any other type here would make
// that cast throw.
ResponseFactory BatakGame::SyncModelType() const {
    return FactoryOf<SyncGameStateViewModel>();
}

ResponseFactory BatakGame::DealModelType() const {
    return FactoryOf<DealCardViewModel>();
}

ResponseFactory BatakGame::PlayModelType() const {
    return FactoryOf<PlayCardViewModel>();
}

ResponseFactory BatakGame::FinishGameType() const {
    return FactoryOf<FinishGameViewModel>();
}

ResponseFactory BatakGame::FinishRoundType() const {
    return FactoryOf<FinishRoundViewModel>();
}

// BatakAvailableMoves casts to this type. With another one it would return null, as if no moves
// had come.
ResponseFactory BatakGame::AvailableMovesType() const {
    return FactoryOf<AvailableMovesViewModel>();
}

// The round

void BatakGame::ClearCards() {
    TurnBasedGame::ClearCards();
    groundCards->Clear();
}

void BatakGame::ResetRound() {
    TurnBasedGame::ResetRound();
    for (PlayerActor* seat : players) seat->ClearBids();
    digInShowDeck->Clear();
    digInTableDeck->Clear();
    // With a constant trump this shows spades at once. Otherwise the first argument is false, so
    // the last round's trump is hidden and the suit has no effect.
    SetSelectedTrumpStatus(UseConstTrumpSuit(), UseConstTrumpSuit(), int(Suits::SPADES), false);
}

void BatakGame::OnStartNewRound(const StartNewRoundViewModel& e) {
    TurnBasedGame::OnStartNewRound(e);
    if (UseConstTrumpSuit()) SetSelectedTrumpStatus(true, true, int(Suits::SPADES), false);
    // Opens bidding again for every seat, since OnSelectTrumpSuit or a finished auction closed it
    // in the round before.
    for (PlayerActor* seat : players) seat->CanSelectBid = true;
}

void BatakGame::OnDealCards(const BaseOfDealCardsViewModel& e) {
    // The spare cards must lie in the table deck before the base class deals, because the dealer
    // made by NewCardDealer works on that deck.
    AddDigInCards();
    TurnBasedGame::OnDealCards(e);
}

// Gathers the trick at the winner's seat and adds one to that seat's count. If the winner is not
// at the table, the event is only logged: the ground cards stay and the timers are not stopped.
void BatakGame::OnTurnFinish(const TurnFinishViewModel& e) {
    PlayerActor* winner = GetPlayerByPlayerId(e.turnWinner);
    if (!winner) return Log::Error("Winner can not Null , TurnWinner PlayerId : " + QString::number(e.turnWinner));
    groundCards->Collect(winner->PlayCardPlacement(), false);
    winner->SetWinTurnCount(winner->WinTurnCount() + 1);
    StopPlayerTimers();
}

void BatakGame::OnFinishGame(const BaseOfFinishGameViewModel& e) {
    TurnBasedGame::OnFinishGame(e);
    // WinnerScore is dereferenced on the next line, so a result without scores has to end here.
    if (e.scores.empty()) return;
    const QList<PlayerActor*> winners = GetWinnersByPlayerId(e.WinnerScore()->playerId);
    for (const auto& score : e.scores) {
        // One score can belong to several seats, so it is written to each seat of that side. The
        // colour depends on whether the seat is among the winner's seats, not on the score itself.
        const QList<PlayerActor*> side = GetWinnersByPlayerId(score->playerId);
        RemoteLogger::LogGame(QString("Do we have player: %1 playerId: %2").arg(!side.isEmpty()).arg(score->playerId),
                              SPECIAL_LOG_NUMBERS::BATAK_FINISH_GAME);
        for (PlayerActor* seat : side) {
            seat->UpdateBidOnProfile(QString::number(score->TotalScore().score),
                                     winners.contains(seat) ? "00ff00ff" : "ff0000ff");
        }
    }
}

// My moves

const AvailableMovesViewModel* BatakGame::BatakAvailableMoves() const {
    // Null before any moves have come, or when they are of another kind. The pointer is borrowed
    // from the current moves, so do not keep it past the next ones.
    return dynamic_cast<const AvailableMovesViewModel*>(CurrentAvailableMoves().get());
}

bool BatakGame::IsMoveAllowed(int move) const {
    const AvailableMovesViewModel* moves = BatakAvailableMoves();
    // Without moves, NONE is the only move that counts as allowed. Once there are moves, NONE
    // falls to the default and gives false.
    if (!moves) return move == TurnBasedGameMoves::NONE;
    switch (move) {
        case TurnBasedGameMoves::PLAY_CARD: return moves->CanPlayCard();
        case BatakGameMoves::SELECT_BID: return moves->CanSelectBid();
        case BatakGameMoves::SELECT_SUIT: return moves->canSelectSuit;
        case BatakGameMoves::DIG_IN: return moves->canDigInCard;
        case BatakGameMoves::SWAP: return moves->canSwap;
        case BatakGameMoves::SELECT_BLIND_NILL: return moves->canSelectBidBlindNil;
        default: return false;
    }
}

// While a bid or a suit is being chosen, no card can be played, yet the player has to judge the
// hand. LightPlayableCards therefore leaves the cards undimmed.
bool BatakGame::IsCardVisibleOnTurn() const {
    return IsMoveAllowed(BatakGameMoves::SELECT_SUIT) || IsMoveAllowed(BatakGameMoves::SELECT_BID);
}

void BatakGame::OnAvailableMoves(const AvailableMovesPtr& e) {
    // Must come first, because everything below reads the moves back through BatakAvailableMoves.
    TurnBasedGame::OnAvailableMoves(e);
    LightPlayableCards();
    if (IsMyTurn()) dealCards->SortSiblings();
    if (isDigginAnimContinue() && diggingPlayerActor->IsItMe()) {
        StopDiggingAnim();
        dealCards->Sort(true);
    }
    // Only an opened choice lifts the hand above the popover; a plain turn to play a card leaves
    // it where it is.
    if (OpenChoice(GetPlayableTime(e->countDown), GetTotalTimeOfPlayable(e->countDown)))
        SetDealCardsParentSibling(true);
}

void BatakGame::LightPlayableCards() {
    const AvailableMovesViewModel& moves = *Require(BatakAvailableMoves(), "The Batak form of the moves");
    for (CardActor* card : PlayableCards()) {
        // A card is playable if the moves list it or, when cards can be picked this turn, if it
        // may be buried. CanPlay is only switched on here, so a card that fails the test keeps the
        // value it had.
        const bool isPlayable = std::ranges::count(moves.cards, card->Id()) > 0 ||
                                (IsCardPlayableOnTurn() && moves.CanSelectForDigIn(card->Id()));
        if (isPlayable) card->CanPlay = true;
        card->SetHighlight(isPlayable || IsCardVisibleOnTurn() ? Highlight::DEFAULT : Highlight::NON_PLAYABLE);
    }
}

// The first match wins, in the order bid, suit, dig-in, blind nil, so one popover opens at most; a
// turn that only allows playing a card returns false. The moves are dereferenced unchecked, which
// relies on LightPlayableCards having required them just before.
bool BatakGame::OpenChoice(int countdown, int total) {
    const AvailableMovesViewModel& moves = *BatakAvailableMoves();
    if (moves.CanSelectBid()) {
        elements->bidSelection->Show(moves.availableBids, countdown, total, moves.isPassableBid);
    } else if (moves.canSelectSuit) {
        elements->suitSelection->Show(countdown, total, moves.availableSuits);
    } else if (moves.canDigInCard) {
        elements->digInCardSelectionPopover->Show(countdown, total);
    } else if (moves.canSelectBidBlindNil) {
        elements->bidBlindNilSelection->Show(countdown, total);
    } else {
        return false;
    }
    return true;
}

// With true, the dig-in popover stays on screen, but its button is disabled in either case. The
// base class gets false whatever the argument is.
void BatakGame::DisablePlayableOptions(bool withoutCardSelectionPopover) {
    TurnBasedGame::DisablePlayableOptions(false);
    elements->suitSelection->Hide();
    elements->bidSelection->Hide();
    if (!withoutCardSelectionPopover) elements->digInCardSelectionPopover->Hide();
    elements->digInCardSelectionPopover->DigInBtn()->SetInteractable(false);
}

void BatakGame::SetDealCardsParentSibling(bool isCustomParent) {
    if (!isCustomParent) {
        const CardActors hand = dealCards->Items();
        // A card that left the hand while it was lifted is no longer moved by the hand's deck. All
        // pooled cards outside the hand are therefore put back under the default parent one by
        // one.
        for (CardActor* card : cardPool->PooledObjects<CardActor>()) {
            if (!hand.contains(card)) card->SetParent(CardsDefaultParent(), true);
        }
    }
    dealCards->SetParent(isCustomParent);
}

// Returns null when the hand does not hold the id, which callers must expect, since ids from the
// server may name cards of other seats.
CardActor* BatakGame::CardInHand(int id) const {
    const CardActors hand = dealCards->Items();
    const auto found = std::ranges::find(hand, id, &CardActor::Id);
    return found == hand.end() ? nullptr : *found;
}

// Coming back to a running round

void BatakGame::OnSyncGameState(const BaseOfSyncGameStateViewModel& e) {
    const auto& snapshot = dynamic_cast<const SyncGameStateViewModel&>(e);
    // Puts back the trick in progress: each seat's card on the ground goes in under that seat's
    // player id, from which the sorter finds its spot.
    for (const auto& seat : snapshot.PlayerStates()) {
        if (seat->HasStackCard()) groundCards->Add(GetCard(seat->stackCardId), seat->playerId, false);
    }
    TurnBasedGame::OnSyncGameState(e);
    AddDigInCards();
    OnSyncGameState(snapshot);
}

void BatakGame::OnSyncGameState(const SyncGameStateViewModel& e) {
    if (IsUsingDigIn()) digInTableDeck->Sort(true);
    for (const auto& state : e.PlayerStates()) {
        PlayerActor* seat = SeatNamedBy("syncgamestate", state->playerId);
        // A seat that has not bid is left as it is, so it does not show a bid it never made.
        if (seat && state->BidSelected()) seat->SetBids(state->wonTurnCount, state->bid);
    }
    // Without a trump in the snapshot, spades are passed but only shown if the variant has a
    // constant trump; otherwise the first argument is false and the display is hidden. A trump
    // that was chosen takes precedence.
    const int suit = e.HasTrumpSuit() ? e.trumpSuitId : int(Suits::SPADES);
    SetSelectedTrumpStatus(e.HasTrumpSuit() || UseConstTrumpSuit(), true, suit, e.firstTrump);
    if (e.HasTrumper()) SetBidder(e.trumperPlayerId);
    if (!e.digInCards) return;
    for (const int id : e.digInCards->newCards) {
        if (CardActor* card = CardInHand(id)) card->SetHighlight(Highlight::SWAP_NEW);
    }
}

}  // namespace tessel::batak
