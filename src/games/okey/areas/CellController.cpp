/*
 * Lays opened groups of tiles into the slots of one area and keeps a record of them by the
 * server's group index. An opening runs from Put through PutGroup to PutLineGroup, which places
 * tiles at a cursor of row and column. Later adds and swaps find their slot from the tiles
 * recorded in a group, so they need a confirmed lay first. Visual lays move tiles but leave the
 * cursor and the recorded tiles as they were. SpecialId has to be set before laying, because the
 * group checks, start columns and scores read it.
 */
#include "games/okey/areas/CellController.h"

#include "app/logging/Logger.h"
#include "games/okey/rules/Tile.h"
#include "platform/system/Log.h"
#include "protocol/table/CardLists.h"
#include "table/seats/PlayerActor.h"

namespace tessel::okey {
namespace {

constexpr int mostMarkers = 91;
// Columns that one pair takes. The cursor steps back by this much to put the next pair underneath.
constexpr int pairWidth = 2;
/// How long the area takes to follow its place when that moves.
constexpr float followSeconds = 0.3f;

// Logs the reason and returns false, so that a guard can refuse in a single return statement.
bool Refuse(const QString& reason) {
    Logger::LogError(reason, LOG_TAGS::GAME);
    return false;
}

}  // namespace

void CellController::OnCreated() {
    highlightPool = std::make_unique<ObjectPool>(highlightTemplate, this, 1, mostMarkers, true);
    ClearHighlight();
    OnSlotsUpdated.AddListener(this, &CellController::MeasureUse);
}

void CellController::Reset() {
    SlotController::Reset();
    groups.clear();
    // The next opening starts at the top left again.
    currentRowCount = currentColumnCount = 0;
    ClearHighlight();
    MeasureUse();
}

void CellController::MeasureUse() {
    // At least 1, because the row count divides below.
    const int rowsOfPage = std::max(RowCount(), 1);
    int rows = 0;
    int pages = 0;
    for (const Slot& slot : ActiveSlots()) {
        if (slot.IsEmpty()) continue;
        // Slot rows count on through the pages. With 6 rows to a page, a tile in row 8 gives 8 % 6
        // + 1 = 3 used rows and 8 / 6 + 1 = 2 used pages. An area without tiles ends with 0 for
        // both.
        rows = std::max(rows, slot.Index.Row % rowsOfPage + 1);
        pages = std::max(pages, slot.Index.Row / rowsOfPage + 1);
    }
    SetUsedRows(rows);
    SetUsedPages(pages);
}

CellType CellController::GetCellTypeByCards(TileSpan ids, int specialId) {
    // Pairs are tested first, so ids that would pass both tests count as pairs.
    if (Tile::IsPairSet(ids, specialId)) return CellType::PairGroupCell;
    return Tile::IsRunSetGroup(ids, specialId, true, true) ? CellType::RunSetGroupCell : CellType::None;
}

CellController::CardGroups CellController::CardIdsBySlotGroup() const {
    CardGroups ids;
    // The map is sorted, so the groups come out by ascending server index.
    for (const auto& [index, group] : groups) ids.push_back(group.Ids());
    return ids;
}

void CellController::CellPanelStatus(bool isMyTurn, float duration) {
    MoveTo(isMyTurn ? myTurnRect : defaultTurnRect, duration);
}

void CellController::MoveTo(QQuickItem* newPlace, float duration) {
    // The watch is renewed only for a different place. FollowPlace comes back here with the same
    // one and needs no new connections.
    if (place != newPlace) {
        for (const QMetaObject::Connection& connection : placeMoves) disconnect(connection);
        place = newPlace;
        placeMoves = {connect(place, &QQuickItem::xChanged, this, &CellController::FollowPlace),
                      connect(place, &QQuickItem::yChanged, this, &CellController::FollowPlace),
                      connect(place, &QQuickItem::scaleChanged, this, &CellController::FollowPlace)};
    }
    // Ends the tweens still running, which would otherwise pull the area towards its former
    // target.
    Tweens::KillAll(this);
    Tweens::Move(this, Scene::Position(place), duration);
    Tweens::Scale(this, Scene::Scale(place), duration);
}

// A place moves when the screen's size changes, when lists open beside the areas, or when the expanded view's rows
// fill up.
void CellController::FollowPlace() {
    // The pointer is null before the first MoveTo, and again once the watched item has been
    // destroyed.
    if (place) MoveTo(place, followSeconds);
}

// Opening

void CellController::Put(const OpenHandItems& openHandItems, PlayerActor* playerActor, bool isVisual, float animTime,
                         bool isImmediately) {
    UpdateSibling();
    const std::pair cursor(currentRowCount, currentColumnCount);
    TileGroups opened;
    QStringList described;
    for (const OpenHandItem& item : openHandItems) {
        // A refused group stays out of the score but still appears in the report.
        if (PutGroup(item, isVisual, animTime, isImmediately)) opened.push_back(item.group);
        described.append(QString("%1: %2").arg(item.groupIndex).arg(CardLists::Join(item.group)));
    }
    if (isVisual) {
        // The confirmed lay takes the same slots.
        std::tie(currentRowCount, currentColumnCount) = cursor;
    } else {
        RecordOpening(opened, playerActor);
    }
    const QString report("isVisual: %1 Player: %2 Cards: %3");
    Logger::SetCustomKey("cell_open", report.arg(isVisual).arg(playerActor->PlayerId()).arg(described.join('_')));
}

void CellController::RecordOpening(const TileGroups& opened, PlayerActor* playerActor) const {
    const HandScore score = Tile::GetHandScore(opened, SpecialId);
    playerActor->okeySubModule->SetSubModule(type == CellType::PairGroupCell ? score.myPairScore : score.myGroupScore,
                                             type);
}

bool CellController::PutGroup(const OpenHandItem& item, bool isVisual, float animTime, bool isImmediately) {
    if (currentRowCount >= TotalRowCount() || currentColumnCount >= ColumnCount()) return Refuse("Cell is full!");
    // The server's groups are checked again here, since OpenHand picks the area by the first group
    // alone.
    if (GetCellTypeByCards(item.group, SpecialId) != type)
        return Refuse("Wrong group that trying to put cell controller!");
    // Still needed after the test above: in an area of type None, an invalid group would match, as
    // its type is None too.
    if (type == CellType::None) return Refuse("Not supported cell type!");

    const tessel::CardActors cards(item.cardActors.begin(), item.cardActors.end());
    // A group index that arrives again overwrites its record instead of adding a second one.
    if (!isVisual) groups.insert_or_assign(item.groupIndex, TileGroup(cards));

    if (type == CellType::RunSetGroupCell) {
        // Each run or set has a row to itself. The column depends on its numbers, so the cursor's
        // column goes back to 0 afterwards.
        currentColumnCount = StartColumn(item.group);
        PutLineGroup(cards, isVisual, animTime, isImmediately);
        currentColumnCount = 0;
        return true;
    }
    // Pairs fill two columns from the top, then the next two.
    PutLineGroup(cards, isVisual, animTime, isImmediately);
    // PutLineGroup has moved the cursor two columns right and one row down. With 3 rows in total,
    // pairs start at (0,0), (1,0) and (2,0), and the fourth starts at (0,2) because the column is
    // kept when the row returns to 0. Once the columns run out too, the check at the top refuses
    // the next pair.
    if (currentRowCount < TotalRowCount()) {
        currentColumnCount -= pairWidth;
    } else {
        currentRowCount = 0;
    }
    return true;
}

/// Equal numbers stand under each other, which leaves a run room to grow at both ends.
int CellController::StartColumn(const Tiles& group) const {
    // An okey in front has no number of its own here, so the number it stands for is worked out
    // from the group.
    const int first = group.front();
    const int number = Tile::IsOkey(first, SpecialId) ? Tile::FindFakePointOfOkey(group, first, true)
                                                      : Tile::GetTileNumber(first, SpecialId);
    // The shift moves a group left when it would stick out on the right. With 13 columns, the run
    // 11-12-13 needs max(0, 10 + 3 - 13) = 0 and starts in column 10. Four 12s need 11 + 4 - 13 =
    // 2 and start in column 9, ending in column 12.
    const int shift = std::max(0, number - 1 + int(group.size()) - ColumnCount());
    const int start = number - 1 - shift;
    if (start >= 0) return start;
    const QString line("Column couldn't lower than 0! Cards: %1 Okey: %2 Start: %3 Shift: %4");
    Log::Error(line.arg(CardLists::Join(group)).arg(SpecialId).arg(start).arg(shift));
    return 0;
}

// Leaves the column just past the last tile and the row one further down. PutGroup then sets the
// column for the next group.
void CellController::PutLineGroup(const tessel::CardActors& cards, bool isVisual, float animTime, bool isImmediately) {
    for (CardActor* card : cards) {
        Put(SlotIndex(currentRowCount, currentColumnCount++), card, animTime, isImmediately, isVisual);
    }
    ++currentRowCount;
}

CardActors CellController::CollectGroups(const std::vector<int>& groupIndexes) {
    tessel::CardActors collected;
    for (const int index : groupIndexes) {
        // An index unknown to this area yields an empty node and is skipped. That matters because
        // CellControllerGroup gives the whole list to each area.
        if (auto group = groups.extract(index)) collected += group.mapped().Cards;
    }
    for (CardActor* card : std::as_const(collected)) Remove(card);
    // The cursor goes back to the start only when no group is left. Until then, the places of
    // collected groups are not filled by new openings.
    if (groups.empty()) Reset();
    return collected;
}

// Adding and swapping

std::optional<SlotIndex> CellController::GetSlotIndex(int groupIndex, ADD_WAY addWay, int offset) const {
    if (!ContainsGroupIndex(groupIndex)) {
        Refuse("Groups not contain group index");
        return std::nullopt;
    }
    const TileGroup& group = groups.at(groupIndex);
    const CardActor* endTile = addWay == ADD_WAY::LEFT ? group.Cards.first() : group.Cards.last();
    const std::optional<SlotIndex> end = IndexOnSlot(endTile);
    if (!end) {
        Log::Error(
            QString("Card not in slot but in group! %1 Card: %2").arg(CardLists::Join(group.Ids())).arg(endTile->Id()));
        return std::nullopt;
    }
    // The enum's value serves as the direction of the step. With a value of 1 and the end tile in
    // column 5, offset 0 gives column 6 and offset 1 gives column 7. There is no wrapping into
    // another row: beyond the edge there is no slot.
    const int column = end->Column + int(addWay) * (offset + 1);
    if (column < 0 || column >= ColumnCount()) return std::nullopt;
    return SlotIndex(end->Row, column);
}

bool CellController::AddCard(const AddCardItem& item, bool isVisual, float animTime) {
    UpdateSibling();
    // Must come before the insert below, after which the end tile would be the new one, not yet in
    // a slot. Visual adds do not lengthen the group, so several at one end need their own offset.
    // A confirmed add lengthens it, so the next one finds its place with offset 0.
    const auto target = GetSlotIndex(item.groupIndex, item.addWay, isVisual ? item.visualSideIndex : 0);
    // Throws for an unknown group index, so callers look up the area that has the group first.
    TileGroup& group = groups.at(item.groupIndex);
    group.IncreaseAddCard(item.addWay, isVisual);
    if (!isVisual) group.Cards.insert(item.addWay == ADD_WAY::LEFT ? 0 : group.Cards.size(), item.cardActor);
    if (!target) {
        Log::Error("Invalid add card slot for group: " + CardLists::Join(group.Ids()) +
                   " Way: " + EnumName(item.addWay));
        return false;
    }
    Logger::LogInfo("Add: " + QString::number(item.cardId), LOG_TAGS::GAME);
    return Put(target, item.cardActor, animTime, false, isVisual);
}

std::optional<int> CellController::GetIndexInGroup(const ReplaceCardItem& item) const {
    const Tiles ids = groups.at(item.groupIndex).Ids();
    const auto okey = std::ranges::find(ids, item.replacedCardId);
    return okey != ids.end() ? std::optional(int(okey - ids.begin())) : std::nullopt;
}

std::optional<SlotIndex> CellController::SlotOfOkey(const ReplaceCardItem& item) const {
    const std::optional<int> position = GetIndexInGroup(item);
    return position ? IndexOnSlot(groups.at(item.groupIndex).Cards[*position]) : std::nullopt;
}

bool CellController::ReplaceCard(const ReplaceCardItem& item, bool isVisual, float animTime) {
    UpdateSibling();
    TileGroup& group = groups.at(item.groupIndex);
    const std::optional<int> position = GetIndexInGroup(item);
    // Found before the record changes, since afterwards this position would name the incoming tile
    // and no longer the okey's slot.
    const std::optional<SlotIndex> target = SlotOfOkey(item);
    if (position && !isVisual) group.Cards[*position] = item.cardActor;
    if (!target) {
        // Tells apart a group that lacks the replaced tile from a tile that is recorded but stands
        // in no slot.
        const QString fault =
            position ? "Invalid replace card slot-> GroupIndex:" : "Invalid replace card Index-> GroupIndex:";
        Log::Error(QString("%1%2 %3 Cards: %4")
                       .arg(fault)
                       .arg(item.groupIndex)
                       .arg(item.ToString(), CardLists::Join(group.Ids())));
        return false;
    }
    Logger::LogInfo(QString("Replace: %1<->%2").arg(item.cardId).arg(item.replacedCardId), LOG_TAGS::GAME);
    return Put(target, item.cardActor, animTime, false, isVisual);
}

void CellController::ResetAddCardRestricts() {
    for (auto& [index, group] : groups) group.ResetAddRestricts();
}

}  // namespace tessel::okey
