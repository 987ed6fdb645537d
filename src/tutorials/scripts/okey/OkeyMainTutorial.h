#pragma once

#include <optional>

#include "games/okey/panels/Okey101RightPanel.h"
#include "table/slots/Slot.h"
#include "tutorials/driver/GameTutorial.h"

namespace tessel::okey {
class OkeyGame;
class OkeyInspectorElements;
class ThrowDeckArgs;
}  // namespace tessel::okey

namespace tessel::tutorials {

/// What a scripted Okey hand is made of: the round's opening minimums, turns that lock the tiles, offers of exactly one
/// move with exactly the tiles it may use, the fake seats' discards and pairs, and the rack's slots. Seats are player
/// ids 1 to 4, the player's being 1.
class OkeyMainTutorial : public GameTutorial {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    using Buttons = okey::Okey101RightPanel::Buttons;
    /// One move of the player, and the tiles that it may use.
    struct Move {
        bool canPlayCard = false;
        bool canTakeCard = false;
        bool canTakeCardFromPlayer = false;
        bool canGiveBackCard = false;
        bool canAddCard = false;
        bool canOpenPair = false;
        bool canOpenRunSet = false;
        std::optional<int> lastTookCardFromPlayer;
        std::optional<std::vector<int>> unlockedCardId;
        bool needUserInteraction = false;
    };

    void SetSequences() override;
    void TurnStart(int playerId) override;

    void AvailableMoves(int currentPlayerId, bool canPlayCard, bool canTakeCard, bool canShowIndicator,
                        bool canTakeCardFromPlayer, bool canCollectCards, bool canGiveBackCard, bool canAddCard,
                        std::optional<int> lastTookCardFromPlayer, std::optional<std::vector<int>> unlockedCardId,
                        bool canGoPair, bool canOpenPair, bool canOpenRunSet, bool canMeld, bool needUserInteraction);
    /// The player's single move.
    void AvailableMoves(const Move& move);
    void PlayTile(int playerId, int tileId, int penaltyPoint);
    void GoPair(int playerId);
    void PutBoard(SlotIndex index, int cardId);
    /// Column first: that slot is the only one of the rack that takes a tile.
    void SetPuttableBoard(int x, int y);
    void TakeCardFromDeck(int playerId, int takeCardId, int deckSize);
    void TakeCardFromPlayer(int playerId, int takeCardId);

    okey::OkeyGame& OkeyMainGame() const;
    okey::OkeyInspectorElements& Elements() const;
    /// Pile i, counted from the player's own.
    okey::ThrowDeckArgs& GetThrowDeck(int throwDeckId) const;
    QQuickItem* ButtonRect(Buttons button) const;
};

}  // namespace tessel::tutorials
