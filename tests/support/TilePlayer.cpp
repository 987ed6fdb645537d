/*
 * Turns a test's wishes into presses, drags and taps at canvas positions. Moves bound to a turn
 * first go through WaitForMove, and only then look up where tiles and piles lie, since both may
 * shift while others play. Drags end in DropAt, whose Settle lets the table come to rest before
 * the next position is read.
 */
#include "support/TilePlayer.h"

#include "games/okey/table/OkeyGame.h"
#include "table/slots/BoardSlotController.h"

namespace tessel {
namespace {

/// Long enough for the server's answer, and for the next touch not to count as a second tap.
constexpr double answerSeconds = 0.45;
constexpr double holdSeconds = 0.45;
constexpr int mostTurns = 200;
// Canvas y runs upwards, so a lifted tile rises by 30 units.
const QVector2D nudge(0, 30);

}  // namespace

okey::OkeyGame& TilePlayer::Game() const {
    return *Require(okey::OkeyGame::Current(), "An open Okey table");
}

BoardSlotController& TilePlayer::Rack() const {
    return *driver.Get<BoardSlotController>("Rack");
}

okey::TileGroups TilePlayer::Groups() const {
    return Rack().CardIdsBySlotGroup();
}

okey::Tiles TilePlayer::Discards(int playerId) const {
    return Require(Game().ThrowDeckByPlayerId(playerId), "The seat's pile")->CardIds();
}

QVector2D TilePlayer::PlaceOf(int tile) const {
    return Scene::CanvasPosition(Require(Card(tile), "The tile"));
}

QVector2D TilePlayer::PlaceOf(const QString& path) const {
    return Scene::CanvasPosition(driver.WaitFor(path));
}

QVector2D TilePlayer::Cell(int row, int column) const {
    return Rack().GetSlotPos({row, column});
}

QVector2D TilePlayer::FreeCell() const {
    return Rack().GetSlotPos(Rack().FindBestSlotIndex().value());
}

void TilePlayer::WaitForMove() {
    WaitUntil([this] { return HasMove() && !driver.IsShown("OpeningBanner"); }, "my turn");
    Settle();
}

// The skip comes first: right after a touch no tile may have started moving yet, and the check for
// rest would pass at once.
void TilePlayer::Settle() {
    driver.Skip(answerSeconds);
    WaitUntil([this] { return std::ranges::none_of(driver.All<CardActor>(), &CardActor::IsMoving); }, "tiles at rest");
}

void TilePlayer::Lift(int tile) {
    const QVector2D place = PlaceOf(tile);
    driver.Press(place);
    driver.MoveTo(place + nudge, 0.1);
}

void TilePlayer::DropAt(QVector2D point) {
    driver.MoveTo(point);
    // Gives the table a frame with the finger at the point before it lifts there.
    driver.Step();
    driver.Release();
    Settle();
}

void TilePlayer::Move(int tile, QVector2D to) {
    Lift(tile);
    DropAt(to);
}

// Unlike Lift, keeps the finger still for the whole hold before it drags.
void TilePlayer::MoveGroup(int tile, QVector2D to) {
    driver.Press(PlaceOf(tile));
    driver.Advance(holdSeconds);
    DropAt(to);
}

// Counts the hand before the press, so that the wait can tell a new tile from the old ones: with
// 14 before, it ends at 15. The last tile of the hand is then taken to be the new one.
int TilePlayer::TakeFrom(const QString& path, std::optional<QVector2D> to) {
    WaitForMove();
    const size_t tilesBefore = Hand().size();
    driver.Press(PlaceOf(path));
    DropAt(to.value_or(FreeCell()));
    driver.WaitFor([&] { return Hand().size() > tilesBefore; }, "a new tile", 1);
    return Hand().back();
}

int TilePlayer::Draw() {
    return TakeFrom("Stack");
}

int TilePlayer::DrawTo(QVector2D to) {
    return TakeFrom("Stack", to);
}

int TilePlayer::TakeFromLeft() {
    return TakeFrom("LeftPile/Well");
}

void TilePlayer::Discard(int tile) {
    WaitForMove();
    Move(tile, PlaceOf("MyPile/Well"));
}

void TilePlayer::DiscardByDoubleTap(int tile) {
    WaitForMove();
    const QVector2D place = PlaceOf(tile);
    driver.TapAt(place);
    driver.TapAt(place);
    Settle();
}

void TilePlayer::Finish(int tile) {
    WaitForMove();
    Move(tile, PlaceOf("Stack"));
}

// Touches nothing if the condition holds already. Otherwise each turn waits for a move or the
// condition, whichever comes first, and gives up after 200 turns; the last wait then reports under
// `what` if the condition still does not hold.
void TilePlayer::PassUntil(const Driver::Condition& condition, const QString& what) {
    for (int turn = 0; turn < mostTurns && !condition(); ++turn) {
        WaitUntil([&] { return HasMove() || condition(); }, what);
        // The condition came true during another seat's turn; the loop's own test ends it.
        if (!HasMove()) continue;
        // When drawing is not allowed, the hand's last tile goes instead.
        Discard(Game().IsMoveAllowed(OkeyGameMoves::TAKE_CARD_FROM_DECK) ? Draw() : Hand().back());
    }
    driver.WaitFor(condition, what, 1);
}

}  // namespace tessel
