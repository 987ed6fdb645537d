// The play at a table: deals, messages, turns and their time.

#include <numeric>

#include "devserver/DevServer.h"
#include "devserver/games/Table.h"
#include "devserver/games/TablesFeature.h"
#include "platform/system/Clock.h"

namespace tessel::devserver {
namespace {

// How long a seat that nobody attends waits before it is played. The script's pace scales it,
// unlike the grace below.
constexpr double thinkingSeconds = 1;
/// A move that was sent in its last moment is still on its way.
constexpr double graceSeconds = 0.3;

}  // namespace

Random& Table::Dice() const {
    return server.random;
}

// Seeded cards keep their place and are taken out of the pack; the shuffled rest tops up the
// ground, then the hands, then the stock. With 52 cards, four hands of 13 and three cards seeded
// for seat 1, that seat draws 10 of the remaining 49, the others 39, and the stock stays empty.
// The hands are resized before `heaps` takes their addresses, as a later resize could leave those
// dangling.
Deal Table::DealCards(int packSize, int handSize, int groundSize) {
    Deal deal;
    if (auto& seeded = tables.script.deals; !seeded.empty()) {
        deal = seeded.front();
        seeded.pop_front();
    }
    deal.hands.resize(kind.seats);
    std::vector<std::pair<Cards*, int>> heaps{{&deal.ground, groundSize}};
    for (Cards& hand : deal.hands) heaps.emplace_back(&hand, handSize);
    // Asking for a whole pack makes the stock take whatever the other heaps left.
    heaps.emplace_back(&deal.stock, packSize);

    Cards rest(packSize);
    std::iota(rest.begin(), rest.end(), 0);
    for (const auto& [heap, size] : heaps) {
        for (const int card : *heap) std::erase(rest, card);
    }
    Dice().Shuffle(rest);
    for (const auto& [heap, size] : heaps) {
        for (; std::ssize(*heap) < size && !rest.empty(); rest.pop_back()) heap->push_back(rest.back());
    }
    return deal;
}

// Messages

void Table::Post(const QString& cmd, std::function<const SFSObject*(int seat)> paramsFor) {
    pacer.Then([this, cmd, paramsFor, number = ++postCount] {
        for (Account* member : room.Members()) {
            const SFSObject* params = paramsFor(member->PlayerId());
            if (params && number > postCountAtSnapshot[member]) member->Push(cmd, *params);
        }
    });
}

void Table::Broadcast(const QString& cmd, const SFSObject& params) {
    Post(cmd, [params](int) { return &params; });
}

void Table::Send(int seat, const QString& cmd, const SFSObject& params) {
    Post(cmd, [seat, params](int reader) { return reader == seat ? &params : nullptr; });
}

void Table::Send(int seat, const QString& cmd, const SFSObject& own, const SFSObject& others) {
    Post(cmd, [seat, own, others](int reader) { return reader == seat ? &own : &others; });
}

void Table::Pause(double seconds) {
    pacer.Pause(seconds * tables.script.pace);
}

void Table::SendSnapshot(Account& viewer) {
    SFSArray rows;
    for (int seat = 1; seat <= kind.seats; ++seat) {
        const int side = kind.SideOf(seat);
        rows.Add(game->SeatSnapshot(seat)
                     .Put("playerId", seat)
                     .Put("scores", sheet->Scores(side))
                     .Put("hasPot", sheet->HasPot(side)));
    }
    // The dealer sits just before the starter, so with four seats and starter 1 it is seat 4.
    viewer.Push("syncgamestate", game->Snapshot(viewer.PlayerId())
                                     .Put("playerGameStates", rows)
                                     .Put("currentRound", round)
                                     .Put("currentPlayerId", turn ? turn->seat : -1)
                                     .Put("cardDealerPlayerId", Starter() == 1 ? kind.seats : Starter() - 1)
                                     .Put("availableMovesRemainingTime", RemainingMs())
                                     .Put("availableMovesTotalTime", TurnMs()));
    // From here on, posts queued earlier are skipped for this viewer. A turn that is already open
    // was announced before, so its mover is sent it again.
    postCountAtSnapshot[&viewer] = postCount;
    if (OpenTurn() && turn->Mover() == viewer.PlayerId()) SendTurnTo(viewer);
}

// Turns

int Table::TurnMs() const {
    if (tables.script.turnMs) return *tables.script.turnMs;
    return FamilySettings().Get<int>("turnTimeInterval") + (turn ? turn->extraMs : 0);
}

// Never below 1 while the turn is open, even during the grace time. Opened at 1000 with 15000 to
// spend, it gives 12000 at 4000.
int Table::RemainingMs() const {
    return OpenTurn() ? int(std::max<qint64>(1, *turnOpenedMs + TurnMs() - Clock::RealMs())) : TurnMs();
}

// The turn is set at once, but its clock starts only when the queued messages and pauses before it
// are through. The new movementIndex makes timers and answers of earlier turns stale.
void Table::Offer(Turn next) {
    turn = std::move(next);
    turnOpenedMs.reset();
    ++movementIndex;
    pacer.Then([this] { OpenOfferedTurn(); });
}

void Table::OpenOfferedTurn() {
    turnOpenedMs = Clock::RealMs();
    for (Account* member : room.Members()) SendTurnTo(*member);
    // This timer always runs, so a turn of 15000 ms is played after 15.3 seconds at the latest.
    // PlayIfUnattended may add a shorter one beside it.
    PlayAfter(TurnMs() / 1000.0 + graceSeconds, true);
    PlayIfUnattended();
}

void Table::SendTurnTo(Account& member) {
    if (member.PlayerId() != turn->Mover() || seats[turn->Mover()].isStoodUp) {
        return member.Push("turnstart", {{"currentPlayerId", turn->seat}, {"countdown", TurnMs()}});
    }
    member.Push("availablemoves", SFSObject(turn->moves)
                                      .Put("currentPlayerId", turn->seat)
                                      .Put("movementIndex", movementIndex)
                                      .Put("countdown", TurnMs()));
}

void Table::PlayIfUnattended() {
    if (!OpenTurn()) return;
    const Seat& seat = seats[turn->Mover()];
    // An owner who is away counts as attended, so the seat uses its full time and gathers slacks
    // until AddSlack gives it up.
    const bool isAttended = seat.owner && !seat.isStoodUp && (seat.isAway || seat.owner->IsConnected());
    if (!isAttended) PlayAfter(thinkingSeconds * tables.script.pace, false);
}

// Several timers may be pending for one turn. The first to fire takes the turn out, and the others
// then find it gone or the index changed.
void Table::PlayAfter(double seconds, bool isTimeOut) {
    server.After(seconds, this, [this, isTimeOut, index = movementIndex] {
        if (!OpenTurn() || index != movementIndex) return;
        // Emptied before the game plays, because playing may offer the next turn, which must not
        // be overwritten.
        const int mover = std::exchange(turn, std::nullopt)->Mover();
        const Account* player = seats[mover].owner;
        player && !tables.IsBot(*player) ? game->PlayForAbsentPlayer() : game->PlayForSeat();
        if (isTimeOut) AddSlack(mover);
    });
}

void Table::OnMove(Account& sender, const QString& cmd, const SFSObject& params) {
    // A late answer crossed the time-out on its way, which is nobody's fault.
    if (!OpenTurn() || sender.PlayerId() != turn->Mover()) return;
    // A declaration is handled without using up the turn or needing an index. A move must echo the
    // current movementIndex; a missing one is ignored like a wrong one.
    if (game->OnDeclaration(cmd) || params.Find<int>("movementIndex") != movementIndex) return;
    const std::optional<Turn> answered = std::exchange(turn, std::nullopt);
    try {
        game->OnMove(cmd, params);
    } catch (const Error& error) {
        // Index and opening time were not touched, so the running time-out still holds for the
        // restored turn. Only the turn is put back: the game has to reject a move before it
        // changes its own state.
        turn = answered;
        sender.Push("failgamerequest", {{"error", error.what()}});
        SendTurnTo(sender);
    }
}

// Counts a time-out against the seat's owner. With a maximum of 3, the third one gives up the seat
// of an absent owner, and makes a present one stand up or leave, depending on "kickFromSlack".
void Table::AddSlack(int number) {
    Seat& seat = seats[number];
    if (!seat.owner) return;
    Account& player = *seat.owner;
    const int maxSlack = tables.Settings().Get<int>("maxSlackAllowed");
    const bool canSitBack = !tables.Settings().Get<bool>("kickFromSlack");
    const bool isLast = ++seat.slacks >= maxSlack;

    if (seat.isAway) {
        if (isLast) seat.owner = nullptr;
        return CloseIfDeserted();
    }
    player.Push("add_slack", {{"canSitBack", canSitBack}, {"slackCount", seat.slacks}, {"maxSlack", maxSlack}});
    if (!isLast) return;
    if (canSitBack) {
        seat.isStoodUp = true;
        player.Push("up_from_sit");
    } else {
        player.Push("timesoveringameroom");
        seat.isTimedOut = true;
        player.LeaveRoom();
    }
}

void Table::OnSitBack(Account& sender) {
    // Assigning a fresh Seat also clears the slacks and the stood-up, away and timed-out marks.
    if (seats.contains(sender.PlayerId())) seats[sender.PlayerId()] = {.owner = &sender};
    sender.Push("sit_back");
}

}  // namespace tessel::devserver
