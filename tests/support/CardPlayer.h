#pragma once

#include "support/Driver.h"

namespace tessel {

class CardActor;
class PlayerActor;
class TurnBasedGame;

/// Plays Batak, Spades and Pisti by touches, whoever runs the table.
class CardPlayer {
public:
    explicit CardPlayer(Driver& driver) : driver(driver) {}

    /// These throw while no table is open.
    TurnBasedGame& Game() const;
    PlayerActor* Seat(int playerId) const;
    /// My hand, with my partner's open one while I play it.
    std::vector<int> Hand() const;
    /// The cards that a touch may play or pick now.
    std::vector<int> LitCards() const;
    /// The card on the screen with that id, or null.
    CardActor* Card(int id) const;
    bool HasMove() const;

    /// Lets time pass quickly, and makes no move.
    void WaitUntil(const Driver::Condition& condition, const QString& what, double patience = 120);
    void WaitForMove();

    // Each waits for my turn.
    /// One tap lifts the card, a second plays it.
    void Play(int cardId);
    void Throw(int cardId);
    void Bid(int bid);
    /// "Clubs", "Hearts", "Spades" or "Diamonds".
    void NameTrump(const QString& suit);
    /// Taps lit cards into the dig-in's or the swap's cells until they are full, and returns them. Confirms nothing.
    std::vector<int> FillPicker();
    /// Passes or bids low, looks at its cards, believes a bluff, and plays the first lit card.
    void MakeAnyMove();
    /// Makes every move that comes until the condition holds.
    void PlayUntil(const Driver::Condition& condition, const QString& what);

protected:
    Driver& driver;
};

}  // namespace tessel
