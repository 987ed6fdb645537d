/*
 * Builds a table on the development server whose course is dictated by the test. The constructor
 * registers a bare game for several game types and silences the server commands that would
 * otherwise act on their own. Sit then signs in, creates the room and fills its seats, after which
 * the remaining helpers broadcast messages as the server would and advance time so that the app
 * can handle them. Sit must come first, since the helpers work on the room it stores.
 */
#include "TableFixture.h"

#include "protocol/batak/BatakMessages.h"
#include "protocol/batak/BatakResults.h"
#include "protocol/batak/BatakSnapshot.h"
#include "protocol/table/TableRequests.h"
#include "table/config/LocalGameConfig.h"
#include "table/config/OnlineGameConfig.h"
#include "table/game/GamePlayControl.h"
#include "table/layouts/GameInspectorElements.h"
#include "table/vocabulary/GameUtils.h"

namespace tessel {
namespace {

/// The least that a card game is: a fanned hand, a trick, and whatever cards the server calls playable.
class PlainGame : public TurnBasedGame {
public:
    PlainGame(GAME_TYPES type, GameInspectorElements* layout, ObjectPool* pool)
        : TurnBasedGame(layout, pool), type(type), noDigIn(CardsDefaultParent(), nullptr) {
        // Default arguments serve every game type, so the fan looks the same at each table.
        const CardArgs args;
        const GamePlacement* pivot = layout->dealCardCreatePivot;
        auto fan =
            std::make_shared<EllipseCardSorter>(args.maxDistance, args.radiusMultiplier, args.centerOffsetY,
                                                pivot ? pivot->Position() : QVector2D(), layout->sortRect, false);
        fan->CardScale = {args.dealCardSize, args.dealCardSize};
        fan->MaxOneLineCardCount = args.maxCardCountInRow;
        dealCards = std::make_unique<Deck>(CardsDefaultParent(), fan);
        dealCards->IsRaycastable = dealCards->UseSuitOrdering = true;
        // The sorter keeps a bare pointer to this game and asks it for each place, so it must not
        // be used after the game is gone.
        groundCards = std::make_unique<Deck>(CardsDefaultParent(), std::make_shared<PointCardSorter>(std::bind_front(
                                                                       &PlainGame::GetGroundPlacement, this)));
    }

    MAIN_GAME_TYPES MainGameType() const override { return GameUtils::GetMainTypeByGame(type); }
    GAME_TYPES GameMode() const override { return type; }
    int MaxBidCount() const override { return 13; }
    // Playing a card is the only move, and only while an offer from the server stands.
    bool IsMoveAllowed(int move) const override {
        return move == TurnBasedGameMoves::PLAY_CARD && CurrentAvailableMoves();
    }

private:
    ConfigPtr OnlineConfig() const override { return std::make_shared<OnlineBatakGameConfig>(); }
    ConfigPtr OfflineConfig() const override { return std::make_shared<OfflineBatakGameConfig>(); }
    ConfigPtr TutorialConfig() const override { return std::make_shared<TutorialBatakGameConfig>(); }
    // All message types are batak's, whatever the game type, so even an Okey table here has to be
    // sent batak-shaped messages.
    ResponseFactory SyncModelType() const override { return FactoryOf<batak::SyncGameStateViewModel>(); }
    ResponseFactory DealModelType() const override { return FactoryOf<batak::DealCardViewModel>(); }
    ResponseFactory PlayModelType() const override { return FactoryOf<batak::PlayCardViewModel>(); }
    ResponseFactory FinishGameType() const override { return FactoryOf<batak::FinishGameViewModel>(); }
    ResponseFactory FinishRoundType() const override { return FactoryOf<batak::FinishRoundViewModel>(); }
    ResponseFactory AvailableMovesType() const override { return FactoryOf<batak::AvailableMovesViewModel>(); }
    bool CanPlayOnDealCards() const override { return false; }
    // A broadcast card triggers nothing more in this class; what the test sees comes from the base
    // game.
    void OnPlayCard(CardActor*, const BaseOfPlayCardViewModel&, bool) override {}

    std::unique_ptr<BaseRequestByGameStatus> PlayRequest(int id) override {
        return std::make_unique<PlayCardRequest>(id);
    }

    std::unique_ptr<CardDealer> NewCardDealer() override {
        return std::make_unique<BatakCardDealer>(noDigIn, nullptr, *dealCards, players, CardSource(), 0.35f);
    }

    // The cast is unchecked. It holds because AvailableMovesType makes every offer a batak one,
    // and it needs a current offer to read.
    const std::vector<int>& Offered() const {
        return static_cast<const batak::AvailableMovesViewModel&>(*CurrentAvailableMoves()).cards;
    }

    // Names a card only when there is no choice: an offer of card 7 alone gives 7, while an empty
    // offer or one of 7 and 9 gives nothing.
    std::optional<int> AutoPlayId() const override {
        return Offered().size() == 1 ? std::optional(Offered().front()) : std::nullopt;
    }

    void OnAvailableMoves(const AvailableMovesPtr& e) override {
        // Runs first because the loop below reads the current offer through Offered(), not the
        // message passed in.
        TurnBasedGame::OnAvailableMoves(e);
        for (CardActor* card : PlayableCards()) {
            // Set in both directions, so a card left out of this offer loses the playable state it
            // had from the last one.
            card->CanPlay = std::ranges::count(Offered(), card->Id()) > 0;
            card->SetHighlight(card->CanPlay ? CardActor::HIGHLIHTS::DEFAULT : CardActor::HIGHLIHTS::NON_PLAYABLE);
        }
    }

    GAME_TYPES type;
    // Used only as an argument to the dealer, and made without a sorter.
    Deck noDigIn;
};

// The factory receives just a layout and a pool, so the game type is fixed as a template argument,
// giving each type a function of its own.
template <GAME_TYPES type>
std::shared_ptr<TurnBasedGame> MakePlainGame(GameInspectorElements* layout, ObjectPool* pool) {
    return std::make_shared<PlainGame>(type, layout, pool);
}

// Adds one entry per type, in the order written. A list builds each entry in place and never moves
// it when more are added.
template <GAME_TYPES... types>
void RegisterPlainGames(std::list<TableClass>& classes) {
    (classes.emplace_back(types, &MakePlainGame<types>), ...);
}

}  // namespace

TableFixture::TableFixture() {
    using enum GAME_TYPES;
    RegisterPlainGames<SOLO, BIDDING, PAIRED, DISCARD, PISTI_SOLO_CLASSIC, OKEY_CLASSIC, OKEY_101, SPADES>(plainGames);
    // With empty handlers the server gives no answer of its own to these commands. A card the
    // player throws therefore changes nothing at the table until the test calls Play.
    for (const char* cmd : {"playcard", "startgame", "kickuserfromgameroom", "custom_leave_game"}) {
        server.ReplaceCommand(cmd, [](devserver::Account&, const SFSObject&) {});
    }
}

void TableFixture::Sit(GAME_TYPES type, int others, const SFSObject& roomVariables, int mySeat) {
    // A second call in the same test keeps the session and only opens another room.
    if (!room) SignIn();
    const int seats = GameUtils::PlayerCountByGame(type);
    // Copied so that defaults can be added; a finishMax or roomReward given by the test is kept,
    // but gameType is always overwritten.
    SFSObject variables = roomVariables;
    variables.Put("gameType", int(type));
    // A hall's room always names its target; without one the strip and its tip would offer a race to 0 points.
    if (!variables.ContainsKey("finishMax")) variables.Put("finishMax", 51);
    // And what its winner takes: nine tenths of each side's stake of 500, as the hall's own tables give.
    if (!variables.ContainsKey("roomReward"))
        variables.Put("roomReward", 450 * (GameUtils::IsGamePaired(type) ? 2 : seats));
    room = &server.CreateRoom({.variables = variables, .maxUsers = seats});
    // Seats are counted on from mine and wrap around. At a table of four, seat 3 with three others
    // fills 4, 1 and 2; a mySeat of 0 or less starts them at seat 1. They join before the player,
    // who thus enters a table already occupied.
    for (int other = 0; other < others; ++other) AddPlayer((std::max(mySeat, 0) + other) % seats + 1);
    room->Join(server.Player(), mySeat);
    WaitForMenu(Menus::GameTable);
}

devserver::Account& TableFixture::AddPlayer(int seat, const SFSObject& variables) {
    const QStringList names{"Ayşe", "Mehmet Yılmaz", "Zeynep", "Kemal"};
    // There are four names, so the seat must be from 1 to 4. The avatar number follows from it
    // too: seat 2 gets 8.
    devserver::Account& player =
        server.AddBot(names[seat - 1], {{"profilePhoto", QString("RESOURCE_avatars/%1").arg(seat * 4)}});
    // Set before joining, so the player enters the room with these variables already in place.
    player.SetVariables(variables);
    room->Join(player, seat);
    return player;
}

void TableFixture::Push(const QString& cmd, const SFSObject& params) {
    room->Broadcast(cmd, params);
    Advance(0.1);
}

void TableFixture::StartGame() {
    // The room counts as playing before the two messages arrive. The starter is player 1, wherever
    // the signed-in player sits.
    room->SetVariables({{"isPlaying", true}});
    Push("startingnewgame");
    Push("startingnewround", {{"starterPlayerId", 1}});
}

void TableFixture::Deal(const std::vector<int>& cards) {
    Push("dealcards", {{"cards", cards}});
    // Comes on top of the 0.1 seconds in Push, so the cards have 3.3 seconds to be dealt out.
    Advance(3.2);
}

void TableFixture::OfferCards(const std::vector<int>& cards, int countdown) {
    Push("availablemoves", {{"currentPlayerId", server.Player().PlayerId()},
                            {"movementIndex", ++movementIndex},
                            {"countdown", countdown},
                            {"playableCards", cards}});
}

void TableFixture::Play(int seat, int cardId) {
    // The seat number is sent as the player id. Nothing checks the card against the last offer, so
    // a test can play any card from any seat.
    Push("playcard", {{"cardId", cardId}, {"currentPlayerId", seat}});
}

TurnBasedGame& TableFixture::Game() {
    return *Require(GamePlayControl::CurrentGame(), "The table's game");
}

PlayerActor& TableFixture::Seat(int playerId) {
    return *Require(Game().GetPlayerByPlayerId(playerId), "The seat");
}

CardActors TableFixture::ShownCards() const {
    CardActors cards = All<CardActor>();
    cards.removeIf([](const CardActor* card) { return !card->IsOnScreen(); });
    return cards;
}

QVector2D TableFixture::IndexOf(int cardId) {
    // The offset is fixed and does not follow the card's scale or tilt, so it suits a card lying
    // nearly upright at its usual size.
    return Scene::CanvasPosition(Game().GetCard(cardId)) + QVector2D(-44, 30);
}

}  // namespace tessel
