/*
 * Plays a round of Okey in which tiles are laid open on a shared board before the rack runs out.
 * OnMove handles the moves that keep the turn with the mover and offers it again, and hands the
 * rest to OkeyBase. Board lasts for the round, while TurnState is wiped when a tile is discarded
 * or given back. Automatic play goes through the same Open, Add and Discard as a player's
 * messages, so one set of checks serves both.
 */
#include "devserver/games/OkeyBase.h"
#include "games/okey/rules/sorting/Okey101Sort.h"
#include "platform/system/Error.h"

namespace tessel::devserver {
namespace {

namespace Tile = okey::Tile;

constexpr int rackSize = 21;
constexpr int firstRunMinimum = 101;
constexpr int firstPairMinimum = 5;
constexpr int penaltyPoints = 101;
constexpr int botAddsPerTurn = 2;
constexpr int left = -1;
constexpr int right = 1;
constexpr double thinkingSeconds = 0.8;
constexpr double bannerSeconds = 3;

/// Okey 101, where each opening raises the minimum. A rack costs its numbers, 202 if never opened, and double with
/// pairs.
class Okey101 : public OkeyBase {
public:
    explicit Okey101(Table& table) : OkeyBase(table, rackSize) {}

    // Built from a fresh Board because these keys go out before StartRound, when `board` still
    // holds the round before.
    SFSObject RoundKeys() const override { return WithMinimums({}, Board()); }

    void StartRound(int starter) override {
        // Cleared before the base deals, since its StartRound already offers the first turn and
        // Moves reads both `board` and `turn`.
        board = {};
        turn = {};
        penalties.clear();
        OkeyBase::StartRound(starter);
    }

    void OnMove(const QString& cmd, const SFSObject& params) override {
        const SFSObject moves = Moves();
        if (cmd == "openhandokey" && moves.Get<bool>("canOpenHand")) {
            Open(ReadGroups(params));
        } else if (cmd == "addcard" && moves.Get<bool>("canAddCard") && !turn.takenTile) {
            Add(params.Require<SFSArray>("addCardItems"), params.Require<SFSArray>("replaceCardItems"));
        } else if (cmd == "collectopenedcards" && moves.Get<bool>("canCollectCards")) {
            Collect();
        } else if (cmd == "givebackcard" && moves.Get<bool>("canGiveBackCard")) {
            GiveBack();
        } else {
            // The base offers the next turn or ends the round itself, so the Offer below must be
            // skipped.
            return OkeyBase::OnMove(cmd, params);
        }
        Offer();
    }

    void PlayForSeat() override {
        // May be called halfway through a turn. A tile from the left that is still unused blocks
        // Discard, so it goes back first, which clears hasDrawn and leads to a draw from the
        // stack.
        if (turn.takenTile) GiveBack();
        if (!hasDrawn) Draw();
        table.Pause(thinkingSeconds);
        for (const bool asPairs : {false, true}) OpenIfPossible(asPairs);
        if (HasOpened(mover)) AddWhatFits();
        Discard(LeastUseful(Arrange(okey::Okey101Sort(), Mover().hand, Mover().isGoingPair)), 0);
    }

    SFSObject Snapshot(int viewer) const override {
        SFSArray opened;
        for (const auto& [index, group] : board.groups) {
            opened.Add(SFSObject{{"groupIndex", index},
                                 {"group", SFSObject{{"cards", group.tiles}, {"playerId", group.seat}}}});
        }
        return WithMinimums(OkeyBase::Snapshot(viewer).Put("openedCards", opened), board);
    }

    SFSObject SeatSnapshot(int seat) const override {
        return OkeyBase::SeatSnapshot(seat).Put("openHandScore", HasOpened(seat) ? board.openings.at(seat) : 0);
    }

private:
    struct Group {
        Tiles tiles;
        int seat = 0;
    };

    /// What lies open.
    struct Board {
        std::map<int, Group> groups;
        /// The points, or pairs, of each seat's first opening.
        std::map<int, int> openings;
        int runMinimum = firstRunMinimum;
        int pairMinimum = firstPairMinimum;
    };

    /// How things stood before this turn's first opening.
    struct Undo {
        Board board;
        Player player;
        std::optional<int> takenTile;
    };

    struct TurnState {
        /// From the left, and not yet used.
        std::optional<int> takenTile;
        bool hasGivenBack = false;
        bool hasAdded = false;
        std::optional<Undo> undo;
    };

    static SFSObject WithMinimums(SFSObject keys, const Board& of) {
        return keys.Put("minOpenHandSerialScore", of.runMinimum).Put("minOpenHandTwinScore", of.pairMinimum);
    }

    bool HasOpened(int seat) const { return board.openings.contains(seat); }
    bool IsPair(const Tiles& group) const { return Tile::IsPairSet(group, okeyId); }
    bool IsRunOrSet(const Tiles& group) const { return Tile::IsRunSetGroup(group, okeyId, true, true); }

    // The base calls this from its own OnMove and Offer, so the keys overridden here also decide
    // what it accepts.
    SFSObject Moves() const override {
        SFSObject moves = OkeyBase::Moves()
                              .Put("canOpenHand", hasDrawn)
                              .Put("canAddCard", hasDrawn && HasOpened(mover))
                              .Put("canCollectCards", turn.undo && !turn.hasAdded)
                              .Put("canGiveBackCard", turn.takenTile.has_value());
        if (turn.takenTile) moves.Put("lastTookCardFromPlayer", *turn.takenTile);
        if (turn.hasGivenBack) moves.Put("canTakeCardFromPlayer", false);
        return moves;
    }

    // Taking and discarding

    void TakeFromLeft() override {
        OkeyBase::TakeFromLeft();
        turn.takenTile = Mover().hand.back();
    }

    void GiveBack() {
        const int tile = *turn.takenTile;
        Mover().hand = Without(Mover().hand, {tile});
        players.at(LeftSeat()).discards.push_back(tile);
        turn = {.hasGivenBack = true};
        hasDrawn = false;
        table.Broadcast("givebackcard", {{"currentPlayerId", mover}, {"cardId", tile}});
    }

    void Discard(int tile, int) override {
        if (turn.takenTile) throw Error("The taken tile must be opened or given back");
        // Without throws for a tile that is not held, before anything has changed.
        const bool isLast = Without(Mover().hand, {tile}).empty();
        const int penalty = IsOkey(tile) && !isLast ? penaltyPoints : 0;
        penalties[mover] += penalty;
        // Penalty and turn are settled before the base runs, as it may score the round or offer
        // the next seat its moves.
        turn = {};
        OkeyBase::Discard(tile, penalty);
    }

    // Opening

    int Worth(const TileGroups& groups) const {
        return IsPair(groups.front()) ? int(groups.size()) : Tile::Calculate101OkeyPoints(groups, okeyId);
    }

    bool CanOpen(const TileGroups& groups) const {
        // Signed sizes, so groups naming more tiles than the hand holds give a negative number and
        // not a huge one. At least one tile must remain for the discard.
        const auto tilesLeft = std::ssize(Mover().hand) - std::ssize(Flatten(groups));
        if (groups.empty() || tilesLeft < 1) return false;
        if (std::ranges::all_of(groups, std::bind_front(&Okey101::IsPair, this))) {
            // After his own opening, a mover may lay further pairs if a pair lies open anywhere,
            // whoever opened it.
            const auto isOpenPair = [this](const auto& entry) { return IsPair(entry.second.tiles); };
            return HasOpened(mover) ? std::ranges::any_of(board.groups, isOpenPair)
                                    : Worth(groups) >= board.pairMinimum;
        }
        if (Mover().isGoingPair || !std::ranges::all_of(groups, std::bind_front(&Okey101::IsRunOrSet, this)))
            return false;
        // The minimum is waived when all but the discard goes down, so 21 of 22 tiles may open
        // with 90 points.
        return HasOpened(mover) || tilesLeft == 1 || Worth(groups) >= board.runMinimum;
    }

    void Open(const TileGroups& groups) {
        const Tiles tiles = Flatten(groups);
        // Throws if a group names a tile that is not held, or one tile twice.
        const Tiles rest = Without(Mover().hand, tiles);
        const auto isTaken = [this](int tile) { return Tile::IsSameTile(tile, *turn.takenTile); };
        if (!CanOpen(groups) || (turn.takenTile && std::ranges::none_of(tiles, isTaken))) {
            throw Error("Those groups cannot be opened");
        }
        // Kept once per turn and before anything changes, so Collect undoes several openings
        // together.
        if (!turn.undo) turn.undo = Undo{board, Mover(), turn.takenTile};
        if (!HasOpened(mover)) RecordFirstOpening(groups);
        turn.takenTile.reset();
        Mover().hand = rest;

        std::vector<int> indexes;
        for (const Tiles& group : groups) {
            // Within a round, groups leave the board only when Collect restores an earlier one, so
            // the indexes run without gaps and the size is the next free one.
            indexes.push_back(int(board.groups.size()));
            board.groups[indexes.back()] = {group, mover};
        }
        table.Broadcast(
            "openhandokey",
            WithMinimums({{"currentPlayerId", mover}, {"cardGroups", Write(groups)}, {"groupsIndex", indexes}}, board));
    }

    void RecordFirstOpening(const TileGroups& groups) {
        // Opening with pairs binds the mover as the declaration does: CanOpen then refuses runs,
        // and Score doubles his rack.
        Mover().isGoingPair = IsPair(groups.front());
        board.openings[mover] = Worth(groups);
        table.NotePotProgress(mover, Worth(groups));
        int& minimum = Mover().isGoingPair ? board.pairMinimum : board.runMinimum;
        // Opening with 120 points lifts the run minimum from 101 to 121. An opening of 90 that was
        // allowed because it left one tile would give 91, so the larger value stays.
        minimum = std::max(minimum, Worth(groups) + 1);
    }

    void Collect() {
        const Undo undo = *std::exchange(turn.undo, std::nullopt);
        std::vector<int> indexes;
        for (const auto& [index, group] : board.groups) {
            if (!undo.board.groups.contains(index)) indexes.push_back(index);
        }
        // Brings the minimums down again too, and the seat counts as not opened if this turn held
        // its first opening.
        board = undo.board;
        Mover() = undo.player;
        // A taken tile is unused once more and has to be opened or given back.
        turn.takenTile = undo.takenTile;
        const SFSObject keys{
            {"currentPlayerId", mover}, {"groupIndexs", indexes}, {"isGoingPair", Mover().isGoingPair}};
        table.Broadcast("collectopenedcards", WithMinimums(keys, board));
    }

    // Adding and swapping

    static Tiles Grown(Tiles tiles, int tile, int way) {
        tiles.insert(way == left ? tiles.begin() : tiles.end(), tile);
        return tiles;
    }

    void Add(const SFSArray& adds, const SFSArray& swaps) {
        // Works on copies up to the last check, so a throw leaves board and hand as they were.
        std::map<int, Group> groups = board.groups;
        Tiles hand = Mover().hand;
        const auto groupOf = [&groups](const SFSObject& item) -> Tiles& {
            if (!groups.contains(item.Require<int>("groupIndex"))) throw Error("No such group");
            return groups[item.Require<int>("groupIndex")].tiles;
        };
        // Swaps come first, so an okey won from a group can be added elsewhere in the same
        // message.
        for (const sfs::SFSValue& value : swaps) {
            const auto& swap = value.As<SFSObject>();
            Tiles& group = groupOf(swap);
            const auto okey = std::ranges::find(group, swap.Require<int>("replacedCardId"));
            if (okey == group.end() || !IsOkey(*okey)) throw Error("No okey lies there");
            hand = Without(hand, {swap.Require<int>("cardId")});
            hand.push_back(std::exchange(*okey, swap.Require<int>("cardId")));
        }
        for (const sfs::SFSValue& value : adds) {
            const auto& add = value.As<SFSObject>();
            hand = Without(hand, {add.Require<int>("cardId")});
            groupOf(add) = Grown(groupOf(add), add.Require<int>("cardId"), add.Require<int>("addWay"));
        }
        // Judged once all tiles are in place, so a group may be unsound between two steps. What
        // was a pair must still be one.
        const auto isSound = [this](const auto& entry) {
            const Tiles& tiles = entry.second.tiles;
            return IsPair(board.groups.at(entry.first).tiles) ? IsPair(tiles) : IsRunOrSet(tiles);
        };
        // One tile must be kept for the discard.
        if (hand.empty() || !std::ranges::all_of(groups, isSound)) throw Error("Those tiles do not fit");

        board.groups = groups;
        Mover().hand = hand;
        // Ends the chance to collect, since the restored board would lack the added tiles.
        turn.hasAdded = true;
        table.Broadcast("addcard", {{"currentPlayerId", mover}, {"addCardItems", adds}, {"replaceCardItems", swaps}});
    }

    // Other players

    void OpenIfPossible(bool asPairs) {
        TileGroups groups = Arrange(okey::Okey101Sort(), Mover().hand, asPairs).groups;
        // If the groups use up the whole hand, the last one is held back to leave something to
        // discard.
        if (!groups.empty() && Flatten(groups).size() == Mover().hand.size()) groups.pop_back();
        if (!CanOpen(groups)) return;
        const bool isFirst = !HasOpened(mover);
        Open(groups);
        table.Pause(isFirst ? bannerSeconds : thinkingSeconds);
    }

    /// Only to runs without an okey, whose ends leave no doubt.
    void AddWhatFits() {
        int addsLeft = botAddsPerTurn;
        // Loops over a copy, because Add replaces the hand.
        for (const int tile : Tiles(Mover().hand)) {
            if (addsLeft == 0 || Mover().hand.size() == 1 || IsOkey(tile)) continue;
            const std::optional<SFSObject> place = PlaceFor(tile);
            if (!place) continue;
            Add(SFSArray().Add(*place), {});
            table.Pause(thinkingSeconds);
            --addsLeft;
        }
    }

    std::optional<SFSObject> PlaceFor(int tile) const {
        for (const auto& [index, group] : board.groups) {
            if (Tile::IsAnyOkey(okeyId, group.tiles) || !Tile::isRunGroup(group.tiles, okeyId, true, true)) continue;
            for (const int way : {left, right}) {
                // Tries the tile at both ends: an 8 fits 5-6-7 on the right, a 4 on the left.
                if (!IsRunOrSet(Grown(group.tiles, tile, way))) continue;
                return SFSObject{{"groupIndex", index}, {"cardId", tile}, {"addWay", way}};
            }
        }
        return std::nullopt;
    }

    // The end of a hand

    bool IsFinish(const TileGroups& groups, int) const override { return groups.empty(); }
    // Seats count from 1, so winner 0 means that no rack gets the winner's bonus.
    void OnStackEmpty() override { Finish(0, {}, Tile::None); }

    int Score(int seat, int winner, int) const override {
        const int penalty = penalties.contains(seat) ? penalties.at(seat) : 0;
        if (seat == winner) return penalty - penaltyPoints;
        int rack = 0;
        for (const int tile : players.at(seat).hand)
            rack += IsOkey(tile) ? penaltyPoints : Tile::GetTileNumber(tile, okeyId);
        if (!HasOpened(seat)) rack = 2 * penaltyPoints;
        // Only the rack doubles: 30 points with pairs and a penalty of 101 make 161, and a rack
        // never opened costs 404 with pairs.
        return penalty + (players.at(seat).isGoingPair ? 2 * rack : rack);
    }

    Board board;
    TurnState turn;
    std::map<int, int> penalties;
};

const RegisterGame<Okey101> registration(
    "okey",
    {"playcard", "takecardfromdeck", "takecardfromplayer", "tryfinishgame", "gopair", "openhandokey", "addcard",
     "collectopenedcards", "givebackcard"},
    {{.type = GAME_TYPES::OKEY_101, .lowestTotalWins = true, .showsRoundResult = true}});

}  // namespace
}  // namespace tessel::devserver
