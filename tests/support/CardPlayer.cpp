/*
 * Plays at the open card table for the tests, reading the state from the game and acting through
 * taps and drags on the screen. Every action begins with WaitForMove, so callers needn't wait for
 * their turn. PlayUntil repeats MakeAnyMove, which looks at the open selection to choose the
 * action.
 */
#include "support/CardPlayer.h"

#include "protocol/batak/BatakMessages.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"

namespace tessel {
namespace {

constexpr double glanceSeconds = 0.25;
constexpr double settleSeconds = 0.35;
// Bounds PlayUntil, so that a condition that never comes true ends in an error.
constexpr int mostMoves = 400;

}  // namespace

TurnBasedGame& CardPlayer::Game() const {
    return *Require(GamePlayControl::CurrentGame(), "An open table");
}

PlayerActor* CardPlayer::Seat(int playerId) const {
    return Require(Game().GetPlayerByPlayerId(playerId), "The seat");
}

std::vector<int> CardPlayer::Hand() const {
    return CardActorUtils::Ids(Game().PlayableCards());
}

std::vector<int> CardPlayer::LitCards() const {
    CardActors cards = Game().PlayableCards();
    cards.removeIf([](const CardActor* card) { return !card->CanPlay; });
    return CardActorUtils::Ids(cards);
}

CardActor* CardPlayer::Card(int id) const {
    const CardActors cards = driver.All<CardActor>();
    const auto found = std::ranges::find(cards, id, &CardActor::Id);
    return found == cards.end() ? nullptr : *found;
}

// The table is checked first because Game() demands one; without a table there is simply no move.
bool CardPlayer::HasMove() const {
    return GamePlayControl::CurrentGame() && Game().CurrentAvailableMoves();
}

// Skips ahead in glances until the condition holds or the patience is used up. The closing WaitFor
// then returns at once or fails, naming `what`.
void CardPlayer::WaitUntil(const Driver::Condition& condition, const QString& what, double patience) {
    for (; !condition() && patience > 0; patience -= glanceSeconds) driver.Skip(glanceSeconds);
    driver.WaitFor(condition, what, glanceSeconds);
}

void CardPlayer::WaitForMove() {
    if (!HasMove()) {
        WaitUntil([this] { return HasMove(); }, "my turn");
        // A choice fades in.
        driver.Skip(settleSeconds);
    }
    // Checked even when the turn had already come, since a tap on a moving card could miss.
    WaitUntil([this] { return std::ranges::none_of(Game().PlayableCards(), &CardActor::IsMoving); }, "a hand at rest");
}

void CardPlayer::Play(int cardId) {
    WaitForMove();
    // The moves are remembered to recognise this turn: by the time of the check the next turn may
    // already have brought moves of its own.
    const auto turn = Game().CurrentAvailableMoves();
    CardActor* card = Require(Card(cardId), "The card to play");
    driver.Tap(card);
    driver.Skip(settleSeconds);
    // The last playable card may have gone by itself.
    if (Game().CurrentAvailableMoves() == turn) driver.Tap(card);
    driver.WaitFor([&] { return Game().CurrentAvailableMoves() != turn; }, "the card to be played", 1);
}

// Drags the card to the middle from a point where it can be grasped, and returns without waiting
// for the game to accept it.
void CardPlayer::Throw(int cardId) {
    WaitForMove();
    driver.Drag(Require(driver.ReachablePoint(Card(cardId)), "A part of the card to hold").value(), {0, 0});
}

void CardPlayer::Bid(int bid) {
    WaitForMove();
    driver.Tap(QString("BidSelection/Bid%1").arg(bid));
    driver.Tap("BidSelection/Ok");
}

void CardPlayer::NameTrump(const QString& suit) {
    WaitForMove();
    driver.Tap("SuitSelection/" + suit);
    driver.Tap("SuitSelection/Ok");
}

std::vector<int> CardPlayer::FillPicker() {
    WaitForMove();
    const auto& moves = dynamic_cast<batak::AvailableMovesViewModel&>(*Game().CurrentAvailableMoves());
    // Digging takes 4 cards, and what is owed to each victim is added: 2 and 1 without digging
    // make 3.
    int count = moves.canDigInCard ? 4 : 0;
    for (const auto& [victim, owed] : moves.victimsCardCount) count += owed;

    const std::vector<int> lit = LitCards();
    // Takes the last `count` lit cards, so at least that many must be lit. The ids are fixed
    // before the first tap, as tapping changes the hand.
    const std::vector<int> picked(lit.end() - count, lit.end());
    for (const int id : picked) {
        driver.Tap(Card(id));
        // Lets the hand come to rest before the next card is tapped.
        WaitForMove();
    }
    return picked;
}

// The selections are asked for before a card is played, since they want an answer first. Where
// passing isn't offered, the bid is 3.
void CardPlayer::MakeAnyMove() {
    WaitForMove();
    if (driver.IsShown("BidSelection")) {
        driver.IsShown("BidSelection/Pass") ? driver.Tap("BidSelection/Pass") : Bid(3);
    } else if (driver.IsShown("SuitSelection")) {
        NameTrump("Spades");
    } else if (driver.IsShown("BlindNilSelection")) {
        driver.Tap("BlindNilSelection/SeeCards");
    } else if (driver.IsShown("BluffAnswer")) {
        driver.Tap("BluffAnswer/Believe");
    } else if (const bool isDigging = driver.IsShown("DigInSelection"); isDigging || driver.IsShown("SwapSelection")) {
        FillPicker();
        driver.Tap(isDigging ? "DigInSelection/DigIn" : "SwapSelection/Swap");
    } else {
        // `at` throws if no card is lit, instead of reading past the end.
        Play(LitCards().at(0));
    }
}

void CardPlayer::PlayUntil(const Driver::Condition& condition, const QString& what) {
    for (int moves = 0; moves < mostMoves; ++moves) {
        WaitUntil([&] { return condition() || HasMove(); }, what);
        // The wait ends on either event, so the condition is asked again before moving; otherwise
        // one move too many would be made.
        if (condition()) return;
        MakeAnyMove();
    }
    throw Error("Played on and on without " + what);
}

}  // namespace tessel
