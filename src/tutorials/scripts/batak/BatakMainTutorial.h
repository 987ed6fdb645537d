#pragma once

#include <map>

#include "offline/rules/engine/DealCardsModel.h"
#include "protocol/batak/BatakResults.h"
#include "tutorials/driver/GameTutorial.h"

namespace tessel {
class BatakInspectorElements;
class BidItem;
}  // namespace tessel

namespace tessel::batak {
class BatakGame;
}

namespace tessel::tutorials {

/// What every scripted Batak hand is made of: offers of a bid, a trump or a card, the fake seats' cards, tricks and the
/// end of the game. Seats are player ids from 1, the player's being 1.
class BatakMainTutorial : public GameTutorial {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    using Bids = std::map<int, int>;
    /// One hand per seat, spades, hearts, clubs, diamonds, each as ranks such as "a,k,10".
    struct HandText {
        QString spades, hearts, clubs, diamonds;
    };
    /// One score line per seat: hasPot, jackpotBreakRound, place, score.
    struct ScoreLine {
        int playerId;
        bool hasPot;
        int jackpotBreakRound;
        int place;
        int score;
    };

    /// The dialogue layouts that the Batak scripts share.
    static const Layout A, B, C, D, E, F, G, H, I, J, K, L, M, N;

    /// A card by its suit letter and rank: "HA", "S10", "DQ".
    static int CardOf(const QString& name);
    static std::vector<int> CardsOf(const QStringList& names);
    /// Deals the hands in seat order; only the player's is sent.
    void DealCards(const QList<HandText>& hands);
    static offline::DealCardsModel DealOf(const QList<HandText>& hands);

    void SetSequences() override;

    /// What the words of a bid's step speak of besides the bid asked, which the hand on that bid leaves in sight:
    /// other bids, as the one just said against it, and the chooser's button that says the bid.
    struct BidWords {
        QList<int> bids;
        bool says;
    };
    void AvailableBid(int playerId, int bidId, bool passable, BidWords spokenOf = {});
    void AvailableSuit(int playerId, Suits suit);
    void AvailableCard(int playerId, int cardId);
    void UserShouldPlayCard(int userId, int cardId);
    void PlayCard(int playerId, int cardId);
    void SelectBid(int playerId, int bidId, const Bids& playerBids);
    void SelectSuit(int playerId, Suits suit);
    void OpenHand(int playerId, std::vector<int> cards);
    void FinishTurn(int winnerId);
    void FinishGame(int jackpotWinner, const QList<ScoreLine>& lines);

    // The scripts' shorthand.
    /// A fake seat's card: its turn, then the card.
    void Plays(int playerId, const QString& card);
    /// The player's turn, and the hand on the card to play.
    void IPlay(const QString& card);
    /// Cards in order of play, then the winner: "1 HK, 2 H8, 3 H6, 4 H5 > 1". Seat 1's cards are the player's.
    void Trick(const QString& cards);
    /// The overlay takes touches or lets them through.
    void Clickable(bool clickable);
    /// A hole around these cards of a hand, read when the step runs.
    void CutOutCards(const QStringList& cards, bool waits, float waitBefore = 0);
    /// A hole around one card on the table.
    void CutOutTableCard(const QString& card, bool waits, float waitBefore = 0);
    void CloseDialogue();
    void Talk(const Dialogue& dialogue, bool waits, float waitBefore = 0,
              std::optional<TUTORIAL_GIRL_POSE> pose = std::nullopt);
    /// The frame on the result screen, and the overlay above it.
    void FrameResult(int pos, int size, int color, float seconds);

    batak::BatakGame& BatakMainGame() const;
    tessel::BatakInspectorElements& BatakInspectorElements() const;
    BidItem* GetBidButton(int bidId) const;
};

}  // namespace tessel::tutorials
