/*
 * Plays Okey to the first complete rack of 14, with the fifteenth tile laid aside. OkeyBase runs
 * the turns, and this adds the finishing rule, the winner's points and a fresh stack from the
 * discards when the tiles run out. Automatic play arranges the rack after drawing and either
 * finishes with it or makes a discard.
 */
#include "devserver/games/OkeyBase.h"
#include "games/okey/rules/sorting/OkeyClassicSort.h"
#include "platform/system/Random.h"

namespace tessel::devserver {
namespace {

namespace Tile = okey::Tile;

constexpr int rackSize = 14;
constexpr int winPoints = 2;
constexpr double thinkingSeconds = 0.8;

/// Classic Okey. Only the winner scores, and double for finishing with the okey or after going for pairs.
class OkeyClassic : public OkeyBase {
public:
    explicit OkeyClassic(Table& table) : OkeyBase(table, rackSize) {}

    void PlayForSeat() override {
        if (!hasDrawn) {
            WantsLeftDiscard() ? TakeFromLeft() : Draw();
            table.Pause(thinkingSeconds);
        }
        const Arrangement rack = Best(Mover().hand);
        // One leftover among 15 tiles means that the other 14 form groups, and the leftover is the
        // tile laid aside.
        if (rack.leftovers.size() == 1) return Finish(mover, rack.groups, rack.leftovers.front());
        Discard(LeastUseful(rack));
    }

private:
    Arrangement Best(const Tiles& hand) const { return Arrange(okey::OkeyClassicSort(), hand, Mover().isGoingPair); }

    bool WantsLeftDiscard() const {
        const Tiles& pile = players.at(LeftSeat()).discards;
        if (pile.empty()) return false;
        Tiles grown = Mover().hand;
        grown.push_back(pile.back());
        // The pile's tile must lower the leftovers although the hand grows by one: with 4 left
        // over, completing a run with two of them leaves 2.
        return Best(grown).leftovers.size() < Best(Mover().hand).leftovers.size();
    }

    bool IsFinish(const TileGroups& groups, int) const override {
        const auto isPair = [this](const Tiles& group) { return Tile::IsPairSet(group, okeyId); };
        const auto isRunOrSet = [this](const Tiles& group) { return Tile::IsRunSetGroup(group, okeyId, false, false); };
        // A full rack of pairs wins without a declaration, but after one nothing else does.
        return std::ranges::all_of(groups, isPair) || (!Mover().isGoingPair && std::ranges::all_of(groups, isRunOrSet));
    }

    int Score(int seat, int winner, int lastTile) const override {
        if (seat != winner) return 0;
        return IsOkey(lastTile) || players.at(seat).isGoingPair ? 2 * winPoints : winPoints;
    }

    void OnStackEmpty() override {
        // This includes the tile just discarded, so the stack has something to draw again, and
        // with the piles cleared the next seat can draw only there.
        for (auto& [seat, player] : players) {
            stack.insert(stack.end(), player.discards.begin(), player.discards.end());
            player.discards.clear();
        }
        table.Dice().Shuffle(stack);
        table.Pause(thinkingSeconds);
        table.Broadcast("stackjoinedtodeck", {{"deckSize", int(stack.size())}});
        Offer();
    }
};

const RegisterGame<OkeyClassic> registration("okey",
                                             {"playcard", "takecardfromdeck", "takecardfromplayer", "tryfinishgame",
                                              "gopair"},
                                             {{.type = GAME_TYPES::OKEY_CLASSIC, .showsRoundResult = true}});

}  // namespace
}  // namespace tessel::devserver
