#pragma once

#include "table/game/TurnBasedGame.h"

namespace tessel::pisti {

class BluffCallViewModel;
class CollectCardsViewModel;

/// The table of the Pisti games. PistiGame.cpp has the round and its moves, PistiPile.cpp the pile in the middle.
class PistiGame : public TurnBasedGame {
public:
    static constexpr int DEFAULT_DECK_COUNT = 52;
    static constexpr int FIRST_GROUND_CARD_COUNT = 4;
    static constexpr int DEAL_CARD_FOR_PLAYER = 4;

    PistiGame(PistiInspectorElements* inspectorElements, ObjectPool* pool);

    MAIN_GAME_TYPES MainGameType() const override { return MAIN_GAME_TYPES::PISTI; }
    virtual bool IsBluffingGame() const = 0;
    int MyPlayerId() const { return Config().MyPlayerId(); }

    void Enable() override;
    bool IsMoveAllowed(int move) const override;
    bool PlayCard(int cardId) override;
    /// My answer to a face-down card: true believes it.
    void ResponseBluff(bool isBluff);
    void DisablePlayableOptions(bool withoutCardSelectionPopover) override;

protected:
    using TurnBasedGame::OnPlayCard;

    QVector2D DealPosition() const override;
    ConfigPtr OnlineConfig() const override;
    ConfigPtr OfflineConfig() const override;
    ConfigPtr TutorialConfig() const override;
    std::unique_ptr<BaseRequestByGameStatus> PlayRequest(int id) override;
    std::unique_ptr<CardDealer> NewCardDealer() override;
    std::optional<int> AutoPlayId() const override;
    bool CanPlayOnDealCards() const override { return false; }

    ResponseFactory SyncModelType() const override;
    ResponseFactory DealModelType() const override;
    ResponseFactory PlayModelType() const override;
    ResponseFactory FinishGameType() const override;
    ResponseFactory FinishRoundType() const override;
    ResponseFactory AvailableMovesType() const override;

    void ClearCards() override;
    void ResetGame() override;
    void AddCardsOnDeal(const std::vector<int>& cardIds, Deck& deck) override;
    /// Each card is thrown instead.
    void SortGroundCardsOnPlay(CardActor* card) override {}

    void OnStartNewRound(const StartNewRoundViewModel& e) override;
    void OnDealCards(const BaseOfDealCardsViewModel& e) override;
    void OnAvailableMoves(const AvailableMovesPtr& e) override;
    void OnTurnStart(const TurnStartViewModel& e) override;
    void OnPlayCard(CardActor* card, const BaseOfPlayCardViewModel& e, bool isMyCard) override;
    void OnFinishRound(const BaseOfFinishRoundViewModel& e) override;
    void OnSyncGameState(const BaseOfSyncGameStateViewModel& e) override;

private:
    /// Outside the range of the throws, so that the first card is never pushed aside.
    static constexpr int noCardRot = 30;

    struct CollectCardData {
        int playerId = 0;
        /// For the face-down cards, in the pile's order.
        std::vector<int> closedCards;
    };

    std::shared_ptr<EllipseCardSorter> NewFan(GamePlacement* start) const;
    PistiCardDealer& Dealer() const { return static_cast<PistiCardDealer&>(*cardDealer); }
    bool IsPisti(int cardId) const;
    bool IsBluff(int cardId) const;
    void OnCardDeckUpdated(bool isChanged);
    void OnMakeBluffMenuUpdated(bool isBluff);
    void OnScoreUpdate();
    void ShowScore(int playerId, int score, int pistiCount);
    /// In that seat's chat bubble.
    static void Say(const QString& key, int playerId);

    void PlayCardToGround(CardActor* card, bool isBluff);
    void ShakeGround();
    void SetCardsSibling(const CardActors& closedCards = {});
    CardActors ClosedGroundCards() const;
    void OnBluffCall(const BluffCallViewModel& e);
    void OnCollectCards(const CollectCardsViewModel& e);
    void ExposeBluff(int cardId);
    void CollectCards(bool isImmediately);
    Routine Collect(bool isImmediately);
    bool RevealClosedCards();

    PistiInspectorElements* elements;
    std::shared_ptr<EllipseCardSorter> openCardSorter;
    int dealCardCount = 0;
    int lastCardRot = noCardRot;
    /// What I threw before the server's answer.
    int myLastPlayedCardId = -1;
    std::optional<bool> myLastPlayedBluff;
    /// The last answer to a bluff, until its outcome has been told.
    std::optional<bool> responseBluffValue;
    CollectCardData collectCardData;
    RoutineHandle collecting;
};

/// A Pisti game is fixed by its type.
template <GAME_TYPES type, bool isBluffing>
class PistiVariant : public PistiGame {
public:
    using PistiGame::PistiGame;

    GAME_TYPES GameMode() const override { return type; }
    bool IsBluffingGame() const override { return isBluffing; }
};

using PistiGameSoloClassic = PistiVariant<GAME_TYPES::PISTI_SOLO_CLASSIC, false>;
using PistiGameSoloBluff = PistiVariant<GAME_TYPES::PISTI_SOLO_BLUFF, true>;
using PistiGamePairedClassic = PistiVariant<GAME_TYPES::PISTI_PAIRED_CLASSIC, false>;
using PistiGamePairedBluff = PistiVariant<GAME_TYPES::PISTI_PAIRED_BLUFF, true>;

}  // namespace tessel::pisti
