#pragma once

#include <numeric>

#include "devserver/games/TablesFeature.h"
#include "journeys/sturdy/CutSweep.h"
#include "support/AtRest.h"
#include "support/ShownTexts.h"

namespace tessel {

/// Sits down by the game's quick-play button and plays one round to its result, then leaves. A cut must bring the
/// player back to his seat while the game goes on, or else to the lobby, with the hand that the server holds and with
/// one stake and one prize at most. Every fifth time back at the table he leaves it at once instead, paying the fine.
class TableCuts : public CutSweep {
protected:
    explicit TableCuts(GAME_TYPES game) : game(game) {
        script.roundCount = 1;
        script.pace = 0.1;
        // Time to leave the result before the next game takes a stake.
        script.resultSeconds = 60;
        tables.onGameFinished.push_back([this](devserver::Table& table, const std::vector<devserver::Standing>& rows) {
            for (const devserver::Standing& row : rows) {
                if (row.account == &server.Player()) paid.push_back(table.PrizeOf(row) - table.Setup().betAmount);
                // The first to come sits at seat 1.
                if (row.seat == 1 && !row.account && table.TheRoom().Id() != leftRoomId) hasLostSeat = true;
            }
        });
    }

    virtual bool HasMove() const = 0;
    /// Waits for the move to be open and still.
    virtual void WaitForMove() = 0;
    virtual void MakeAnyMove() = 0;
    virtual std::vector<int> Hand() const = 0;
    /// What the seats show of the game agrees with what the server holds for them.
    virtual void ExpectSeatsAsHeld(const devserver::Table& table) const = 0;
    /// Whether the game is far enough from its end that a player who leaves now leaves it running.
    virtual bool HasLongToGo(const devserver::Table& table) const = 0;

    void Sweep() {
        CutSweep::Sweep([this](std::optional<int> cut) { PlayARound(cut); });
        std::cout << "[ sweep    ] a round of " << EnumName(game).toStdString() << ": " << messageCount
                  << " messages. Shard " << shards.index + 1 << " of " << shards.count << ": " << rejoins << " of "
                  << cutCount << " cuts came back to the table, " << handsCompared << " compared the hand, " << leaves
                  << " left it at once\n";
        // Most messages of a round come while it is played, so most cuts must have found the table again.
        EXPECT_GT(handsCompared, cutCount / 2);
    }

private:
    /// Whether the server keeps my seat in a game that goes on.
    bool HasSeatHeld() {
        const devserver::Table* table = tables.TableKeepingSeatFor(server.Player());
        return table && table->IsPlaying();
    }

    /// Waits glancing at the screen now and then, as the players of the tests do.
    void WaitUntilGlancing(const Condition& condition, const QString& what) {
        for (double patience = 200; !condition() && patience > 0; patience -= 0.25) Skip(0.25);
        WaitFor(condition, what, 0.25);
    }

    /// The game's result, not a round's, which has no way out but the next deal.
    bool IsGameOver() const { return IsInFront(Menus::GameResult) && IsShown("GameResult/Leave"); }

    /// Makes every move that comes until the game's result shows or the line is cut.
    void PlayOn() {
        const auto isDone = [this] { return IsGameOver() || WasCut(); };
        for (int moves = 0; moves < 300; ++moves) {
            WaitUntilGlancing([&] { return isDone() || HasMove(); }, "a move, the result or the cut");
            if (isDone()) return;
            try {
                MakeAnyMove();
            } catch (const std::exception&) {
                // The reconnect screen may cover the table in the middle of a move.
                if (!WasCut()) throw;
            }
        }
        FAIL() << "Played on and on";
    }

    /// The hand that the app shows is the one that the server holds for me, and the seats show what it holds for them.
    void ExpectServersHand() {
        WaitUntilGlancing([&] { return IsGameOver() || HasMove(); }, "my move");
        if (!HasMove()) return;
        WaitForMove();
        const devserver::Table* table = tables.TableKeepingSeatFor(server.Player());
        ASSERT_TRUE(table);
        std::vector<int> shown = Hand();
        std::vector<int> held = table->GameStateFor(1).Get<std::vector<int>>("ownCards");
        std::ranges::sort(shown);
        std::ranges::sort(held);
        EXPECT_EQ(shown, held);
        ExpectSeatsAsHeld(*table);
        if (++handsCompared > 1) return;
        // Once the choices have faded in and the portraits have come.
        Skip(1.5);
        Screenshot("sturdy-" + EnumName(game).toLower() + "-rejoined");
    }

    bool IsLeaveInReach() const {
        QQuickItem* leave = Find("TopPanel/Leave");
        return IsInFront(Menus::GameTable) && leave && ReachablePoint(leave);
    }

    /// By the table's own button, while the game goes on. Okey 101 lays my turn over the top panel, so that turn is
    /// played first.
    void LeaveAtOnce() {
        for (int moves = 0; moves < 2 && !IsLeaveInReach() && HasMove(); ++moves) MakeAnyMove();
        WaitUntilGlancing([this] { return IsLeaveInReach() || IsGameOver(); }, "the way out");
        const devserver::Table* table = tables.TableKeepingSeatFor(server.Player());
        if (IsGameOver() || !table || !table->IsPlaying() || !HasLongToGo(*table)) return PlayOn();
        const qint64 fine = table->TheRoom().Variables().Get<int>("punishmentAmount");
        paid.push_back(-table->Setup().betAmount - fine);
        leftRoomId = table->TheRoom().Id();
        Tap("TopPanel/Leave");
        WaitForMenu(Menus::InfoBox);
        if (++leaves == 1) {
            // The others play on behind the question: the picture waits for their tiles to land.
            WaitForTableAtRest(*this);
            Screenshot("sturdy-" + EnumName(game).toLower() + "-leaving");
            // The question's lines are balanced, so that "musun?" does not stand alone under them.
            ExpectNoWordLeftAloneInEveryShape(*this, "InfoBox/Message");
        }
        Tap("InfoBox/Ok");
    }

    void PlayARound(std::optional<int> cut) {
        const qint64 before = server.Player().Number("coin");
        const size_t quickPlays = server.Received("quickplay").size();
        paid.clear();
        ArmCut(cut);
        const QString button = "Game_" + EnumName(game);
        Reveal(button);
        // A touch on a shelf that still scrolls only stops it.
        Advance(1);
        Tap(button + "/QuickPlay");
        PlayOn();

        if (WasCut()) {
            ComeBack(cut == 1 ? "sturdy-" + EnumName(game).toLower() + "-reconnect" : "");
            WaitFor([this] { return IsInFront(Menus::GameTable) || (IsInFront(Menus::MainLobby) && !HasSeatHeld()); },
                    "the table that keeps my seat, or the lobby");
            if (IsInFront(Menus::GameTable)) {
                ExpectServersHand();
                ++rejoins % 5 == 0 ? LeaveAtOnce() : PlayOn();
            }
        }
        if (IsGameOver()) Tap("GameResult/Leave");
        WaitForMenu(Menus::MainLobby);

        EXPECT_FALSE(hasLostSeat);
        EXPECT_LE(paid.size(), 1u);
        EXPECT_EQ(server.Player().Number("coin"), before + std::accumulate(paid.begin(), paid.end(), qint64(0)));
        EXPECT_EQ(server.Received("quickplay").size(), quickPlays + 1);
        ExpectChipsAgree();
    }

protected:
    devserver::TablesFeature& tables = server.Get<devserver::TablesFeature>();
    devserver::TableScript& script = tables.script;

private:
    const GAME_TYPES game;
    /// What each game that I sat in cost me, net.
    std::vector<qint64> paid;
    bool hasLostSeat = false;
    int rejoins = 0;
    int leaves = 0;
    int leftRoomId = 0;
    int handsCompared = 0;
};

}  // namespace tessel
