// What the player may do at an Okey 101 table, and doing it.
#include <ranges>

#include "app/logging/Logger.h"
#include "app/toasts/InGameNotification.h"
#include "games/okey/input/OkeyInputControl.h"
#include "games/okey/okey101/OkeyGame101.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "protocol/okey/OkeyMessages.h"
#include "protocol/okey/OkeyRequests.h"

namespace tessel::okey {
namespace {

// Decides which moves the player can make and carries them out. The button checks read the allowed
// moves, the rack's scores and how the player has opened so far; a click then lays the tiles on
// the table and sends the request without waiting for the reply. Tiles laid this way are kept in
// cardsInTable, and while it holds any, neither opening nor the meld button is available.
// SendAddCard is the last check for both the meld button and dragged tiles, and puts the tiles
// back on the rack when it refuses.
const QString mustUseTakenTile = "OKEY.TILE_MUST_IN_OPEN_HAND_PLAY";
const QString mustKeepOneTile = "OKEY.CANT_FINISH";
// Shared by IsMeldingStateAvailable and MeldBtnClicked, so that the button is offered by the same
// rules as the click follows.
constexpr CellController::AddRules meldButtonRules{.skipOkey = true, .useRestrict = true, .addUntilStayOneCard = true};

template <class Items>
CardActors TilesOf(const Items& items) {
    CardActors tiles;
    for (const auto& item : items) tiles.append(item.cardActor);
    return tiles;
}

}  // namespace

// Empty both when there are no moves to read and when no tile is pending, so callers need no null
// check of their own.
std::optional<int> OkeyGame101::PendingTakenTile() const {
    return OkeyAvailableMoves() ? OkeyAvailableMoves()->lastTookCardFromPlayer : std::nullopt;
}

void OkeyGame101::AwaitConfirmation(const CardActors& tiles) {
    cardsInTable += tiles;
    for (CardActor* tile : tiles) tile->SetIsRaycastable(false);
}

void OkeyGame101::ClearCardsInTable() {
    for (CardActor* tile : std::exchange(cardsInTable, {})) tile->SetIsRaycastable(true);
}

void OkeyGame101::SortMyHand(const CardActors& excludeHands, const CardActors& includeHands) {
    // Tiles awaiting confirmation are excluded on top of the caller's own list, so that sorting
    // the hand does not pull them back from the table.
    OkeyGame::SortMyHand(excludeHands + cardsInTable, includeHands);
}

// Opening

bool OkeyGame101::IsRunSetHandOpenAvailable() const {
    if (!IsMoveAllowed(OkeyGameMoves::OPEN_HAND) || !cardsInTable.isEmpty()) return false;
    return !AmGoingPair() && myRunSetGroupScore > 0 && OkeyAvailableMoves()->canOpenHandRunSet;
}

bool OkeyGame101::IsRunSetHandOpenHighlighted() const {
    if (!IsRunSetHandOpenAvailable()) return false;
    // The minimum counts only for a first opening: with a border of 101, a rack worth 100 is not
    // highlighted and one worth 101 is, but after opening with runs or sets any score above 0 will
    // do.
    if (MyCellType() == CellType::RunSetGroupCell || myRunSetGroupScore >= runSetGroupBorder) return true;
    // A whole hand goes down at once, whatever it is worth.
    const bool isWholeHand = elements->boardSlotController->CardActors().size() == startHandTileAmount &&
                             unorderedTileCount == 1 && myPairScore == 0;
    // Whole means 22 tiles on the rack with 21 of them in runs and sets and one left over. The
    // type check keeps this exception from a player who has already opened with pairs.
    return MyCellType() == CellType::None && isWholeHand;
}

bool OkeyGame101::IsPairHandOpenAvailable() const {
    if (!IsMoveAllowed(OkeyGameMoves::OPEN_HAND) || !cardsInTable.isEmpty()) return false;
    const bool mayLayPairs = MyCellType() == CellType::None || CellControllerGroup::HasAnyPairCell();
    return mayLayPairs && myPairScore > 0 && OkeyAvailableMoves()->canOpenHandPair;
}

bool OkeyGame101::IsPairHandOpenHighlighted() const {
    // With a border of 5, four pairs are available but not highlighted; once the player has
    // opened, a single pair is enough.
    return IsPairHandOpenAvailable() && (MyCellType() != CellType::None || myPairScore >= pairGroupBorder);
}

// Works on the groups as they lie on the rack and does not look for a better arrangement. Groups
// of the other type, or of none, are dropped and so stay in hand.
TileGroups OkeyGame101::GetAvailableGroup(bool isPair) const {
    const CellType wanted = isPair ? CellType::PairGroupCell : CellType::RunSetGroupCell;
    TileGroups groups = elements->boardSlotController->CardIdsBySlotGroup();
    std::erase_if(groups,
                  [&](const Tiles& group) { return CellController::GetCellTypeByCards(group, SpecialId()) != wanted; });
    return groups;
}

QString OkeyGame101::OpenHandBtnClicked(bool isPair) {
    if (!(isPair ? IsPairHandOpenHighlighted() : IsRunSetHandOpenHighlighted())) {
        return "OKEY101.CAN'T_OPEN_HAND_NOTIFICATION";
    }
    const TileGroups groups = GetAvailableGroup(isPair);
    if (groups.empty()) {
        Logger::LogError("There is no group to open!", LOG_TAGS::GAME);
        return {};
    }
    // With 22 tiles in hand, groups that hold all 22 are refused, while 21 leave the one tile that
    // must remain.
    if (Tile::CalculateAmountOfTilesInGroups(groups) == dealCards->Items().size()) return mustKeepOneTile;
    // This dereferences the optional, so it must run only after PendingTakenTile() has been
    // tested, as the condition below does.
    const auto isTaken = [this](int id) { return Tile::IsSameTile(id, *PendingTakenTile()); };
    if (PendingTakenTile() && std::ranges::none_of(groups | std::views::join, isTaken)) return mustUseTakenTile;
    // The qualified call skips this class's own IsValidHand, which wants a hand of exactly one
    // tile and would turn down every opening.
    if (!OkeyGame::IsValidHand(groups, " OpenHand")) return {};

    OpenHandItems items;
    for (const Tiles& group : groups) {
        CardActors tiles;
        for (const int id : group) tiles.append(GetCard(id));
        items.emplace_back(tiles);
    }
    OpenHand(items, GetPlayerByPlayerId(Config().MyPlayerId()), true, false);
    OpenHandRequest request(groups);
    SendAndDisablePlayables(request, false, !IsMoveAllowed(OkeyGameMoves::ADD_CARD));
    return {};
}

// Serves my own click, the server's message and a rejoin alike. Only a visual opening marks its
// tiles as awaiting confirmation.
void OkeyGame101::OpenHand(const OpenHandItems& items, PlayerActor* seat, bool isVisual, bool isImmediately) {
    for (const OpenHandItem& item : items) {
        if (isVisual) AwaitConfirmation({item.cardActors.begin(), item.cardActors.end()});
        for (CardActor* tile : item.cardActors) elements->boardSlotController->Remove(tile);
    }
    Areas().OpenHand(items, seat, isVisual, isImmediately);
}

// Adding and swapping

bool OkeyGame101::IsMeldingBaseAvailable() const {
    return IsMoveAllowed(OkeyGameMoves::ADD_CARD) && cardsInTable.isEmpty() && MyCellType() != CellType::None;
}

bool OkeyGame101::IsMeldingStateAvailable() const {
    if (!IsMeldingBaseAvailable()) return false;
    // A search that finds nothing leaves the list whole for the next.
    CardActors hand = dealCards->Items();
    // A last tile is not tried for adding, but it may still be swapped, because the okey it
    // replaces comes back to the hand.
    if (hand.size() > 1 && !Areas().GetCardsCanBeAdded(hand, {}, meldButtonRules).empty()) return true;
    return !Areas().GetCardsCanBeReplace(hand, {}, {}).empty();
}

QString OkeyGame101::MeldBtnClicked() {
    if (!IsMeldingStateAvailable()) {
        Logger::LogError("Player can not add card!", LOG_TAGS::GAME);
        return {};
    }
    // Adding does not count as using the taken tile. Refusing here, before anything is laid,
    // leaves nothing to put back.
    if (PendingTakenTile()) return mustUseTakenTile;

    // All three searches share this one list, so that a tile chosen by one is not used again by
    // the next.
    CardActors unused = dealCards->Items();
    ReplaceCardItems swaps = Areas().GetCardsCanBeReplace(unused, {}, {});
    const AddCardItems adds = Areas().GetCardsCanBeAdded(unused, swaps, meldButtonRules);
    // Laid before the second search, which looks for swaps that these tiles have made possible.
    AddCards(adds, true);
    // A set that has just got its fourth tile gives up its okey.
    swaps = Areas().GetCardsCanBeReplace(unused, swaps, adds);
    ReplaceCards(swaps, true);
    ResetNewCardStatus();
    return SendAddCard(adds, swaps);
}

// Unlike OpenHand, this marks nothing as awaiting. SendAddCard does that, since a dragged tile
// reaches it without passing through here.
void OkeyGame101::AddCards(const AddCardItems& items, bool isVisual) {
    for (CardActor* tile : TilesOf(items)) elements->boardSlotController->Remove(tile);
    Areas().AddCards(items, isVisual);
}

void OkeyGame101::ReplaceCards(const ReplaceCardItems& items, bool isVisual) {
    for (CardActor* tile : TilesOf(items)) elements->boardSlotController->Remove(tile);
    Areas().ReplaceCards(items, isVisual);
}

QString OkeyGame101::SendAddCard(const AddCardItems& adds, const ReplaceCardItems& swaps) {
    const CardActors tiles = TilesOf(adds) + TilesOf(swaps);
    const auto refuse = [&](const QString& key) {
        ReturnToRack(tiles);
        return key;
    };
    // An empty key means no toast, so an empty result does not prove that a request was sent.
    if (!IsMoveAllowed(OkeyGameMoves::ADD_CARD)) return refuse({});
    if (PendingTakenTile()) return refuse(mustUseTakenTile);
    // Swaps are left out of the count because each returns a tile: from a hand of 3, three adds
    // are refused, but two adds and one swap leave the okey in hand. The laid tiles must still be
    // in dealCards here.
    if (std::ssize(adds) == dealCards->Items().size()) return refuse(mustKeepOneTile);

    AwaitConfirmation(tiles);
    AddCardRequest request(adds, swaps);
    SendAndDisablePlayables(request, false, false);
    UpdateRightPanel();
    return {};
}

/// Laying the hand out would skip a tile that the finger has only just let go.
void OkeyGame101::ReturnToRack(const CardActors& tiles) {
    for (CardActor* tile : tiles) elements->boardSlotController->PutNotChange(tile, dealCards->AnimTime, false);
}

void OkeyGame101::OnAddCardCellController(const AddCardItem& item) {
    // A negative index means that the tile met no group; it goes back without a request. Index 0
    // is a real group.
    if (item.groupIndex < 0) return ReturnToRack({item.cardActor});
    const QString refusal = SendAddCard({item}, {});
    if (!refusal.isEmpty()) InGameNotification::AddWithLocalization(refusal);
}

void OkeyGame101::OnReplaceCardCellController(const ReplaceCardItem& item) {
    if (item.groupIndex < 0) return ReturnToRack({item.cardActor});
    SendAddCard({}, {item});
}

// Taking a move back

void OkeyGame101::MoveBack() {
    if (IsMoveAllowed(OkeyGameMoves::COLLECT_CARD)) {
        CollectOpenedCardRequest request;
        SendAndDisablePlayables(request, false, true);
    } else if (IsMoveAllowed(OkeyGameMoves::GIVE_BACK)) {
        GiveBack();
    }
}

// True means that the request was sent, not that it was accepted. The tile moves to the pile in
// OnGiveBackCard.
bool OkeyGame101::GiveBack() {
    if (!IsMoveAllowed(OkeyGameMoves::GIVE_BACK)) {
        Logger::LogError("Player can not give back!", LOG_TAGS::GAME);
        return false;
    }
    GiveBackCardRequest request;
    SendAndDisablePlayables(request, false, true);
    return true;
}

bool OkeyGame101::TryToGiveBack(CardActor* card) {
    // An empty optional differs from every id, so with nothing pending this ends before GiveBack
    // can log an error.
    if (PendingTakenTile() != card->Id() || !GiveBack()) return false;
    if (ThrowDeck* pile = LeftThrowDeck()) pile->Sort({}, {card}, false);
    return true;
}

// Ending the turn

bool OkeyGame101::PlayCard(int cardId) {
    // The pending tile is tested first, so that the base class does not get to play anything while
    // it is unresolved.
    if (!PendingTakenTile() && OkeyGame::PlayCard(cardId)) return true;
    GameInputControl()->ShowNotification(OkeyNotificationStates::TOOK_CARD_FROM_PLAYER_PLAY);
    return false;
}

bool OkeyGame101::IsValidHand(const TileGroups& hand, const QString& message) const {
    return dealCards->Items().size() == 1 && OkeyGame::IsValidHand(hand, message);
}

}  // namespace tessel::okey
