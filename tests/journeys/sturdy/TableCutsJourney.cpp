/*
 * Cuts a BIDDING game and an OKEY_101 game over and over through the Sweep inherited from
 * TableCuts. A fixture for each game tells the sweep how to wait for and make a move, what the
 * player holds, and how the seats shown compare with the devserver's table. The test parameter
 * gives each instance its own share of the sweep, so the instances can run apart.
 */
#include "games/okey/table/OkeyGame.h"
#include "journeys/sturdy/TableCuts.h"
#include "support/CardPlayer.h"
#include "support/TilePlayer.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"

namespace tessel {
namespace {

/// Each of the four shards of a sweep takes about half a minute.
constexpr int shardCount = 4;

class BatakCuts : public TableCuts, public testing::WithParamInterface<int> {
protected:
    BatakCuts() : TableCuts(GAME_TYPES::BIDDING) { shards = {GetParam(), shardCount}; }

    bool HasMove() const override { return me.HasMove(); }
    void WaitForMove() override { me.WaitForMove(); }
    void MakeAnyMove() override { me.MakeAnyMove(); }
    std::vector<int> Hand() const override { return me.Hand(); }
    void ExpectSeatsAsHeld(const devserver::Table& table) const override {
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(me.Seat(seat)->WinTurnCount(), table.SeatStateOf(seat).Get<int>("wonTurn")) << "seat " << seat;
        }
    }
    // Five cards in the first seat's hand still count as long; four do not.
    bool HasLongToGo(const devserver::Table& table) const override {
        return table.GameStateFor(1).Get<std::vector<int>>("ownCards").size() >= 5;
    }

    CardPlayer me{*this};
};

TEST_P(BatakCuts, EveryCutInARoundComesBackToTheTableOrTheLobby) {
    Sweep();
}

// Range leaves out its end, so the parameters are 0, 1, 2 and 3, one for each shard.
INSTANTIATE_TEST_SUITE_P(Shard, BatakCuts, testing::Range(0, shardCount));

class Okey101Cuts : public TableCuts, public testing::WithParamInterface<int> {
protected:
    Okey101Cuts() : TableCuts(GAME_TYPES::OKEY_101) { shards = {GetParam(), shardCount}; }

    bool HasMove() const override { return me.HasMove(); }
    void WaitForMove() override { me.WaitForMove(); }
    /// Draws and throws the tile away, or throws the last one when the tile is drawn already.
    void MakeAnyMove() override {
        // The wait comes first, because whether a draw is allowed picks the tile and has to be
        // read once a move is due.
        me.WaitForMove();
        me.Discard(me.Game().IsMoveAllowed(OkeyGameMoves::TAKE_CARD_FROM_DECK) ? me.Draw() : me.Hand().back());
    }
    std::vector<int> Hand() const override { return me.Hand(); }
    // Whole stacks are compared, so the order of the thrown tiles matters as well as their number.
    void ExpectSeatsAsHeld(const devserver::Table& table) const override {
        for (int seat = 1; seat <= 4; ++seat) {
            EXPECT_EQ(me.Discards(seat), table.SeatStateOf(seat).Get<std::vector<int>>("stack")) << "seat " << seat;
        }
    }
    bool HasLongToGo(const devserver::Table& table) const override {
        return table.GameStateFor(1).Get<int>("deckSize") >= 8;
    }

    TilePlayer me{*this};
};

TEST_P(Okey101Cuts, EveryCutInAHandComesBackToTheTableOrTheLobby) {
    Sweep();
}

INSTANTIATE_TEST_SUITE_P(Shard, Okey101Cuts, testing::Range(0, shardCount));

}  // namespace
}  // namespace tessel
