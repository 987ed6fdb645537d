/*
 * Deals random hands from a full deck, has the 101 sorter arrange them into runs and sets, and
 * logs each hand beside its result. The steps of a trial share the deck and the hand, so Start
 * resets them before the first trial and RunTrial does so at its end for the next. A search that
 * runs out of time throws, and nothing here catches it, so the remaining trials are dropped.
 */
#include "games/okey/rules/sorting/PerformanceTestClass.h"

#include <algorithm>
#include <array>

#include "games/okey/rules/Tile.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace tessel::okey {
namespace {

constexpr size_t HandSize = 21;
/// By tile colour.
constexpr std::array color_debug_log{"0000FF", "000000", "FFFFFF", "7F7F7F", "7F7F7F"};

QString IdsText(TileSpan tiles) {
    QString text;
    for (const int id : tiles) text += ' ' + QString::number(id);
    return text;
}

QString ColouredText(TileSpan tiles, int okeyId) {
    QString text;
    for (const int id : tiles) {
        const char* color = color_debug_log.at(Tile::GetTileColor(id, okeyId));
        text += QString(" <color=#%1>%2</color>").arg(color).arg(Tile::GetTileNumber(id, okeyId));
        if (Tile::IsFakeOkey(id)) text += 'S';
    }
    return text;
}

}  // namespace

void PerformanceTestClass::Start() {
    ResetDeck();
    const double start = Clock::RealSeconds();
    PerformanceTest();
    Log::Info("Sort Duration: " + QString::number(Clock::RealSeconds() - start));
    Log::Info("Highest Sort Duration: " + QString::number(highestSortDuration));
}

void PerformanceTestClass::FillDeck() {
    // Appends, so the deck must be empty first, or it would hold ids twice.
    for (int id = 0; id < Card::TileCount; ++id) deck.push_back(id);
}

void PerformanceTestClass::ResetDeck() {
    deck.clear();
    FillDeck();
    hand.clear();
}

int PerformanceTestClass::GetTileFromDeck() {
    const int tile = deck.at(random.Int(0, int(deck.size())));
    // Ids are unique in the deck, so erasing by value removes just the drawn tile.
    std::erase(deck, tile);
    return tile;
}

int PerformanceTestClass::GetSpecialTileFromDeck() {
    int tile = GetTileFromDeck();
    while (Tile::IsFakeOkey(tile)) tile = GetTileFromDeck();
    return tile;
}

void PerformanceTestClass::PerformanceTest() {
    for (int trial = 0; trial < TrialCount; ++trial) {
        // The measured time covers dealing and logging as well as the search.
        const double start = Clock::RealSeconds();
        RunTrial();
        highestSortDuration = std::max(highestSortDuration, Clock::RealSeconds() - start);
    }
}

void PerformanceTestClass::RunTrial() {
    // Drawn before the hand, so this copy of the okey cannot be dealt.
    const int okeyId = GetSpecialTileFromDeck();
    while (hand.size() < HandSize) hand.push_back(GetTileFromDeck());

    QString colouredResult;
    QString resultIds;
    // The sorted temporary lives until the end of this statement, which is enough because the node
    // holds its own lists.
    const Node result = okey101AI.getBestNode(Tile::OrderBySuitAscending(hand, okeyId), false, okeyId);
    for (const Tiles& group : result.hand) {
        colouredResult += ColouredText(group, okeyId) + " | ";
        resultIds += IdsText(group) + " | ";
    }

    Log::Info("hand: " + ColouredText(hand, okeyId) + "-> " + colouredResult +
              " specialIdStr: " + ColouredText(Tiles{okeyId}, okeyId) + "   " + IdsText(hand) +
              " special: " + QString::number(okeyId) + " resultIds: " + resultIds);
    ResetDeck();
}

}  // namespace tessel::okey
