// Bots play 10,000 rounds of each Batak variant. Reports the slowest variant.

#include <cstdio>

#include "Percentile.h"
#include "offline/rules/CreateBatakGame.h"
#include "platform/system/Random.h"

namespace {

using namespace tessel;
using namespace tessel::offline;

constexpr int Rounds = 10'000;
const BatakSettings Limits{51, -51};

// Records what the game tells its listener, so PlayRounds knows when to stop asking for moves and
// when to build a new game. isGameOver starts true, which makes the first pass of the loop create
// a game.
struct Progress : IBatakGame {
    void onStartRound(const StartNewRoundModel&) override { isRoundOver = false; }
    void onFinishRound(const FinishRoundModel& round) override {
        isRoundOver = true;
        isGameOver = round.gameFinished;
    }

    bool isRoundOver = false;
    bool isGameOver = true;
};

/// The time of every move.
std::vector<double> PlayRounds(GAME_TYPES type) {
    Random random(1);
    // Declared before game and so destroyed after it, which keeps the pointer given to addListener
    // valid while a game exists.
    Progress progress;
    std::unique_ptr<BatakBase> game;
    std::vector<double> moveTimes;
    for (int round = 0; round < Rounds; ++round) {
        if (progress.isGameOver) {
            game = CreateBatakGame(type, Limits, random);
            // Attached before startGame so that the start of the first round is heard: after an
            // earlier game isRoundOver is still true, and unless it is cleared no move is played.
            game->addListener(&progress);
            game->startGame(1);
        } else {
            game->startRound();
        }
        while (!progress.isRoundOver) moveTimes.push_back(bench::Milliseconds([&] { game->autoPlay(); }));
    }
    return moveTimes;
}

}  // namespace

int main() {
    using enum GAME_TYPES;
    double slowestRunMs = 0;
    double slowestMoveMs = 0;
    for (const GAME_TYPES type : {SOLO, BIDDING, PAIRED, DISCARD, GAME358}) {
        std::vector<double> moveTimes;
        slowestRunMs = std::max(slowestRunMs, bench::Milliseconds([&] { moveTimes = PlayRounds(type); }));
        slowestMoveMs = std::max(slowestMoveMs, bench::Percentile(std::move(moveTimes), 0.99));
    }
    // The factor 1000 turns milliseconds into seconds: a slowest run of 2,000 ms prints 5,000
    // rounds/s.
    std::printf("bot_rounds_per_s %.0f rounds/s\n", Rounds * 1000 / slowestRunMs);
    std::printf("bot_move_p99_ms %.4f ms\n", slowestMoveMs);
}
