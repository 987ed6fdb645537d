/*
 * Checks the rules of Tile: the face of a fake okey, which lists form a run, set or pair, what an
 * okey stands for, and how hands are scored and laid out on a rack. Most tests write tiles in the
 * notation of ParseTiles; where ids are given as numbers, the second copy of a tile is 53 above
 * the first.
 */
#include <gmock/gmock.h>

#include "games/okey/rules/GroupItems.h"
#include "games/okey/rules/TileNotation.h"
#include "games/okey/rules/TilePlacement.h"

namespace tessel::okey {
namespace {

using testing::ElementsAre;

TEST(Tile, FakeOkeyWearsTheFaceOfTheOkey) {
    // The okey 57 is the second copy of id 4, the red 5, so the fake okey 105 shows red and 5, yet
    // does not act as an okey.
    EXPECT_EQ(Tile::GetTileColor(105, 57), 0);
    EXPECT_EQ(Tile::GetTileNumber(105, 4), 5);
    EXPECT_FALSE(Tile::IsOkey(105, 4));
}

TEST(Tile, AnImpossibleOkeyMeansNoOkey) {
    for (const int okeyId : {52, 105, 110, -7}) {
        EXPECT_EQ(Tile::CheckedOkeyId(okeyId), Tile::None);
        EXPECT_FALSE(Tile::IsOkey(okeyId, okeyId));
        EXPECT_FALSE(Tile::IsRunSetGroup(ParseTiles("r2 r3 f"), okeyId, false, false));
    }
}

TEST(Tile, JudgesGroups) {
    struct Row {
        const char* tiles;
        bool isRun101, isRunClassic, isSet, isPair;
    };
    const Row rows[] = {
        {"r11 r12 r13", true, true, false, false},
        {"r12 r13 r1", false, true, false, false},
        {"r12 r13 *", false, true, false, false},
        {"* r1 r2", false, true, false, false},
        {"r3 * r5", true, true, false, false},
        {"r5 r3 r4", false, true, false, false},
        {"r13 r1 r2", false, false, false, false},
        {"r3 b4 r5", false, false, false, false},
        {"k11 k12 f", true, true, false, false},
        {"r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 r1", false, true, false, false},
        {"r5 b5 k5", false, false, true, false},
        {"r5 r5 b5", false, false, false, false},
        {"r5 * b5 o5", false, false, true, false},
        {"r5 * b5 o5 k5", false, false, false, false},
        {"r7 r7", false, false, false, true},
        {"r7 *", false, false, false, true},
        {"r7 b7", false, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tiles);
        const Tiles group = ParseTiles(row.tiles);
        // The two calls differ in the last flag as well as in the variant: with it set, the tiles
        // must be listed in order. That is why "r5 r3 r4" passes in the classic column and fails
        // below once the flag is true.
        EXPECT_EQ(Tile::isRunGroup(group, TestOkey, true, true), row.isRun101);
        EXPECT_EQ(Tile::isRunGroup(group, TestOkey, false, false), row.isRunClassic);
        EXPECT_EQ(Tile::isSetGroup(group, TestOkey), row.isSet);
        EXPECT_EQ(Tile::IsPairSet(group, TestOkey), row.isPair);
    }
    EXPECT_TRUE(Tile::isRunGroup(ParseTiles("r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 r1"), TestOkey, false, true));
    EXPECT_FALSE(Tile::isRunGroup(ParseTiles("r5 r3 r4"), TestOkey, false, true));
}

TEST(Tile, FindsTheNumberAnOkeyStandsFor) {
    struct Row {
        const char* tiles;
        int classic, okey101;
    };
    // Minus one means there is no number to give: the 101 variant has nothing after 13, and 4 5 6
    // holds no okey. A pair of okeys gives 13, the number of the test okey itself.
    for (const Row& row : {Row{"r12 r13 *", 1, -1}, Row{"* * r1", 1, 1}, Row{"r4 * r6", 5, 5}, Row{"* r9", 9, 9},
                           Row{"* *", 13, 13}, Row{"r4 r5 r6", -1, -1}}) {
        SCOPED_TRACE(row.tiles);
        EXPECT_EQ(Tile::FindFakePointOfOkey(ParseTiles(row.tiles), TestOkey, false), row.classic);
        EXPECT_EQ(Tile::FindFakePointOfOkey(ParseTiles(row.tiles), TestOkey, true), row.okey101);
    }
    EXPECT_EQ(Tile::FindOkeyPoint(ParseTiles("* * r6 r7"), TestOkey), ParseTiles("r4").front());
}

TEST(Tile, ScoresAHand) {
    const TileGroups hand{ParseTiles("r5 b5 k5"), ParseTiles("* * o3 o4"), ParseTiles("r7 r7"), ParseTiles("r1 b9")};
    EXPECT_EQ(Tile::GetHandScore(hand, TestOkey), (HandScore{25, 1, 2}));
    EXPECT_EQ(Tile::CalculatePoint(true, hand, TestOkey), 49);
    EXPECT_EQ(Tile::CalculatePoint(false, hand, TestOkey), 11);
}

TEST(Tile, KeepsTheLastValidCombinations) {
    const TileGroups found = Tile::FindAllValidCombinations({ParseTiles("r1 r2 r3 r4")}, 2, TestOkey, true);
    EXPECT_EQ(Describe(found), "r2 r3 r4 | r1 r2 r3 r4");
}

TEST(Tile, BuildsIdsForScripts) {
    // The number counts from 0 and the result is the tile after it: 12, the red 13, wraps to the
    // red 1, with ids 0 and 53.
    EXPECT_THAT(Tile::GetOkeyIds(TileColor::RED, 12), ElementsAre(0, 53));
    EXPECT_THAT(Tile::GetOkeyIds(TileColor::BLACK, 0), ElementsAre(40, 93));
    EXPECT_THAT(Tile::GetTileIds(TileColor::BLUE, {3, 3, 7}), ElementsAre(15, 68, 19));
    EXPECT_EQ(Tile::GetTileId(TileColor::FAKE, false, 1), 105);
}

TEST(Tile, PlacesGroupsInTheFirstRowWithRoom) {
    const auto place = [](std::vector<std::string> groups) {
        std::vector<std::string> rack(2, "........");
        Tile::PlaceGroups(2, 8, groups, [&](char tile, int row, int column) { rack[row][column] = tile; });
        return rack;
    };
    // After aaa and a gap, six more do not fit into 8 columns, so the b group starts the second
    // row, while ccc still finds room in the first. The e gets no place. A group wider than a row
    // runs on into the next.
    EXPECT_THAT(place({"aaa", "bbbbbb", "ccc", "dd", "e"}), ElementsAre("aaa.ccc.", "bbbbbbdd"));
    EXPECT_THAT(place({"aaaaaaaabb"}), ElementsAre("aaaaaaaa", "bb......"));
}

TEST(GroupItems, DescribeThemselvesForLogs) {
    EXPECT_EQ(AddCardItem(2, 17, ADD_WAY::LEFT).ToString().toStdString(), "[Group: 2 Card: 17 Add: LEFT]");
    EXPECT_EQ(ReplaceCardItem(2, 17, 51).ToString().toStdString(), "[Group: 2 Card: 17 RCard: 51]");
}

}  // namespace
}  // namespace tessel::okey
