/*
 * Checks two ways of arranging a rack, the sorters that search for a best node and the tree-based
 * OkeyTileSorting, along with the run checks, the merging of groups and the DecisionTree. Most
 * tests write racks and expected hands as text, which ParseTiles and Describe turn into tile ids
 * and back. A sorted result ends with the leftover tiles as its last group. The random test has no
 * fixed answers; it checks that no tile is lost and that the laid groups are valid.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "games/okey/rules/TileNotation.h"
#include "games/okey/rules/TileUtils.h"
#include "games/okey/rules/sorting/OkeyClassicSort.h"
#include "games/okey/rules/sorting/PerformanceTestClass.h"
#include "games/okey/rules/tree_sorting/DecisionTree.h"
#include "games/okey/rules/tree_sorting/OkeyTileSorting.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace tessel::okey {
namespace {

/// Time stands still, so that a busy machine cannot cut a search short.
class Sorting : public testing::Test {
protected:
    Sorting() { Clock::UseVirtualTime(0); }
    ~Sorting() override { Clock::UseMachineTime(); }

    static std::string Sorted(const BaseOfSorting& sorter, const char* rack, bool goingPair = false) {
        return Describe(sorter.getBestNode(ParseTiles(rack), goingPair, TestOkey).hand);
    }

    const Okey101Sort sort101;
    const OkeyClassicSort sortClassic;
};

TEST(TileUtils, JudgesRunsInListOrder) {
    struct Row {
        const char* tiles;
        bool isClassicRun, is101Run;
    };
    // An okey counts by its place in the list. In "r12 * r1" it is the 13, in "r11 r12 r13 *" the
    // 1 after 13, which just the classic rules allow, and in "* r1 r2" it would have to come
    // before 1, so neither variant takes it.
    for (const Row& row : {Row{"r1 r2 r3", true, true}, Row{"* r1 r2", false, false}, Row{"r11 r12 r13 *", true, false},
                           Row{"r12 r13 r1", true, false}, Row{"r12 b7 r1", false, false},
                           Row{"r13 r1 r2", false, false}, Row{"* * r5", false, false}, Row{"r12 * r1", true, false}}) {
        EXPECT_EQ(TileUtils::isSerial(ParseTiles(row.tiles), TestOkey, true), row.isClassicRun) << row.tiles;
        EXPECT_EQ(TileUtils::isSerial(ParseTiles(row.tiles), TestOkey, false), row.is101Run) << row.tiles;
    }
    EXPECT_TRUE(TileUtils::isSerialOkeyClassic(ParseTiles("r13 r1 r12"), TestOkey));
    EXPECT_FALSE(TileUtils::isSerialOkeyClassic(ParseTiles("r1 r2 r13"), TestOkey));
}

TEST(TileUtils, JoinsRunsInThePlaceOfTheLowerOne) {
    // The okey in "* r7 r8" stands for 6, so that group continues 3 4 5 and moves from the front
    // to the place of the lower run. The orange 12 13 1 is not joined to 2 3 4, since a run ends
    // at the 1 after 13.
    TileGroups groups{ParseTiles("* r7 r8"), ParseTiles("b1 b2 b3"), ParseTiles("r3 r4 r5"), ParseTiles("o2 o3 o4"),
                      ParseTiles("o12 o13 o1")};
    TileUtils::mergeGroups(groups, TestOkey, false);
    EXPECT_EQ(Describe(groups), "b1 b2 b3 | r3 r4 r5 * r7 r8 | o2 o3 o4 | o12 o13 o1");
}

TEST_F(Sorting, FindsRunsAndSets) {
    struct Row {
        const char *rack, *classic, *okey101;
    };
    const Row rows[] = {
        {"", "", ""},
        {"* b9 r5 r1", "r1 r5 b9 *", "r1 r5 b9 *"},
        {"r11 r12 r13 r1 b5 o7", "r11 r12 r13 r1 | b5 o7", "r11 r12 r13 | r1 b5 o7"},
        {"r3 r4 r5 r6 r7 r8 b1 o9", "r3 r4 r5 r6 r7 r8 | b1 o9", "r3 r4 r5 r6 r7 r8 | b1 o9"},
        // One leftover finishes the hand, so the run is left short.
        {"r3 r4 r5 r6", "r3 r4 r5 | r6", "r3 r4 r5 | r6"},
        {"r5 b5 o5 k5 r9 b1", "r5 b5 o5 k5 | r9 b1", "r5 b5 o5 k5 | r9 b1"},
        // A start other than the first is seen only when it can grow.
        {"r1 r2 * b12 b13", "r1 r2 * | b12 b13", "r1 r2 * | b12 b13"},
        // Of two missing colours, the last one fills the set.
        {"r5 o5 * b5 k5", "r5 o5 * k5 | b5", "r5 o5 * k5 | b5"},
        // A run is measured from its first plain tile, so it grows in front of the okey that leads it.
        {"* r6 r7 r4 b1 o9", "r4 * r6 r7 | b1 o9", "r4 * r6 r7 | b1 o9"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Sorted(sortClassic, row.rack), row.classic);
        EXPECT_EQ(Sorted(sort101, row.rack), row.okey101);
    }
}

TEST_F(Sorting, ComparesByTheVariantsTaste) {
    const Node longRun({ParseTiles("r1 r2 r3 r4")}, {20, 21});
    const Node highSet({ParseTiles("r12 * o12")}, {20, 21, 22});
    const Node lowRun({ParseTiles("r1 r2 r3")}, {20, 21, 22});
    // Three times 12, with the okey counted as 12, makes 36. The 101 sorter takes this set over 1
    // + 2 + 3 + 4 = 10, although it leaves three tiles over instead of two. The classic sorter
    // picks the hand with two left over, and with three on each side it returns the run, despite 6
    // points against 36.
    EXPECT_EQ(sort101.calculateSerialHandPoint(highSet.hand, TestOkey), 36);
    EXPECT_EQ(&sort101.evaluateHand(longRun, highSet, TestOkey, false), &highSet);
    EXPECT_EQ(&sortClassic.evaluateHand(highSet, longRun, TestOkey, false), &longRun);
    EXPECT_EQ(&sortClassic.evaluateHand(highSet, lowRun, TestOkey, false), &lowRun);
    EXPECT_EQ(sort101.calculatePairHandScore({ParseTiles("r1 r1"), ParseTiles("r2 *"), ParseTiles("r3 b3")}, TestOkey),
              2);
}

TEST_F(Sorting, FindsPairs) {
    struct Row {
        const char *rack, *bySearch, *byTree;
    };
    // The trailing bar in "* * |" is an empty group of leftovers, which the result keeps even when
    // each tile has found its pair.
    for (const Row& row :
         {Row{"r1 b9 f r1 f o2", "r1 r1 | f f | b9 o2", "r1 r1 | f f | b9 o2"}, Row{"* r3 *", "* r3 | *", "r3 * | *"},
          Row{"r3 b9 *", "* r3 | b9", "b9 * | r3"}, Row{"* r3 r3 *", "r3 r3 | * * |", "r3 r3 | * * |"}}) {
        EXPECT_EQ(Sorted(sort101, row.rack, true), row.bySearch);
        EXPECT_EQ(Describe(OkeyTileSorting::SortPair(ParseTiles(row.rack), TestOkey)), row.byTree);
    }
}

TEST_F(Sorting, GivesUpAfterItsTimeLimit) {
    struct SlowSort : Okey101Sort {
        // Each call moves the halted clock on by 0.251 s, so the search runs out of time without
        // the test having to wait.
        int getTotalDepth() const override {
            Clock::Advance(0.251);
            return 6;
        }
    };
    EXPECT_THAT([] { Sorted(SlowSort(), "r1 r2 r3"); }, testing::ThrowsMessage<Error>("Okey Sorting Timeout."));
}

TEST_F(Sorting, ByTreePutsRunsFirstAndSpendsTheOkeys) {
    const auto sorted = [](const char* rack, bool is101Okey) {
        return Describe(OkeyTileSorting::SortTileGroup(ParseTiles(rack), TestOkey, is101Okey));
    };
    EXPECT_EQ(sorted("b9 r5 o1", true), "b9 r5 o1");
    EXPECT_EQ(sorted("r9 b9 o9 r3 r4 r5 r6 r7 r8 k1", true), "r3 r4 r5 r6 r7 r8 | r9 b9 o9 | k1");
    // Nothing follows 13 in the 101 variant, so the okey goes in front of the run as the 10.
    EXPECT_EQ(sorted("r11 r12 r13 * b2", true), "* r11 r12 r13 | b2");
    EXPECT_EQ(sorted("r12 r13 r1 b2", false), "r12 r13 r1 | b2");
    EXPECT_EQ(sorted("r5 r6 b9 b10 * *", true), "b9 b10 * | r5 r6 * |");
}

TEST(DecisionTree, SkipsCombinationsOfEarlierRoots) {
    const TileGroups windows{{1, 2, 3}, {2, 3, 4}, {7, 8, 9}};
    DecisionTree tree;
    // The window 2 3 4 shares tiles with the root 1 2 3, so only 7 8 9 joins it. The second call
    // uses the same tree object, and its result leaves out 1 2 3 with 7 8 9, which the first call
    // already gave.
    EXPECT_THAT(DecisionTree::TraverseTree(tree.CreateTree(windows[0], windows).Root()),
                testing::ElementsAre(TileGroups{windows[0]}, TileGroups{windows[2], windows[0]}));
    EXPECT_THAT(DecisionTree::TraverseTree(tree.CreateTree(windows[2], windows).Root()),
                testing::ElementsAre(TileGroups{windows[2]}, TileGroups{windows[1], windows[2]}));
}

// Needs at least one group in the result, because the last one is taken as the leftovers and is
// exempt from isValid. Comparing as a permutation catches a tile that is lost, doubled or made up,
// whatever the order.
template <class Test>
void ExpectSound(const TileGroups& result, const Tiles& rack, int okeyId, Test isValid) {
    Tiles laid;
    for (const Tiles& group : result) laid.insert(laid.end(), group.begin(), group.end());
    EXPECT_TRUE(std::ranges::is_permutation(laid, rack)) << Describe(result, okeyId);
    EXPECT_TRUE(std::all_of(result.begin(), result.end() - 1, isValid)) << Describe(result, okeyId);
}

TEST_F(Sorting, KeepsEveryTileAndMakesOnlyValidGroups) {
    Random random(5);
    for (int trial = 0; trial < 1500 && !HasFailure(); ++trial) {
        Tiles rack(Card::TileCount);
        std::iota(rack.begin(), rack.end(), 0);
        const int okeyId = random.Int(0, Card::FakeOkey);
        random.Shuffle(rack);
        // Moves the okeys to the front on every third trial, so that cutting the rack keeps them;
        // the second shuffle then scatters them. As the sizes alternate, trial 0 has 22 tiles and
        // trial 3 has 15, so both sizes meet the okeys.
        if (trial % 3 == 0) std::ranges::partition(rack, [=](int id) { return Tile::IsOkey(id, okeyId); });
        rack.resize(trial % 2 == 0 ? 22 : 15);
        random.Shuffle(rack);
        SCOPED_TRACE(Describe({rack}, okeyId) + ", okey " + std::to_string(okeyId));

        const auto isPair = [=](const Tiles& group) { return Tile::IsPairSet(group, okeyId); };
        const auto isClassic = [=](const Tiles& group) { return Tile::IsRunSetGroup(group, okeyId, false, true); };
        const auto is101 = [=](const Tiles& group) { return Tile::IsRunSetGroup(group, okeyId, true, true); };
        ExpectSound(sortClassic.getBestNode(rack, false, okeyId).hand, rack, okeyId, isClassic);
        ExpectSound(sort101.getBestNode(rack, false, okeyId).hand, rack, okeyId, is101);
        ExpectSound(sort101.getBestNode(rack, true, okeyId).hand, rack, okeyId, isPair);
        ExpectSound(OkeyTileSorting::SortTileGroup(rack, okeyId, false), rack, okeyId, isClassic);
        ExpectSound(OkeyTileSorting::SortTileGroup(rack, okeyId, true), rack, okeyId, is101);
        ExpectSound(OkeyTileSorting::SortPair(rack, okeyId), rack, okeyId, isPair);
    }
}

TEST_F(Sorting, HarnessLogsEveryTrial) {
    struct Recorder : QObject {
        void OnLine(const LogLine& line) { lines << line.text; }
        QStringList lines;
    } recorder;
    Log::OnLine().AddListener(&recorder, &Recorder::OnLine);
    Log::SetPrintLevel(LogLevel::Warning);

    Random random(2);
    PerformanceTestClass(random).Start();
    // Asserted rather than expected, since the checks below take the first and the last line,
    // which an empty list does not have.
    ASSERT_EQ(recorder.lines.size(), PerformanceTestClass::TrialCount + 2);
    // The hand, the same tiles arranged, and the okey.
    EXPECT_EQ(recorder.lines.front().count("<color=#"), 21 + 21 + 1);
    EXPECT_TRUE(recorder.lines.back().startsWith("Highest Sort Duration: "));
}

}  // namespace
}  // namespace tessel::okey
