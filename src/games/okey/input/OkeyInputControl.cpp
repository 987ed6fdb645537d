/*
 * Turns a touch into table actions: a press picks up a tile or draws one, movement or a long hold
 * starts a drag, and the release discards, finishes, gives back or drops what is held. The held
 * tiles, the press time and the press position carry the gesture from step to step until
 * ResetClick ends it. Draws, discards, finishes and give-backs are checked against the allowed
 * moves first, and most refusals raise a toast. Messages from the server can take a tile out of
 * the hand in the middle of a drag. The buttons pass straight on to the table.
 */
#include "games/okey/input/OkeyInputControl.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "games/okey/okey101/OkeyGame101.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "games/okey/table/TagList.h"
#include "net/SFSObserver.h"
#include "platform/scene/Pointer.h"
#include "platform/system/Clock.h"
#include "protocol/okey/OkeyMessages.h"
#include "protocol/okey/OkeyOpeningMessages.h"

namespace tessel::okey {
namespace {

using namespace OkeyGameMoves;
using TurnBasedGameMoves::PLAY_CARD;
namespace Why = OkeyNotificationStates;

constexpr double holdDownThreshold = 0.3;
constexpr double doubleTapSeconds = 0.4;
constexpr float heldTileGap = 2;

bool Allows(int move) {
    return GameInputControl::Game()->IsMoveAllowed(move);
}

BoardSlotController& Rack() {
    return *OkeyGame::Current()->OkeyInspectorElements()->boardSlotController;
}

/// A tutorial tells the player exactly where a drawn tile goes; otherwise it leaves the rack as it is.
bool DrawnTileShifts() {
    return GameManager::GameStatus() == GAME_STATUSES::TUTORIAL;
}

}  // namespace

OkeyGame& OkeyInputControl::OkeyGame() {
    return *Require(okey::OkeyGame::Current(), "The Okey table");
}

// The cast gives null at a table of another mode, and Require then throws. OnClickUp and MakeMove
// therefore ask Is101 first.
OkeyGame101& OkeyInputControl::OkeyGame101() {
    return *Require(dynamic_cast<okey::OkeyGame101*>(Game()), "The Okey 101 table");
}

bool OkeyInputControl::Is101() {
    return OkeyGame().GameMode() == GAME_TYPES::OKEY_101;
}

ISlotController& OkeyInputControl::Slots() {
    const OkeyInspectorElements& elements = *OkeyGame().OkeyInspectorElements();
    return Is101() ? *elements.okey101SlotControllerGroup : *elements.okeySlotControllerGroup;
}

bool OkeyInputControl::IsTagInResults(const Hits& hits, const QString& tag, int depth) {
    return std::ranges::count(depth < 1 ? hits : hits.mid(0, depth), tag, &SceneNode::Tag) > 0;
}

void OkeyInputControl::OnActivated() {
    GameInputControl::OnActivated();
    isOpenHandAnimPlaying = false;
    SFSObserver& hub = SFSObserver::Instance();
    // First, so that the finger lets go of a tile before the table moves it.
    listening.AddToFirst(hub.OnOpenHandOkey, this, &OkeyInputControl::OnOpenHand);
    listening.AddToFirst(hub.OnAddCard, this, &OkeyInputControl::OnAddCard);
    listening.AddToFirst(hub.OnGiveBackCard, this, &OkeyInputControl::OnGiveBackCard);
    listening.Add(hub.OnAvailableMoves, this, &OkeyInputControl::OnAvailableMoves);
}

void OkeyInputControl::ResetClick(bool resetAll) {
    GameInputControl::ResetClick(resetAll);
    // A draw may have switched shifting off for its own gesture only, so it is switched on again
    // here.
    putByShift = true;
}

// Pressing

bool OkeyInputControl::OnClickDown(QVector2D position) {
    if (isOpenHandAnimPlaying) return false;
    Hits hits;
    CardActor* tile = GetCard(position, &hits);
    // A tile that may not be picked up ends the press here, so the touch does not go on to draw
    // from the stack beneath it.
    if (tile && !PickUp(tile, hits)) return false;
    if (!tile) tile = DrawFromStack(position, hits);
    if (!tile) return false;

    AddHoldingCard(tile);
    firstClickPosition = position;
    currentSelectedDownClickTime = Clock::GameSeconds();
    // Noted now, because StartDrag takes the tile out of its slot and the cell could not be looked
    // up afterwards.
    lastDraggedObjSlot = Rack().IndexOnSlot(tile);
    AudioManager::Play(SOUNDS::DISCARD_TILE);
    return true;
}

CardActor* OkeyInputControl::DrawFromStack(QVector2D position, const Hits& hits) {
    // Only the topmost hit counts, so anything lying over the stack keeps the press from drawing.
    if (!IsTagInResults(hits, TagList::Stack, 1)) return nullptr;
    if (!Allows(TAKE_CARD_FROM_DECK)) {
        ShowNotification(Why::TOOK_CARD);
        return nullptr;
    }
    putByShift = DrawnTileShifts();
    return OkeyGame().GetCardFromDeck(GetMousePosAccordingToScreenCenterPoint(position));
}

bool OkeyInputControl::PickUp(const CardActor* tile, const Hits& hits) {
    if (!tile->CanPlay) {
        ShowNotification(Why::CLICK_CARD);
        return false;
    }
    // A tile that is not on the left pile needs no move to be picked up. One that is on it counts
    // as a draw and must be allowed.
    if (!IsTagInResults(hits, TagList::PlayerStack)) return true;
    if (!Allows(TOOK_CARD_FROM_PLAYER)) {
        ShowNotification(Why::TOOK_CARD_FROM_PLAYER);
        return false;
    }
    OkeyGame().GetCardFromPlayer();
    putByShift = DrawnTileShifts();
    return true;
}

// Dragging

void OkeyInputControl::OnClick(QVector2D position) {
    // The order decides what is dragged. A finger that passes the distance first drags the pressed
    // tile alone, and later calls only follow it. One that stays put does nothing at 0.2 seconds,
    // but past 0.3 it takes the whole group.
    if (isDragging) return FollowFinger(position);
    if (position.distanceToPoint(firstClickPosition) > cardDraggingTreshould) return StartDrag();
    if (Clock::GameSeconds() - currentSelectedDownClickTime <= holdDownThreshold) return;
    HoldWholeGroup();
    StartDrag();
}

// Without a group the pressed tile stays the only one held. Otherwise the list is refilled in the
// order in which the rack gives its tiles, so the pressed one need not come first, and tiles that
// cannot be played stay behind.
void OkeyInputControl::HoldWholeGroup() {
    const std::optional<Tiles> group = Rack().FindGroupByCard(CurrentSelectedCard()->Id());
    if (!group) return;
    holdingCards.clear();
    for (CardActor* tile : Rack().CardActors()) {
        if (tile->CanPlay && std::ranges::count(*group, tile->Id()) > 0) AddHoldingCard(tile);
    }
}

void OkeyInputControl::StartDrag() {
    isDragging = true;
    // Several tiles can only be dropped on the rack, so there is nothing to mark for them here.
    if (holdingCards.size() == 1) SetHighlights();
    for (CardActor* tile : std::as_const(holdingCards)) {
        Slots().Remove(tile);
        tile->KillSequence();
        tile->SetAsLastSibling();
    }
}

void OkeyInputControl::FollowFinger(QVector2D position) {
    // The server may have taken the last held tile during the drag, and first() must not be called
    // on an empty list.
    if (holdingCards.isEmpty()) return;
    const QVector2D finger = GetMousePosAccordingToScreenCenterPoint(position);
    const auto count = float(holdingCards.size());
    const auto width = float(holdingCards.first()->width());
    // The span covers the scaled tiles and the gaps between them, and the row is centred on the
    // finger. With width 40, scale 1 and three tiles it is 124, so the first target lies 42 left
    // of the finger and each next one about 41.3 further right.
    const float span = width * mouseFollowScale * count + (count - 1) * heldTileGap;

    QVector2D target(finger.x() - span / 2 + width / 2, finger.y() + float(mouseOffset.y()));
    for (CardActor* tile : std::as_const(holdingCards)) {
        Follow(tile, target);
        target += QVector2D(span / count, 0);
    }
}

void OkeyInputControl::SetHighlights() {
    if (Allows(PLAY_CARD) || Allows(ADD_CARD)) OkeyGame().UpdateHighlight(CurrentSelectedCard());
}

// Letting go

void OkeyInputControl::OnClickUp(QVector2D position) {
    // Only a single tile can be a move. If the move is refused, the tile is dropped like any
    // other, and if the server has already taken it, neither branch runs.
    if (holdingCards.size() == 1 && MakeMove(holdingCards.first(), Pointer::HitsAt(position))) {
        OkeyGame().ResetMementos();
    } else if (!holdingCards.isEmpty()) {
        DropHeldTiles();
    }
    if (Is101()) OkeyGame101().UnhighlightMeldingCell();
    // Comes after the move and the drop, which still read the held tiles, isDragging and
    // putByShift.
    ResetClick(false);
    lastDraggedObjSlot.reset();
    // The hint to finish was about the tile that has just been put down.
    OkeyGame().UpdateHighlight(nullptr);
}

bool OkeyInputControl::MakeMove(CardActor* tile, const Hits& hits) {
    // The time runs from release to release, as DropHeldTiles notes it when the first tap ends.
    // Releases of the same tile at 10.0 and 10.3 seconds discard it, while 10.0 and 10.5 are two
    // separate taps.
    const bool isDoubleTap =
        tile == previousSelectedCard && Clock::GameSeconds() - previousSelectedCardClickTime < doubleTapSeconds;
    if (isDoubleTap || (isDragging && IsTagInResults(hits, TagList::ThrowArea))) {
        if (Allows(PLAY_CARD)) return Game()->PlayCard(tile->Id());
        ShowNotification(Why::PLAY);
        return false;
    }
    // A tap on the stack or on the left pile only takes the tile, however soon the server answers.
    if (!isDragging) return false;
    if (IsTagInResults(hits, TagList::Stack)) return TryToFinish(tile);
    // Is101 has to stand before the call to OkeyGame101, which throws at a classic table.
    return IsTagInResults(hits, TagList::PlayerStack) && Is101() && Allows(GIVE_BACK) &&
           OkeyGame101().TryToGiveBack(tile);
}

bool OkeyInputControl::TryToFinish(CardActor* tile) {
    if (!Allows(PLAY_CARD)) {
        ShowNotification(Why::FINISH);
        return false;
    }
    if (!OkeyGame().TryToFinishGame(tile)) {
        ShowNotification(Why::FINISH_TILE_COUNT);
        return false;
    }
    // PickUp refuses a tile that cannot be played, so the finishing tile cannot be lifted again.
    tile->CanPlay = false;
    return true;
}

void OkeyInputControl::DropHeldTiles() {
    // A copy, so that the lines after the put do not depend on what happens to holdingCards
    // meanwhile.
    const CardActors tiles = holdingCards;
    const bool isSingle = tiles.size() == 1;
    // A single tile may also land in an opened group at the 101 table. Several go to the rack,
    // since an area throws when it is given more than one.
    ISlotController& target = isSingle ? Slots() : Rack();
    target.Put(tiles, true, isSingle && putByShift);

    // A tile put back into its old cell changes nothing, so the mementos are kept. They are also
    // kept when no cell was noted at the press.
    if (lastDraggedObjSlot && Rack().IndexOnSlot(tiles.first()) != lastDraggedObjSlot) OkeyGame().ResetMementos();
    previousSelectedCard = tiles.first();
    previousSelectedCardClickTime = Clock::GameSeconds();
}

// Toasts

QString OkeyInputControl::GetNotificationKey(int state) {
    // Out of turn the reason does not matter: every state gets the base class's answer for
    // CLICK_CARD.
    if (!Game()->IsMyTurn()) return GameInputControl::GetNotificationKey(Why::CLICK_CARD);
    switch (state) {
        case Why::CLICK_CARD: return "OKEY.CANT_PLAY_CARD";
        case Why::PLAY:
        case Why::FINISH: return WhyNotPlayable();
        case Why::TOOK_CARD:
        case Why::TOOK_CARD_FROM_PLAYER: return Allows(PLAY_CARD) ? "OKEY.ALREADY_TOOK_CARD" : "";
        case Why::GIVE_BACK: return Allows(GIVE_BACK) ? "OKEY.CANT_GIVE_BACK_CARD" : "OKEY.CANT_GIVE_BACK";
        case Why::TOOK_CARD_FROM_PLAYER_PLAY: return "OKEY.TILE_MUST_IN_OPEN_HAND_PLAY";
        case Why::FINISH_TILE_COUNT: return Is101() ? "OKEY101.FINISH_NOTIFICATION" : "OKEY.FINISH_FAILED";
        default: return {};
    }
}

// Names the first thing that stands in the way of a discard: the draw comes before collecting, and
// collecting before giving back.
QString OkeyInputControl::WhyNotPlayable() {
    if (Allows(TAKE_CARD_FROM_DECK) || Allows(TOOK_CARD_FROM_PLAYER)) return "OKEY.TOOK_CARD_BEFORE_PLAY";
    if (Allows(COLLECT_CARD)) return "OKEY.COLLECT_BEFORE_PLAY";
    return Allows(GIVE_BACK) ? "OKEY.GIVE_BACK_BEFORE_PLAY" : "";
}

// Buttons

void OkeyInputControl::Sort(bool isPair) {
    // The reset must come first, or it would undo the GO_BACK state that the next line gives to
    // the chosen button.
    OkeyGame().ResetGoBackSortBtns();
    OkeyGame().SetSortBtnState(isPair ? SORT_BTN_TYPE::PAIR : SORT_BTN_TYPE::RUN_SET, SORT_BTN_STATE::GO_BACK);
    OkeyGame().Sort(isPair, false);
}

void OkeyInputControl::GoBackSort() {
    OkeyGame().ResetGoBackSortBtns();
    OkeyGame().GoBackLastHandState();
}

void OkeyInputControl::GoPair() {
    OkeyGame().OnClickPairButton(PAIR_STATES::GO_PAIR);
}

void OkeyInputControl::ShowDiscardTiles() {
    OkeyGame().OnClickPairButton(PAIR_STATES::SHOW);
}

void OkeyInputControl::HideDiscardTiles() {
    OkeyGame().OnClickPairButton(PAIR_STATES::HIDE);
}

void OkeyInputControl::OpenRunSetGroup() {
    // The table's answer to the click is itself the state that the toast explains.
    ShowNotification(OkeyGame101().OpenHandBtnClicked(false));
}

void OkeyInputControl::OpenPairGroup() {
    ShowNotification(OkeyGame101().OpenHandBtnClicked(true));
}

void OkeyInputControl::MeldingGroup() {
    ShowNotification(OkeyGame101().MeldBtnClicked());
}

void OkeyInputControl::MoveBack() {
    OkeyGame101().MoveBack();
}

void OkeyInputControl::GiveBack() {
    OkeyGame101().GiveBack();
}

void OkeyInputControl::Expand() {
    OkeyGame101().OnExpandUIUpdate(false);
}

// The server

void OkeyInputControl::OnOpenHand(const OpenHandViewModel& e) {
    for (const Tiles& group : e.cardGroups) ResetHoldingCard(group);
}

// Both laid and swapped tiles leave the rack, so either kind may be the one under the finger.
void OkeyInputControl::OnAddCard(const AddCardViewModel& e) {
    for (const AddCardItem& add : e.addCardItems) ResetHoldingCard({add.cardId});
    for (const ReplaceCardItem& swap : e.replaceCardItems) ResetHoldingCard({swap.cardId});
}

void OkeyInputControl::OnGiveBackCard(const GiveBackCardViewModel& e) {
    ResetHoldingCard({e.cardId});
}

void OkeyInputControl::OnAvailableMoves() {
    if (isDragging && holdingCards.size() > 1) OkeyGame().UpdateHighlight(CurrentSelectedCard());
}

}  // namespace tessel::okey
