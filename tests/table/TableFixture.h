#pragma once

#include <list>

#include "devserver/Account.h"
#include "devserver/Room.h"
#include "support/Journey.h"
#include "table/game/TableClass.h"
#include "table/game/TurnBasedGame.h"
#include "table/seats/PlayerActor.h"

namespace tessel {

/// The real app at a table whose game has no rules: the test says, as the server, what happens.
class TableFixture : public Journey {
protected:
    TableFixture();

    /// Signs in and joins a new room, after `others` people who have taken the seats that follow mine.
    void Sit(GAME_TYPES type, int others, const SFSObject& roomVariables = {}, int mySeat = 1);
    devserver::Account& AddPlayer(int seat, const SFSObject& variables = {});
    /// Sends a message of the table and gives it a moment to arrive.
    void Push(const QString& cmd, const SFSObject& params = {});
    void StartGame();
    void Deal(const std::vector<int>& cards);
    void OfferCards(const std::vector<int>& cards, int countdown = 15'000);
    void Play(int seat, int cardId);

    static TurnBasedGame& Game();
    static PlayerActor& Seat(int playerId);
    /// The cards that are drawn.
    CardActors ShownCards() const;
    /// A point on the card's corner index, which its neighbours in a fan leave free.
    static QVector2D IndexOf(int cardId);

    devserver::Room* room = nullptr;
    int movementIndex = 0;

private:
    std::list<TableClass> plainGames;
};

}  // namespace tessel
