/*
 * Checks how card grids place, shift, refuse, group and restore tiles. Filled lays a written grid
 * with the table's own cards, a test acts on that grid, and Written turns the result back into the
 * same notation for comparison. Letters stand for card ids counted from 0, which is why some tests
 * compare ids directly. A table has to be joined first, because both the cards and the parent of
 * every grid come from its game.
 */
#include "TableFixture.h"
#include "table/slots/BoardSlotController.h"
#include "table/slots/SlotControllerGroup.h"

namespace tessel {
namespace {

constexpr float pitch = 50;

/// Grids are written as rows of letters, with dots for empty cells and a bar between the rows.
class Slots : public TableFixture {
protected:
    void SetUp() override { Sit(GAME_TYPES::OKEY_CLASSIC, 3, {{"isPlaying", true}}); }

    template <class Grid = SlotController>
    Grid* NewGrid(QVector2D start = {}) {
        auto* grid = new Grid;
        // The Qt parent owns the grid and deletes it along with itself, so no test deletes one.
        grid->setParent(Game().CardsDefaultParent());
        grid->SetParent(Game().CardsDefaultParent());
        grid->SetPosition({});
        grid->useRealSlots = false;
        grid->offset = {pitch, -70};
        grid->startTransform = new QQuickItem(grid);
        Scene::SetPosition(grid->startTransform, start);
        return grid;
    }

    // The letter a is card 0 and x is card 23.
    CardActor* Tile(QChar letter) { return Game().GetCard(letter.unicode() - 'a'); }

    // The first row sets the column count, so every row must be at least as long.
    SlotController* Filled(const QString& cells, QVector2D start = {}) {
        SlotController* grid = NewGrid(start);
        const QStringList rows = cells.split('|');
        grid->SetSlots(int(rows.size()), int(rows.first().size()), 1);
        for (const Slot& slot : grid->ActiveSlots()) {
            const QChar letter = rows[slot.Index.Row][slot.Index.Column];
            if (letter != '.') grid->Put(slot.Index, Tile(letter), 0, true, false);
        }
        return grid;
    }

    // Relies on ActiveSlots running row by row from the left: the bar is added on reaching column
    // 0 of any row but the first.
    static QString Written(const SlotController& grid) {
        QString cells;
        for (const Slot& slot : grid.ActiveSlots()) {
            if (slot.Index.Row > 0 && slot.Index.Column == 0) cells += '|';
            cells += slot.IsEmpty() ? QChar('.') : QChar('a' + slot.Card->Id());
        }
        return cells;
    }

    CardActors Held(const QString& letters, QVector2D at) {
        CardActors cards;
        for (const QChar letter : letters) {
            cards.append(Tile(letter));
            // Ended first, so that a movement still under way cannot override the position set
            // next.
            cards.last()->KillSequence();
            cards.last()->SetPosition(at);
        }
        return cards;
    }
};

TEST_F(Slots, DroppedTilesFindTheirCells) {
    struct Drop {
        const char* before;
        const char* tiles;
        int column;
        bool isShiftable;
        const char* after;
    };
    // In order: b and c shift right into the gap; a, b and c shift left because the gap is on that
    // side; a full row sends the tile to the same column of the next row; without shifting, the
    // tile takes the next free cell; and three tiles dropped at column 4 are moved back to start
    // at column 2, so that they end inside the row.
    for (const Drop& drop : {
             Drop{"abc.d|.....", "x", 1, true, "axbcd|....."},
             Drop{".abcd|.....", "x", 3, true, "abcxd|....."},
             Drop{"abcde|.....", "x", 2, true, "abcde|.x..."},
             Drop{"abc..|.....", "x", 2, false, "abcx.|....."},
             Drop{"a....|bcdef", "xyz", 4, false, "a.xyz|bcdef"},
         }) {
        SlotController* grid = Filled(drop.before);
        const CardActors held = Held(drop.tiles, {drop.column * pitch + 4, 0});
        EXPECT_TRUE(grid->Put(held, true, drop.isShiftable));
        EXPECT_EQ(Written(*grid), drop.after);
        // The slots hold their new cards at once, but the cards take time to travel, so positions
        // are compared only after this.
        Advance(0.6);
        for (const Slot& slot : grid->ActiveSlots()) {
            if (slot.IsEmpty()) continue;
            EXPECT_LT(slot.Card->Position().distanceToPoint(slot.Placement().Position()), 0.01f);
        }
    }
}

TEST_F(Slots, TilesWithoutRoomAreRefusedUnlessForced) {
    SlotController* grid = Filled("a.b.c|d.e..");
    // Five cells are free but no more than two lie side by side, so three tiles find no run.
    // Forcing puts them in anyway, and the count goes from 5 to 8.
    const CardActors held = Held("xyz", {});
    EXPECT_FALSE(grid->Put(held, false, false));
    EXPECT_EQ(Written(*grid), "a.b.c|d.e..");
    EXPECT_TRUE(grid->Put(held, true, false));
    EXPECT_EQ(grid->CardActors().size(), 8);
    EXPECT_THROW(SlotIndex(-1, 0), Error);
}

TEST_F(Slots, GroupsEndAtGapsAndAtTheEndOfARow) {
    const SlotController* grid = Filled("ab.cd|efg..");
    EXPECT_EQ(grid->CardIdsBySlotGroup(), (SlotController::CardGroups{{0, 1}, {2, 3}, {4, 5, 6}}));
    // The argument is a card to leave out: without card 5 the run 4, 5, 6 falls apart into 4 and
    // 6.
    EXPECT_EQ(grid->CardIdsBySlotGroup(5), (SlotController::CardGroups{{0, 1}, {2, 3}, {4}, {6}}));
    EXPECT_EQ(grid->FindGroupByCard(3), (std::vector{2, 3}));
}

TEST_F(Slots, AGroupFindsRoomWhereItJoinsNoOther) {
    const SlotController* grid = Filled("ab.c..|d.....");
    const std::vector<SlotController::Group> groups = grid->LaidGroups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[1].start, SlotIndex(0, 3));
    EXPECT_EQ(groups[2].cards, CardActors{Tile('d')});

    // In row 0 a single tile must take column 5, since column 4 touches c. Two tiles would need
    // columns 4 and 5, so they go to row 1. Five tiles fit nowhere, because columns 1 to 5 of row
    // 1 touch d.
    struct Case {
        int length;
        int row;
        std::optional<SlotIndex> room;
    };
    // Nearest the row's end; a neighbour must not touch it; else in the next rows, wrapping.
    for (const auto& [length, row, room] :
         {Case{1, 0, SlotIndex(0, 5)}, Case{2, 0, SlotIndex(1, 4)}, Case{4, 0, SlotIndex(1, 2)},
          Case{2, 1, SlotIndex(1, 4)}, Case{5, 1, std::nullopt}}) {
        EXPECT_EQ(grid->FindRoomApart(length, row), room) << length << " in row " << row;
    }
}

TEST_F(Slots, AGroupOfGridsGivesADropToTheNearest) {
    SlotControllerGroup group;
    SlotController* left = NewGrid({-300, 0});
    SlotController* right = NewGrid({100, 0});
    group.SetSlotControllers({left, right});
    group.SetSlots({{1, 2, 1}, {1, 1, 1}});

    EXPECT_TRUE(group.Put(Held("x", {90, 0}), true, false));
    // The right grid's only cell is taken by now, so y goes to the left grid, into the cell nearer
    // the drop. That leaves one free cell in all, too few for the two tiles below even when
    // forced.
    EXPECT_TRUE(group.Put(Held("y", {90, 0}), true, false));
    EXPECT_EQ(Written(*left) + " " + Written(*right), ".y x");
    EXPECT_FALSE(group.Put(Held("ab", {90, 0}), true, false));
}

TEST_F(Slots, TheRackFitsTheScreenAndUndoesASort) {
    auto* rack = NewGrid<BoardSlotController>({-375, 0});
    auto* board = new QQuickItem(rack);
    rack->setProperty("boardRect", QVariant::fromValue(board));
    rack->setProperty("slotStartOffset", QPointF(110, 0));

    for (const auto& [screen, columns] : {std::pair{QSize(960, 640), 16}, {QSize(1280, 720), 18}}) {
        Resize(screen);
        // One column is asked for, but the rack sets its own count from the screen, so the resize
        // has to come first. The board is one pitch wider than the cells: 16 columns give 850.
        rack->SetSlots(2, 1, 1);
        EXPECT_EQ(rack->ColumnCount(), columns);
        EXPECT_NEAR(rack->GetSlotPos({0, 0}).x(), -rack->GetSlotPos({0, columns - 1}).x(), 1);
        EXPECT_EQ(board->width(), pitch * (columns + 1));
    }

    rack->Put(SlotIndex(0, 0), Tile('a'), 0, true, false);
    rack->Put(SlotIndex(1, 3), Tile('b'), 0, true, false);
    rack->SaveCurrentSlotState();
    const QString arranged = Written(*rack);
    rack->Put(SlotIndex(0, 1), Tile('a'), 0, true, false);
    rack->Put(SlotIndex(0, 0), Tile('b'), 0, true, false);
    rack->ReloadLastState();
    EXPECT_EQ(Written(*rack), arranged);

    EXPECT_EQ(rack->GetFakeOkeyFromBoard(), nullptr);
    rack->PutFirstEmptyCell(Game().GetCard(105));
    EXPECT_EQ(rack->GetFakeOkeyFromBoard(), Game().GetCard(105));
}

}  // namespace
}  // namespace tessel
