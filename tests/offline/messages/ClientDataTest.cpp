/*
 * Sends the offline engine's models through ClientData into the object format of the server
 * protocol and reads them back with the view models of the table. This ties the two sides
 * together: a field renamed or reshaped on one of them fails here.
 */
#include "offline/messages/ClientData.h"
#include "offline/rules/CreateBatakGame.h"
#include "platform/system/Random.h"
#include "protocol/batak/BatakSnapshot.h"

namespace tessel::offline {
namespace {

TEST(ClientData, TheTableReadsASnapshotOfTheEngine) {
    Random random(3);
    const auto game = CreateBatakGame(GAME_TYPES::PAIRED, {.finishAtScoreMax = 31, .finishAtScoreMin = -31}, random);
    game->startGame(1);
    while (game->getCardsOnPile().empty()) game->autoPlay();

    const int trumper = game->getTrumper();
    const auto read = ParseAs<batak::SyncGameStateViewModel>(ClientData(game->getGameState(trumper)).toSFSObject());
    // The loop above stops at the first card on the pile. The trumper led it, so 12 of 13 cards
    // remain, while the partner's open hand is still complete.
    EXPECT_EQ(read.ownCards->size(), 12u);
    EXPECT_EQ(read.openedCards->size(), 13u);
    EXPECT_FALSE(read.pairCards);
    EXPECT_EQ(read.trumpSuitId, game->getTrumpSuit());
    // Seats count from 1, positions in the list from 0.
    EXPECT_EQ(read.PlayerStates().at(trumper - 1)->stackCardId, game->getCardsOnPile().front());
}

TEST(ClientData, SwapsAreReadAndWrittenRowByRow) {
    const SFSObject row{{"playerId", 2}, {"cards", Cards{4, 5}}};
    EXPECT_EQ(ReadSwapCardData({{"perpetratorId", 1}, {"perpetratorsCards", SFSArray().Add(row)}}).playerCardMap.at(2),
              (Cards{4, 5}));

    const ClientData data(SwapCardDataModel{1, 2, {4}, {0}});
    // Card 0 is a real card, the ace of clubs, and must not be lost as an empty value.
    EXPECT_EQ(batak::SwapCardsViewModel::SwapCard::From(data.toSFSObject()).takenCards, Cards{0});
    EXPECT_TRUE(data.ToString().startsWith("SwapCardDataModel{perpetratorId=1, victimId=2, takenCards="));
}

}  // namespace
}  // namespace tessel::offline
