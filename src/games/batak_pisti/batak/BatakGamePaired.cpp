/*
 * Adds the two extra hands of paired Batak: the open hand that others see, and the partner's hand
 * that the opener sees. Both arrive as live messages or in a snapshot, and LayOpen fills the deck
 * in either case. handOpener decides most of the rest: who may touch the open cards, whose turn
 * counts as mine, and whether the idle time must be refreshed. It has to be set before a layout
 * for the open hand is built, and ResetRound clears it together with both decks.
 */
#include "games/batak_pisti/batak/BatakGamePaired.h"

#include "app/logging/Logger.h"
#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "platform/system/Log.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/BatakInspectorElements.h"

namespace tessel::batak {
namespace {

// Index in the list of players, where 0 is the near edge of the table.
constexpr int acrossTheTable = 2;
// A full hand of 13 at the side of the table breaks into rows of 7 and 6.
constexpr int cardsInSideRow = 7;
constexpr double keepAliveSeconds = 30;

void Trace(const QString& line) {
    Logger::LogInfo(line, LOG_TAGS::GAME);
}

}  // namespace

void BatakGamePaired::Enable() {
    listening.Add(SFSObserver::Instance().OnOpenHand, this, &BatakGamePaired::OnOpenHand);
    listening.Add(SFSObserver::Instance().OnPairHand, this, &BatakGamePaired::OnPairHand);
    BatakGame::Enable();
}

PlayerActor* BatakGamePaired::MyPartner() const {
    const PlayerActor* me = GetPlayerByPlayerId(Config().MyPlayerId());
    return me ? GetOppositePlayer(me) : nullptr;
}

bool BatakGamePaired::IsMyHandOpener() const {
    return handOpener && handOpener->IsItMe();
}

CardActors BatakGamePaired::PlayableCards() const {
    CardActors cards = BatakGame::PlayableCards();
    // The partner's cards join mine only while that hand is open and on turn; at other times a tap
    // on them must not count as a play.
    if (!IsPartnerOpenedHandAndPlaying()) return cards;
    if (openHandCards) return cards + openHandCards->Items();
    Log::Exception(Error("Open hand cards can not be null!"));
    return cards;
}

// Complete needs no seat left at -1 and exactly two seats at the minimum of 2. Bids of 8, 2, 8, 2
// pass; 8, 2, 2, 2 do not, and neither do 8, -1, 2, 2.
bool BatakGamePaired::IsBidSelectionCompleted(const SelectBidViewModel& e) const {
    return HasEverySeatBid(e) && CountBids(e, MinBidCount()) == 2;
}

// The two extra hands

void BatakGamePaired::OnOpenHand(const OpenHandViewModel& e) {
    AddToOpenHand(e.cards, e.playerId, false);
    Trace(QString("p6, %1").arg(openHandCards != nullptr));
}

void BatakGamePaired::OnPairHand(const PairHandViewModel& e) {
    AddToPairHand(e.cards, false);
    Trace(QString("p5, %1").arg(openHandCards != nullptr));
}

void BatakGamePaired::AddToOpenHand(const std::vector<int>& cards, int playerId, bool isImmediatelly) {
    Trace("p3");
    handOpener = SeatNamedBy("openhand", playerId);
    if (!handOpener) return;
    if (IsMyHandOpener()) {
        if (Config().UseTimer()) GamePlayControl()->gameCoroutines->StartCoroutine(KeepAlive(), keepAlive);
        return;
    }
    // The sorter depends on handOpener, assigned above. A deck from an earlier message is
    // replaced, not added to.
    openHandCards = std::make_unique<Deck>(CardsDefaultParent(), OpenHandSmallSorter());
    // Only the partner of the opener plays these cards; for the other seats they are just to look
    // at.
    openHandCards->IsRaycastable = IsHandOpenerMyPartner();
    openHandCards->UseSuitOrdering = true;
    openHandCards->MoveUpOnSelected = false;
    LayOpen(*openHandCards, cards, handOpener, isImmediatelly);
}

void BatakGamePaired::AddToPairHand(const std::vector<int>& cards, bool isImmediately) {
    const PlayerActor* partner = MyPartner();
    Trace(QString("MyPartner: %1 Hand: %2").arg(partner != nullptr).arg(pairHandCards != nullptr));
    // A spectator has no partner and so no pair hand.
    if (!partner) return;
    // The deck is kept for the rest of the round, so a repeated message adds to it instead of
    // building another.
    if (!pairHandCards) {
        // Unlike the open hand, it faces me whatever the placement's turn.
        pairHandCards = std::make_unique<Deck>(
            CardsDefaultParent(), NewRow(partner, elements->openHandSmallSize, elements->openHandSmallOffset, false));
    }
    Trace(QString("After assign hand: %1").arg(pairHandCards != nullptr));
    Trace("Sort hand cards");
    LayOpen(*pairHandCards, cards, partner, isImmediately);
}

// New cards start from the holder's play placement. The deck is laid out once, after all of them
// are in.
void BatakGamePaired::LayOpen(Deck& deck, const std::vector<int>& cards, const PlayerActor* holder,
                              bool isImmediately) {
    for (const int id : cards) deck.Add(GetCard(id, holder->PlayCardPlacement()->Position()), false);
    deck.Sort(isImmediately);
}

std::shared_ptr<ICardSorter> BatakGamePaired::OpenHandSmallSorter() const {
    // indexOf gives -1 for a seat that is not in the list, which takes the same path as index 0.
    const qsizetype position = players.indexOf(handOpener);
    // Only a spectator finds another's hand at the near edge.
    if (position <= 0) return NewHandSorter(false);
    if (position == acrossTheTable)
        return NewRow(handOpener, elements->openHandSmallSize, elements->openHandSmallOffset);

    const auto rows = NewRow(handOpener, elements->openHandOtherPlayerSize, elements->openHandOtherPlayerOffset);
    rows->MaxOneLineCardCount = cardsInSideRow;
    return rows;
}

std::shared_ptr<LineCardSorter> BatakGamePaired::NewRow(const PlayerActor* holder, float cardScale, QPointF spacing,
                                                        bool isTurnedAsPlacement) const {
    const GamePlacement& spot = *holder->openHandPlacement;
    const QVector3D angles(elements->cardArgs->cardOnTableXRotation, isTurnedAsPlacement ? spot.Rotation().y() : 0, 0);
    return std::make_shared<LineCardSorter>(angles, cardScale, QVector2D(spacing), spot.Position());
}

// Reads handOpener without a check, so call it only while a hand is open.
LineCardSorter BatakGamePaired::OpenHandBigSorter() const {
    const QVector2D middle =
        handOpener->openHandPlacement->Position() - QVector2D(0, elements->openHandBigYPivotOffset);
    LineCardSorter row({}, elements->openHandBigSize, QVector2D(elements->openHandBigOffset), middle);
    row.CanSaveLastArgs = true;
    return row;
}

Routine BatakGamePaired::KeepAlive() {
    // My partner makes all my moves, so the line would otherwise look idle. Another hand may have become the open
    // one during the wait.
    while (IsMyHandOpener()) {
        co_await WaitSeconds(keepAliveSeconds);
        if (IsMyHandOpener()) EngineSmartFoxManager::RefreshIdleTime();
    }
}

// The round

void BatakGamePaired::OnStartNewRound(const StartNewRoundViewModel& e) {
    Trace("p4");
    BatakGame::OnStartNewRound(e);
}

void BatakGamePaired::OnAvailableMoves(const AvailableMovesPtr& e) {
    BatakGame::OnAvailableMoves(e);
    // Without a turn of the open hand the row keeps its small layout.
    if (!IsPartnerOpenedHandAndPlaying() || !openHandCards) return;
    LineCardSorter big = OpenHandBigSorter();
    openHandCards->Sort(big, false, false);
    OnOpenHandMoved.Execute();
}

void BatakGamePaired::OnPlayCard(const BaseOfPlayCardViewModel& e) {
    const PlayerActor* seat = GetPlayerByPlayerId(e.currentPlayerId);
    // With an unknown seat the card starts from the origin instead of a placement.
    CardActor* card = GetCard(e.cardId, seat ? seat->PlayCardPlacement()->Position() : QVector2D());
    for (Deck* hand : {openHandCards.get(), pairHandCards.get()}) {
        // Remove tells whether the hand held the card, so a hand that did not is neither sorted
        // nor announced. This runs before the base call, so the card has left its open row when
        // the common table plays it.
        if (!hand || !hand->Remove(card)) continue;
        hand->Sort(false);
        if (hand == openHandCards.get()) OnOpenHandMoved.Execute();
    }
    BatakGame::OnPlayCard(e);
}

// Tricks belong to the pair. The base call comes first, so that the partner copies the new count:
// when the winner goes from 4 to 5, both seats show 5.
void BatakGamePaired::OnTurnFinish(const TurnFinishViewModel& e) {
    BatakGame::OnTurnFinish(e);
    const PlayerActor* winner = GetPlayerByPlayerId(e.turnWinner);
    if (winner) GetOppositePlayer(winner)->SetWinTurnCount(winner->WinTurnCount());
}

void BatakGamePaired::OnFinishRound(const BaseOfFinishRoundViewModel& e) {
    Trace("p1");
    BatakGame::OnFinishRound(e);
    // handOpener stays set until ResetRound, so without this the loop would go on refreshing
    // between rounds.
    keepAlive.Stop();
}

void BatakGamePaired::ResetRound() {
    BatakGame::ResetRound();
    handOpener = nullptr;
    openHandCards.reset();
    pairHandCards.reset();
}

void BatakGamePaired::OnSyncGameState(const SyncGameStateViewModel& e) {
    Trace(QString("p2,%1").arg(Config().MyPlayerId()));
    BatakGame::OnSyncGameState(e);
    if (e.pairCards) AddToPairHand(*e.pairCards, true);
    if (!e.IsHandOpenerExist()) return;
    // A snapshot may name an opener without listing cards. The empty list still records who it is,
    // which the turn check below relies on.
    AddToOpenHand(e.openedCards.value_or(std::vector<int>()), e.openHandPlayerId, true);
    // Only now is it known that the running turn is mine to play.
    if (IsPartnerOpenedHandAndPlaying()) {
        availableRemainingTimeForSync = e.availableMovesRemainingTime;
        availableTotalTimeForSync = e.availableMovesTotalTime;
    }
}

}  // namespace tessel::batak
