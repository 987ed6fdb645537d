// How an OkeyGame runs a turn: drawing, taking the left discard, discarding and finishing.
#include <ranges>

#include "app/audio/AudioManager.h"
#include "app/logging/Logger.h"
#include "app/toasts/InGameNotification.h"
#include "games/okey/table/OkeyGame.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "net/EngineSmartFoxManager.h"
#include "platform/system/Log.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/okey/OkeyMessages.h"
#include "protocol/okey/OkeyRequests.h"
#include "protocol/rooms/RoomRequests.h"
#include "protocol/table/CardLists.h"

namespace tessel::okey {
namespace {

/// Each group's ids go where `pattern` has its "%1".
QString Describe(const TileGroups& groups, const QString& pattern) {
    // Two groups with "[Group: %1]" give "[Group: ...],[Group: ...]"; no groups give an empty
    // string.
    QStringList parts;
    for (const Tiles& group : groups) parts.append(pattern.arg(CardLists::Join(group)));
    return parts.join(',');
}

}  // namespace

// Null when there are no current moves and also when they are not of the Okey type. The pointer is
// borrowed, so don't keep it past the next change of moves.
const AvailableMovesViewModel* OkeyGame::OkeyAvailableMoves() const {
    return dynamic_cast<const AvailableMovesViewModel*>(CurrentAvailableMoves().get());
}

// Without moves nothing but NONE is allowed; with moves NONE falls to the default and is refused.
// Each other known move reads its own flag from the server's answer.
bool OkeyGame::IsMoveAllowed(int move) const {
    const AvailableMovesViewModel* moves = OkeyAvailableMoves();
    if (!moves) return move == TurnBasedGameMoves::NONE;
    switch (move) {
        case TurnBasedGameMoves::PLAY_CARD: return moves->canPlayCard;
        case OkeyGameMoves::TAKE_CARD_FROM_DECK: return moves->canTakeCard;
        case OkeyGameMoves::TOOK_CARD_FROM_PLAYER: return moves->canTakeCardFromPlayer;
        case OkeyGameMoves::SHOW_INDICATOR: return moves->canShowIndicator;
        case OkeyGameMoves::COLLECT_CARD: return moves->canCollectCards;
        case OkeyGameMoves::GIVE_BACK: return moves->canGiveBackCard;
        case OkeyGameMoves::OPEN_HAND: return moves->canOpenHand;
        case OkeyGameMoves::ADD_CARD: return moves->canAddCard;
        default: return false;
    }
}

void OkeyGame::OnAvailableMoves(const AvailableMovesPtr& e) {
    Logger::LogInfo("AvailableMoves: " + e->ToString(), LOG_TAGS::GAME);
    // The base goes first, since the checks below read the current moves and not `e`.
    TurnBasedGame::OnAvailableMoves(e);
    elements->goPairPopover->SetIsActive(true);
    // Kept for OnTryToFinishGameFailed, which has to give back the moves that were in force before
    // the finish was sent.
    lastAvailableMoves = e;
    if (IsMoveAllowed(OkeyGameMoves::TOOK_CARD_FROM_PLAYER)) {
        LeftThrowDeck() ? LeftThrowDeck()->SetActive(true) : ReportMissingLeftPile();
    }
    UpdateHighlight(nullptr);
    // The flag counts as false if the current moves are not Okey moves.
    UpdatePairButtons(PAIR_STATES::GO_PAIR, OkeyAvailableMoves() && OkeyAvailableMoves()->canGoPair);
}

// Logs the table's idea of my id next to the account's, with the state of the connection, to show
// why no pile was found on my left.
void OkeyGame::ReportMissingLeftPile() const {
    Log::Error(QString("AvailableMoves->Id: %1 / %2 / LastRoom: %3 / User: %4 / IsConnected: %5")
                   .arg(Config().MyPlayerId())
                   .arg(AccountViewModel::MyPlayerId())
                   .arg(EngineSmartFoxManager::LastJoinedRoom() != nullptr)
                   .arg(EngineSmartFoxManager::MySelf() != nullptr)
                   .arg(EngineSmartFoxManager::IsConnected()));
}

void OkeyGame::OnTurnStart(const TurnStartViewModel& e) {
    TurnBasedGame::OnTurnStart(e);
    // Passes true without waiting for the moves; UpdatePairButtons still checks that it is my
    // turn, and OnAvailableMoves later decides with the server's own flag.
    UpdatePairButtons(PAIR_STATES::GO_PAIR, true);
}

void OkeyGame::SendAndDisablePlayables(BaseRequestByGameStatus& req, bool withoutCardSelectionPopover,
                                       bool disablePlayable) {
    // Index and rack are logged as they stand before the request goes out; -1 means there were no
    // moves.
    const int movementIndex = CurrentAvailableMoves() ? CurrentAvailableMoves()->movementIndex : -1;
    const QString rack = Describe(elements->boardSlotController->CardIdsBySlotGroup(), "%1|");
    Logger::LogInfo(QString("MovementIndex: %1\nCards: %2\nReq: %3").arg(movementIndex).arg(rack, req.CMD()),
                    LOG_TAGS::GAME);
    TurnBasedGame::SendAndDisablePlayables(req, withoutCardSelectionPopover, disablePlayable);
    // Once a move is sent the hand may change, so a layout remembered from before it must not be
    // brought back.
    ResetMementos();
}

// The base always gets true, whatever the caller asked for. The hints are refreshed last, so that
// they follow the moves left after the base call.
void OkeyGame::DisablePlayableOptions(bool) {
    TurnBasedGame::DisablePlayableOptions(true);
    if (ThrowDeck* pile = LeftThrowDeck()) pile->SetActive(false);
    UpdateHighlight(nullptr);
}

void OkeyGame::OnFailGameRequestResponse(const FailGameRequestResponse& e) {
    Logger::LogInfo("Fail message: " + e.errorMessage, LOG_TAGS::GAME);
    throw Error("Game request failed");
}

// Drawing

CardActor* OkeyGame::GetCardFromDeck(QVector2D position) {
    // The placeholder is remembered before the request goes out. Until an answer clears it, Sort
    // starts no search; OnTakeCardFromDeck names the tile, and OnTakeCardFromPlayer removes it if
    // a discard comes instead.
    CardActor* card = cardFromDeck = GetCard(CardActor::CARD_BACK, position);
    card->SetUseLoading(true);
    card->UsedPlayerId = Config().MyPlayerId();
    card->CanPlay = true;
    TakeCardFromDeckRequest request;
    SendAndDisablePlayables(request, false, true);
    return card;
}

void OkeyGame::GetCardFromPlayer() {
    // Set before sending. If a stack draw is answered while this is true, the server drew for me,
    // and OnTakeCardFromDeck puts the discard back.
    isWaitingTakeCardFromPlayer = true;
    TakeCardFromPlayerRequest request;
    SendAndDisablePlayables(request, false, true);
}

void OkeyGame::OnTakeCardFromDeck(const TakeCardFromDeckViewModel& e) {
    Logger::LogInfo(QString("OnTakeCardFromDeck: %1/%2").arg(e.currentPlayerId).arg(e.takeCardId), LOG_TAGS::GAME);
    if (IsMyTurn()) DisablePlayableOptions(false);

    const QVector2D stack = Scene::CanvasPosition(elements->stackCardImage);
    if (!IsMe(e.currentPlayerId)) {
        SendToSeat(GetCard(e.takeCardId, stack), e.currentPlayerId, elements->takeFromDeckTime);
    } else {
        // Comes before Receive, so the discard has left the rack when the drawn tile joins the
        // hand.
        if (isWaitingTakeCardFromPlayer) PutBackLeftDiscard();
        if (cardFromDeck) SetCard(cardFromDeck, e.takeCardId);
        cardFromDeck = nullptr;
        Receive(GetCard(e.takeCardId, stack));
    }
    ShowDeckSize(e.deckSize);
    isWaitingTakeCardFromPlayer = false;
}

/// My time ran out while I was reaching for the discard, and the server drew for me.
void OkeyGame::PutBackLeftDiscard() {
    GameInputControl()->ResetClick(true);
    ThrowDeck* pile = LeftThrowDeck();
    if (!pile || pile->Items().isEmpty()) return;
    // The discard may already lie on my rack while the pile still lists it as its last tile. It
    // leaves the rack first, then the pile lays it out again.
    elements->boardSlotController->Remove(pile->Items().last());
    pile->SetActive(false);
    pile->Sort(true);
}

void OkeyGame::OnTakeCardFromPlayer(const TakeCardFromPlayerViewModel& e) {
    Logger::LogInfo(QString("OnTakeCardFromPlayer: %1/%2").arg(e.currentPlayerId).arg(e.cardId), LOG_TAGS::GAME);
    if (IsMyTurn()) DisablePlayableOptions(false);

    if (CardActor* placeholder = std::exchange(cardFromDeck, nullptr)) {
        GameInputControl()->ResetHoldingCard({placeholder->Id()});
        elements->boardSlotController->Remove(placeholder);
        placeholder->SetActive(false);
    }
    CardActor* card = TakeLeftDiscard(e.currentPlayerId, e.cardId);
    IsMe(e.currentPlayerId) ? Receive(card) : SendToSeat(card, e.currentPlayerId, elements->takeFromPlayerTime);
    isWaitingTakeCardFromPlayer = false;
}

// The server's id wins over what the pile shows. With no tile to take, one is made at the pile, or
// at the zero position if there is no pile either.
CardActor* OkeyGame::TakeLeftDiscard(int playerId, int cardId) {
    ThrowDeck* pile = LeftThrowDeckByPlayerId(playerId);
    CardActor* card = pile ? pile->GetCard() : nullptr;
    if (!card) return GetCard(cardId, pile ? pile->Position() : QVector2D());
    if (card->Id() != cardId) {
        Log::Error("Last card of deck should be same card id with came from server!");
        // The actor leaves the tiles in use under its old id before it gets the new one. If the
        // pile shows 17 and the server says 42, the same actor stops being 17 and goes on as 42.
        RemoveCardInUse(card);
        card->SetHideId(false);
        SetCard(card, cardId);
    }
    return card;
}

// The common end of both ways to draw: the tile joins my hand, gets the star and, if it is a fake
// okey, the reminder.
void OkeyGame::Receive(CardActor* card) {
    dealCards->Add(card, true);
    // A tile still under the finger has to stay above the others after joining the hand.
    if (GameInputControl()->HoldingCards().contains(card)) card->SetAsLastSibling();
    SetCardNewState(card);
    ShowFakeOkeyReminder(card, false);
    // The server may have drawn for me, and a remembered rack would lack this tile.
    ResetMementos();
}

void OkeyGame::SendToSeat(CardActor* card, int playerId, float seconds) {
    const PlayerActor* seat = SeatNamedBy("take", playerId);
    // With no seat to fly to, the tile is just hidden, without sound.
    if (!seat) return card->SetActive(false);
    // The seat may lay the tile down again before this one has faded.
    RemoveCardInUse(card);
    CardActor::MoveArgs step(*seat->PlayCardPlacement());
    step.animTime = seconds;
    // Fading to 0 and then deactivating makes the tile vanish at the seat, so no drawn tile stays
    // visible there.
    step.fadeoutAlpha = 0;
    step.isDeactiveOnComplete = step.changeSiblingIndex = true;
    card->MoveCard(step);
    AudioManager::Play(SOUNDS::DISCARD_TILE);
}

void OkeyGame::SetCardNewState(CardActor* card) {
    card->SetIsNewCard(true);
    newCardId = card->Id();
}

// The tile is looked up by id, so nothing happens if it is no longer in use. The id is kept, and a
// second call for the same tile changes nothing; that matters because PlayCard and OnPlayCard both
// call this.
void OkeyGame::ResetNewCardStatus() {
    if (CardActor* card = newCardId ? cardsInUse.value(*newCardId) : nullptr) card->SetIsNewCard(false);
}

// `isGuaranteedFakeOkey` skips the check of the id, for a caller that already knows.
void OkeyGame::ShowFakeOkeyReminder(CardActor* card, bool isGuaranteedFakeOkey) {
    if (!isGuaranteedFakeOkey && !Tile::IsFakeOkey(card->Id())) return;
    card->SetAsLastSibling();
    elements->fakeOkeyReminderPopover->PointAt(card);
}

void OkeyGame::OnStackJoinedToDeck(const StackJoinedToDeckViewModel& e) {
    AudioManager::Play(SOUNDS::OKEY_DEAL);
    ShowDeckSize(e.deckSize);
    InGameNotification::AddWithLocalizationUnique("OKEY.RESET_DISCARD_TILES", SOUNDS::NOTIFICATION_BAR);
    // The discards have gone back into the stack, so each pile starts empty. For someone going for
    // pairs the button then offers to show the lists again.
    for (const auto& pile : throwDecks) pile->Reset();
    if (AmGoingPair()) UpdatePairButtons(PAIR_STATES::SHOW, true);
}

// Discarding and finishing

bool OkeyGame::PlayCard(int cardId) {
    // A refused discard leaves the star where it is, since the tile stays in the hand.
    if (!TurnBasedGame::PlayCard(cardId)) return false;
    ResetNewCardStatus();
    return true;
}

std::unique_ptr<BaseRequestByGameStatus> OkeyGame::PlayRequest(int id) {
    return std::make_unique<PlayCardRequest>(id);
}

// Other players' discards touch neither my star nor my rack, so they end here.
void OkeyGame::OnPlayCard(CardActor*, const BaseOfPlayCardViewModel&, bool isMyCard) {
    if (!isMyCard) return;
    ResetNewCardStatus();
    // The server may have discarded for me, and undoing a sort would bring that tile back.
    ResetMementos();
}

// False means that nothing was sent. The groups are read before the tile goes to the finish pile,
// so the request carries the rack as the player left it.
bool OkeyGame::TryToFinishGame(CardActor* card) {
    const TileGroups groups = elements->boardSlotController->CardIdsBySlotGroup(card->Id());
    finishThrowDeck->Sort({}, {card}, false);
    if (!IsValidHand(groups, " TryToFinishGame: " + QString::number(card->Id()))) return false;
    TryToFinishRequest request(card->Id(), groups);
    SendAndDisablePlayables(request, false, true);
    // Set only once the request is out, and cleared by OnTryToFinishGameFailed if the server
    // refuses.
    finishingCard = card;
    return true;
}

// Checks ownership only, not whether the groups make a winning hand. With 5, 9 and 14 in hand, the
// groups 5 and 14 pass although 9 is absent, while 5 and 20 fail. No groups at all pass too.
bool OkeyGame::IsValidHand(const TileGroups& hand, const QString& message) const {
    const Tiles mine = CardActorUtils::Ids(dealCards->Items());
    const auto isMine = [&mine](int id) { return std::ranges::count(mine, id) > 0; };
    if (std::ranges::all_of(hand | std::views::join, isMine)) return true;

    Logger::LogInfo("Card on board: " + Describe(hand, "[Group: %1]") + " MSG: " + message, LOG_TAGS::GAME);
    Log::Error("Invalid card on slots!");
    return false;
}

// A failed finish by another player changes nothing on my side. For mine, the moves that were
// withdrawn on sending return, and the hand is laid out again with the tile no longer counted as
// finishing.
void OkeyGame::OnTryToFinishGameFailed(const TryFinishGameFailedViewModel& e) {
    if (!IsMe(e.playerId)) return;
    InGameNotification::AddWithLocalizationUnique("OKEY.FINISH_FAILED", SOUNDS::NOTIFICATION_BAR);
    SetCurrentAvailableMoves(lastAvailableMoves);
    finishingCard = nullptr;
    dealCards->Sort(false);
}

}  // namespace tessel::okey
