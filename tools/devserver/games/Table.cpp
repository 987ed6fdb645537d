// Who sits at a table, and how its games begin and end. TableTurns.cpp has the play in between.

#include "devserver/games/Table.h"

#include "devserver/DevServer.h"
#include "devserver/games/TablesFeature.h"

namespace tessel::devserver {
namespace {

constexpr int countdownMs = 3000;
constexpr double arrivalSeconds = 0.9;
constexpr double roundGapSeconds = 1;
constexpr int housePercent = 10;

}  // namespace

// Variables() reads the setup, so `setup` has to be initialised before `room`. The member order in
// the class ensures that. The parameter is moved from by then.
Table::Table(DevServer& server, TablesFeature& tables, const GameKind& kind, TableSetup tableSetup)
    : server(server),
      tables(tables),
      kind(kind),
      setup(std::move(tableSetup)),
      room(server.CreateRoom({.variables = Variables(), .maxUsers = kind.seats})),
      pacer(server) {}

Table::~Table() = default;

SFSObject Table::Variables() const {
    const bool isPrivate = setup.roomType == ROOM_TYPE::PRIVATE;
    return {{"gameType", int(setup.gameType)},
            {"roomType", int(setup.roomType)},
            {"betAmount", setup.betAmount},
            {"punishmentAmount", Punishment()},
            {"roomReward", RoomReward()},
            {"potReward", setup.potReward},
            {"jackpotWinTrickCount", PotScore()},
            {"teamCup", setup.teamCup},
            {"finishType", int(setup.roundCount > 0 ? GAME_FINISH_TYPE::ROUND : GAME_FINISH_TYPE::SCORE)},
            {"roundCount", setup.roundCount},
            {"finishMax", setup.finishMax},
            {"finishMin", setup.finishMin},
            {"creatorId", setup.creatorId},
            {"initialCountDown", countdownMs},
            {"isPlaying", false},
            {"voiceChat", setup.voiceChat},
            {"challengeAvailable", isPrivate},
            {"blurredOnMatching", !isPrivate},
            {"blurredJackpot", false}};
}

// What each seat of the winning side receives. With a bet of 100 and two sides that is 100 * 2 *
// 90 / 100 = 180. If the sides are pairs, 360 of the 400 staked is paid out. The wide type keeps
// the product from overflowing before the division.
int Table::RoomReward() const {
    return int(qint64(setup.betAmount) * kind.Sides() * (100 - housePercent) / 100);
}

int Table::PotScore() const {
    // Types count from 1 and the list from 0. A list too short for the type makes at() throw.
    return tables.Settings().Get<std::vector<int>>("potScores").at(int(kind.type) - 1);
}

SFSObject Table::FamilySettings() const {
    return tables.Settings().Get<SFSObject>(kind.family);
}

// Coming and going

bool Table::HasSeatToOffer() const {
    return isGathering && room.FreeSeat();
}

bool Table::KeepsSeatFor(const Account& account) const {
    return std::ranges::any_of(seats, [&](const auto& seat) { return seat.second.owner == &account; });
}

void Table::Admit(Account& account) {
    if (account.CurrentRoom() == &room) return;
    int place = HasSeatToOffer() ? *room.FreeSeat() : Room::spectator;
    for (auto& [number, seat] : seats) {
        if (seat.owner != &account) continue;
        // The owner is back: a new Seat clears the absence, the slacks and the time-out, and the
        // kept number overrides the place chosen above.
        seat = {.owner = &account};
        place = number;
    }
    room.Join(account, place);
    if (IsPlaying()) return SendSnapshot(account);
    account.Push("preparegameroom");
    if (place != Room::spectator) Gather();
}

void Table::OnSignedOut(Account& account) {
    // This has to happen before OnLeft runs for the same account, which otherwise treats the seat
    // as given up and charges for it.
    if (seats.contains(account.PlayerId())) seats[account.PlayerId()].isAway = true;
}

// Giving up a seat during a game costs the penalty, and the seat is then played without an owner.
// Before a game, the creator's departure closes the table, while another seated player's departure
// restarts the gathering.
void Table::OnLeft(Account& account, int seat) {
    if (seats.contains(seat) && !seats[seat].isAway) {
        const int penalty = PenaltyFor(seat);
        seats[seat].owner = nullptr;
        // Takes no more than the account has: a penalty of 50 against 30 coins takes 30.
        account.AddTo("coin", -std::min<qint64>(penalty, account.Number("coin")));
        PlayIfUnattended();
    } else if (!IsPlaying() && account.DbId() == setup.creatorId) {
        room.Broadcast("creatorLeavedRoom");
        return tables.Close(*this);
    } else if (seat != Room::spectator) {
        Gather();
    }
    // A departing bot never closes the table.
    if (!tables.IsBot(account)) CloseIfDeserted();
}

int Table::PenaltyFor(int seat) const {
    const auto isOther = [seat](const auto& each) { return each.first != seat && each.second.owner; };
    // The last owner left in the game may go for free.
    if (std::ranges::none_of(seats, isOther)) return 0;
    if (seats.at(seat).isTimedOut && !tables.Settings().Get<bool>("slackPunishmentActive")) return 0;
    return Punishment();
}

bool Table::IsDeserted() const {
    const auto isAwaited = [](const auto& seat) { return seat.second.owner && seat.second.isAway; };
    // A seat whose owner lost the line keeps the table open even when nobody in the room is
    // connected.
    return std::ranges::none_of(room.Members(), &Account::IsConnected) && std::ranges::none_of(seats, isAwaited);
}

void Table::CloseIfDeserted() {
    if (IsDeserted()) tables.Close(*this);
}

void Table::OnKick(Account& sender, int dbId) {
    Account* guest = server.FindAccount(dbId);
    if (sender.DbId() != setup.creatorId || IsPlaying()) return;
    if (!guest || guest == &sender || guest->CurrentRoom() != &room) return;
    guest->Push("kickuserfromgameroom");
    guest->LeaveRoom();
}

// Before a game

void Table::Prepare() {
    // Iterates over a copy, because leaving the room changes the member list.
    for (Account* member : std::vector(room.Members())) {
        const bool canPay = member->Number("coin") >= setup.betAmount;
        if (member->PlayerId() == Room::spectator) {
            if (canPay && room.FreeSeat()) room.SeatSpectator(*member, *room.FreeSeat());
        } else if (!canPay) {
            member->Push("notEnoughCoin");
            member->LeaveRoom();
        }
    }
    room.Broadcast("preparegameroom");
    // Set only after the loop, so that Gather does nothing for players who leave during it.
    isGathering = true;
    Gather();
}

void Table::Gather() {
    if (!isGathering) return;
    // Each call makes the number held by earlier timers stale, so only the latest plan can go
    // through.
    const int planned = ++gathering;
    if (!room.FreeSeat()) {
        // A full private table waits for its creator's OnStartRequest instead.
        if (setup.roomType != ROOM_TYPE::PRIVATE) CountDown();
        return;
    }
    server.After(arrivalSeconds * tables.script.pace, this, [this, planned] {
        // Seats one bot at a time. Admit calls Gather again, which plans the next one until the
        // room is full.
        if (planned == gathering && tables.script.fillsSeats) Admit(tables.IdleBot(setup.betAmount));
    });
}

void Table::OnStartRequest(Account& sender) {
    if (isGathering && sender.DbId() == setup.creatorId && !room.FreeSeat()) CountDown();
}

void Table::CountDown() {
    // Shares its counter with Gather, so a seated player who leaves during the countdown calls off
    // the start.
    const int planned = ++gathering;
    // Milliseconds scaled by the pace: 0.5 gives 1500, and the timer below waits 1.5 seconds.
    const int timeLeft = qRound(countdownMs * tables.script.pace);
    room.Broadcast("startgame", {{"timeLeft", timeLeft}});
    server.After(timeLeft / 1000.0, this, [this, planned] {
        if (planned == gathering) StartGame();
    });
}

// Rounds

void Table::StartGame() {
    isGathering = false;
    std::vector<Standing> seated;
    for (int number = 1; number <= kind.seats; ++number) {
        // Every seat must be taken here, as the next line uses the account without a check. The
        // countdown starts only in a full room and is called off when a seat empties.
        seats[number] = {.owner = room.AtSeat(number)};
        seats[number].owner->AddTo("coin", -setup.betAmount);
        seated.push_back({.seat = number, .account = seats[number].owner});
    }
    // Listeners run before the game exists, so IsPlaying() is still false for them.
    for (const auto& listener : tables.onGameStarted) listener(*this, seated);
    round = 0;
    // Replaces the sheet of the game before, which was kept until now so that PrizeOf could still
    // read its pot.
    sheet.emplace(kind, setup);
    game = kind.create(*this);
    room.SetVariables({{"isPlaying", true}});
    room.Broadcast("startingnewgame");
    StartRound();
}

int Table::Starter() const {
    // Expects `round` to be raised already. With four seats and a first starter of 3, rounds 1, 2
    // and 3 give seats 3, 4 and 1.
    return (tables.script.firstStarter + round - 2) % kind.seats + 1;
}

void Table::StartRound() {
    ++round;
    Broadcast("startingnewround",
              game->RoundKeys().Put("starterPlayerId", Starter()).Put("extraRoundNumber", sheet->ExtraRounds()));
    game->StartRound(Starter());
}

void Table::NotePotProgress(int seat, int count) {
    // A reward of 0 means that the table plays without a pot.
    if (setup.potReward == 0 || count < PotScore()) return;
    // BreakPot succeeds only once a game, so later seats that reach the count cause no second
    // message.
    if (sheet->BreakPot(kind.SideOf(seat))) Broadcast("break_pot", {{"playerId", seat}});
}

void Table::FinishRound(RoundResult result) {
    sheet->Add(std::move(result));
    // Must follow Add and come before StartRound, which sends the number of extra rounds that a
    // tie raises here.
    const bool isOver = sheet->Conclude();
    SFSArray rows;
    for (int side = 1; side <= kind.Sides(); ++side) rows.Add(sheet->Row(side));

    Pause(roundGapSeconds);
    Broadcast("finishround", SFSObject(sheet->LastRoundKeys()).Put("igf", isOver).Put("rr", rows));
    if (kind.showsRoundResult && !isOver) {
        pacer.Pause(FamilySettings().Get<int>("startRoundDelayTime") / 1000.0);
    } else {
        Pause(roundGapSeconds);
    }
    // Queued behind the pauses above, so the next round or the end waits until the result has been
    // shown.
    pacer.Then([this, isOver] { isOver ? FinishGame() : StartRound(); });
}

void Table::FinishGame() {
    std::vector<Standing> standings;
    for (const auto& [number, seat] : seats)
        standings.push_back({number, sheet->Place(kind.SideOf(number)), seat.owner});
    SFSArray rows;
    for (int side = 1; side <= kind.Sides(); ++side) {
        SFSObject row = sheet->Row(side);
        // Standings follow the seat numbers, so this passes the seat whose number equals the
        // side's.
        if (setup.completeRow) setup.completeRow(standings[side - 1], row);
        rows.Add(row);
    }
    room.Broadcast("finishgame",
                   SFSObject(sheet->LastRoundKeys()).Put("scores", rows).Put("potWinner", sheet->PotSide()));
    room.SetVariables({{"isPlaying", false}});
    Pay(standings);
    // From here on IsPlaying() is false, and with the seats cleared as well nobody keeps a claim
    // to one.
    game.reset();
    seats.clear();
    for (const auto& listener : tables.onGameFinished) listener(*this, standings);

    // Asks the standings because the seats are gone by now. A game of bots alone does not close
    // the table here.
    const bool hadPlayers = std::ranges::any_of(
        standings, [this](const Standing& each) { return each.account && !tables.IsBot(*each.account); });
    if (hadPlayers) CloseIfDeserted();
    if (!setup.playsOnce) server.After(tables.script.resultSeconds, this, [this] { Prepare(); });
}

void Table::Pay(const std::vector<Standing>& standings) {
    for (const Standing& standing : standings) {
        const qint64 prize = PrizeOf(standing);
        // A seat without an owner is paid nothing, even when its side wins.
        if (standing.account && prize > 0) standing.account->AddTo("coin", prize);
    }
}

qint64 Table::PrizeOf(const Standing& standing) const {
    // There is no sheet before the first game. The pot belongs to a side, so each partner receives
    // the full reward, on top of any prize for first place: 180 and a pot of 50 make 230.
    const bool hasPot = sheet && sheet->HasPot(kind.SideOf(standing.seat));
    return (standing.place == 1 ? RoomReward() : 0) + (hasPot ? setup.potReward : 0);
}

SFSObject Table::GameStateFor(int seat) const {
    return game ? game->Snapshot(seat) : SFSObject();
}

SFSObject Table::SeatStateOf(int seat) const {
    return game ? game->SeatSnapshot(seat) : SFSObject();
}

}  // namespace tessel::devserver
