#include "TableFixture.h"
#include "games/batak_pisti/batak/BatakGamePaired.h"
#include "net/ServerZoneCmds.h"
#include "table/layouts/BatakInspectorElements.h"

namespace tessel {
namespace {

class OpenHand : public TableFixture {
protected:
    size_t KeepAlives() const { return server.Received(ServerZoneCmds::EMPTY_REQUEST).size(); }

    /// Paired Batak's own table, in place of the fixture's plain one.
    const TableClass paired = TableClass::Of<batak::BatakGamePaired, BatakInspectorElements>(GAME_TYPES::PAIRED);
};

// While my hand lies open my partner makes all my moves, so my line says that it is alive; once another hand is the
// open one it goes quiet at its next look.
TEST_F(OpenHand, MyOpenHandKeepsTheLineAliveUntilItIsAnothersTurn) {
    Sit(GAME_TYPES::PAIRED, 3);
    StartGame();
    // Long enough that the line counts as idle at the keep-alive's first look.
    Skip(61);
    const size_t before = KeepAlives();

    Push("openhand", {{"playerId", 1}, {"cards", std::vector<int>{}}});
    Skip(10);
    Push("openhand", {{"playerId", 3}, {"cards", std::vector<int>{0, 1}}});
    Skip(40);
    EXPECT_EQ(KeepAlives(), before) << "a keep-alive after my hand was no longer the open one";

    Push("openhand", {{"playerId", 1}, {"cards", std::vector<int>{}}});
    Skip(31);
    EXPECT_EQ(KeepAlives(), before + 1);
}

}  // namespace
}  // namespace tessel
