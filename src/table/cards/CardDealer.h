#pragma once

#include "table/cards/Deck.h"

namespace tessel {

class PistiInspectorElements;
class PlayerActor;

/// Animates the deal of a round. The other seats' cards are never known: backs fly to them and vanish.
class CardDealer {
public:
    using GetCard = std::function<CardActor*(int id, QVector2D position, QVector3D rotation)>;

    /// The deck and the list of seats are the table's own, and outlive the dealer.
    CardDealer(Deck& deal, const QList<PlayerActor*>& players, GetCard getCard)
        : deal(deal), players(players), getCard(std::move(getCard)) {}
    virtual ~CardDealer() { dealSequence.Stop(); }

    bool IsDealCardReady() const { return isDealCardReady; }
    /// Starts over if a deal is running. An immediate deal is ready when this returns.
    virtual void Deal(QVector2D position, bool isImmediately);
    /// Stops midway, leaving the cards where they are.
    void Reset();

protected:
    void Run(Routine sequence);
    /// Shows the card and makes room for it among those dealt before.
    void DealOwnCard(CardActor* card, CardActors& notDealt, bool isImmediately);

    bool isDealCardReady = false;
    QVector2D dealPosition;
    Deck& deal;
    const QList<PlayerActor*>& players;
    GetCard getCard;

private:
    RoutineHandle dealSequence;
};

/// Lays down the dig-in cards, then deals one card at a time around the table.
class BatakCardDealer : public CardDealer {
public:
    BatakCardDealer(Deck& digIn, GamePlacement* digInPlacement, Deck& deal, const QList<PlayerActor*>& players,
                    GetCard getCard, float animTime)
        : CardDealer(deal, players, std::move(getCard)),
          digIn(digIn),
          digInPlacement(digInPlacement),
          animTime(animTime) {}

    void Deal(QVector2D position, bool isImmediately) override;

private:
    Routine DealRound(bool isImmediately);
    Routine LayDigInCards(bool isImmediately);
    Routine DealToOthers();

    Deck& digIn;
    QPointer<GamePlacement> digInPlacement;
    float animTime;
};

/// Deals four cards to each seat from the deck on the table, after four to the ground in a round's first deal.
class PistiCardDealer : public CardDealer {
public:
    PistiCardDealer(Callback setSiblings, Deck& groundCards, Deck& deal, PistiInspectorElements* elements,
                    const QList<PlayerActor*>& players, GetCard getCard, std::function<int()> dealCardCount);

    /// An angle for a card on the pile that is clearly different from that of the card below it.
    static int GetRandomAngle(int lastAngle);

    void Deal(QVector2D position, bool isImmediately) override;
    /// The cards left in the table's deck, which shows the number.
    int DeckCount() const { return deckCount; }
    void SetDeckCount(int count);

    bool IsFirstDeal = false;

private:
    Routine DealRound(bool dealGroundCards, bool isImmediately);
    Routine DealGround(bool isImmediately);
    Routine DealToMe(bool isImmediately);
    Routine DealToOther(PlayerActor* player);

    Callback SetSiblings;
    Deck& groundCards;
    PistiInspectorElements* pistiInspectorElements;
    int deckCount = 0;
    std::function<int()> dealCardCount;
};

/// Fills the rack at once and leaves the rest to the table.
class OkeyCardDealer : public CardDealer {
public:
    OkeyCardDealer(Deck& deal, const QList<PlayerActor*>& players, GetCard getCard, Callback dealAction)
        : CardDealer(deal, players, std::move(getCard)), dealAction(std::move(dealAction)) {}

    void Deal(QVector2D position, bool isImmediately) override;

private:
    Callback dealAction;
};

}  // namespace tessel
