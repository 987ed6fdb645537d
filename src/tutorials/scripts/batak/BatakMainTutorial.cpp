/*
 * Turns short script calls into the queued steps of a Batak hand. The helpers queue either a
 * server command with its view model through AddCommand or an overlay action through Do, so the
 * order of calls is the order in which the steps run. Card texts are parsed while the script is
 * being queued, but card actors, buttons and the table are looked up inside the lambdas, when a
 * step runs. An offer of a bid or a suit is separate from its outcome: a script queues
 * AvailableBid or AvailableSuit first and the matching SelectBid or SelectSuit after it.
 */
#include "tutorials/scripts/batak/BatakMainTutorial.h"

#include "games/batak_pisti/batak/BatakGame.h"
#include "net/ServerGameCmds.h"
#include "offline/rules/Card.h"
#include "protocol/batak/BatakMessages.h"
#include "table/cards/CardActor.h"
#include "table/game/TurnBasedGame.h"
#include "table/layouts/BatakInspectorElements.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {
namespace {

// Pauses in seconds: after a played card, before a trick is closed, and after the deal.
constexpr float playCardAfterSeconds = 0.2f;
constexpr float trickEndSeconds = 1;
constexpr float dealAfterSeconds = 1.5f;

/// The choice under the finger, or one of its parents.
template <class Item>
Item* ChoiceAt(QQuickItem* touched) {
    // Starts with the touched item itself and climbs, since a touch may land on a child of the
    // choice, such as its label. A null item skips the loop and gives nullptr.
    for (QQuickItem* item = touched; item; item = item->parentItem()) {
        if (auto* choice = qobject_cast<Item*>(item)) return choice;
    }
    return nullptr;
}

}  // namespace

const GameTutorial::Layout BatakMainTutorial::A{{0, 65}, {300, 75}, {70, 100}};
const GameTutorial::Layout BatakMainTutorial::B{{35, 65}, {415, 75}, {70, 100}};
const GameTutorial::Layout BatakMainTutorial::C{{0, 180}, {415, 50}, {95, 0}};
const GameTutorial::Layout BatakMainTutorial::D{{0, 65}, {300, 75}, {145, 100}};
const GameTutorial::Layout BatakMainTutorial::E{{-25, 130}, {450, 90}, {125, 40}};
const GameTutorial::Layout BatakMainTutorial::F{{-25, 180}, {450, 90}, {125, 0}};
const GameTutorial::Layout BatakMainTutorial::G{{0, 180}, {415, 50}, {120, -20}};
const GameTutorial::Layout BatakMainTutorial::H{{-25, 130}, {300, 75}, {100, 35}};
const GameTutorial::Layout BatakMainTutorial::I{{-25, 130}, {450, 90}, {125, 0}};
const GameTutorial::Layout BatakMainTutorial::J{{-25, 180}, {450, 90}, {150, -8}};
const GameTutorial::Layout BatakMainTutorial::K{{-25, 130}, {300, 75}, {125, 0}};
const GameTutorial::Layout BatakMainTutorial::L{{-25, 130}, {450, 90}, {150, 0}};
const GameTutorial::Layout BatakMainTutorial::M{{0, 180}, {415, 75}, {95, 0}};
const GameTutorial::Layout BatakMainTutorial::N{{0, 200}, {415, 50}, {120, -20}};

// The first character is the suit and the rest the rank, lowercased to match the rank texts of the
// hands: "S10" becomes SPADES and "10", "HA" becomes HEARTS and "a". The suit letter must be a
// capital. The length is tested first, so name[0] is not read from an empty text.
int BatakMainTutorial::CardOf(const QString& name) {
    static const QHash<QChar, Suits> suits{
        {'C', Suits::CLUBS}, {'H', Suits::HEARTS}, {'S', Suits::SPADES}, {'D', Suits::DIAMONDS}};
    if (name.size() < 2 || !suits.contains(name[0])) throw Error("Not a card: " + name);
    return offline::Card::GetCardId(suits[name[0]], name.mid(1).toLower());
}

// Keeps the order of the names and any duplicates; one bad name throws and no list comes back.
std::vector<int> BatakMainTutorial::CardsOf(const QStringList& names) {
    std::vector<int> ids;
    for (const QString& name : names) ids.push_back(CardOf(name));
    return ids;
}

// Hands are numbered by their place in the list, from 0, while the rest of the script counts seats
// from 1. The first hand therefore has playerId 0 here but belongs to seat 1.
offline::DealCardsModel BatakMainTutorial::DealOf(const QList<HandText>& hands) {
    offline::DealCardsModel deal;
    for (int hand = 0; hand < hands.size(); ++hand) {
        offline::Cards cards;
        const std::pair<Suits, QString> suits[] = {{Suits::SPADES, hands[hand].spades},
                                                   {Suits::HEARTS, hands[hand].hearts},
                                                   {Suits::CLUBS, hands[hand].clubs},
                                                   {Suits::DIAMONDS, hands[hand].diamonds}};
        for (const auto& [suit, ranks] : suits) {
            // An empty text means that the hand is void in that suit.
            if (ranks.isEmpty()) continue;
            const offline::Cards ids = offline::Card::GetCardIds(suit, ranks);
            cards.insert(cards.end(), ids.begin(), ids.end());
        }
        deal.addPlayerHand({.playerId = hand, .cards = cards});
    }
    return deal;
}

void BatakMainTutorial::DealCards(const QList<HandText>& hands) {
    // Id 0 is the first hand in the list, which is the player's. The other hands let a script show
    // the whole deal but go no further than this line.
    const offline::Cards mine = DealOf(hands).getCardsByPlayerId(0);
    AddCommand(ServerGameCmds::DEAL_CARDS, std::make_shared<batak::DealCardViewModel>(mine),
               {.waitTimeAfter = dealAfterSeconds});
}

// Scripts call this before they queue their own steps, so that the round has started by the time
// the cards are dealt.
void BatakMainTutorial::SetSequences() {
    GameTutorial::SetSequences();
    AddCommand(ServerGameCmds::STARTING_NEW_ROUND, std::make_shared<StartNewRoundViewModel>(1, 0));
}

batak::BatakGame& BatakMainTutorial::BatakMainGame() const {
    // The pointer form of dynamic_cast yields null for another kind of table instead of throwing,
    // and Require gets that pointer with a name for what was expected.
    return *Require(dynamic_cast<batak::BatakGame*>(&Game()), "The Batak table");
}

BatakInspectorElements& BatakMainTutorial::BatakInspectorElements() const {
    return *Require(BatakMainGame().BatakInspectorElements(), "The Batak table's layout");
}

BidItem* BatakMainTutorial::GetBidButton(int bidId) const {
    const QList<BidItem*> buttons = BatakInspectorElements().BidBtns();
    // Must come before the clamp: with no buttons the upper bound would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (buttons.isEmpty()) throw Error("The bid chooser has no buttons");
    // Bids count from 1 and the list from 0, so bid 7 is at index 6. A bid outside the range gets
    // the first or the last button. This relies on the buttons being in bid order from 1.
    return buttons[std::clamp(bidId - 1, 0, int(buttons.size()) - 1)];
}

// Queues four steps: the hand points at the bid, the overlay's status is switched, the bid is
// offered and awaited, and the hand moves on to the button that confirms it. The bid itself is not
// recorded here; the script queues SelectBid afterwards. The lambdas copy bidId and spokenOf
// because they run after this call has returned.
void BatakMainTutorial::AvailableBid(int playerId, int bidId, bool passable, BidWords spokenOf) {
    Do(
        [this, bidId, spokenOf] {
            Overlay().SetDialogueControllerClickableStatus(false, false);
            // With nothing else spoken of, the plain call is enough and no areas need to be kept
            // in sight.
            if (spokenOf.bids.isEmpty() && !spokenOf.says) {
                Overlay().SetHand(GetBidButton(bidId), HandPosition::BOTTOM);
                return;
            }
            // The words speak of these while the hand points: the glove leaves them in sight.
            Overlay().SetHand(GetBidButton(bidId), HandPosition::BOTTOM, {}, 0, [this, spokenOf] {
                // The list is built anew whenever the callback is called, so it follows the
                // buttons' current bounds. Buttons not active in the scene are left out.
                QList<PointingHand::Area> spoken;
                for (const int bid : spokenOf.bids) {
                    if (const BidItem* button = GetBidButton(bid); Scene::IsActiveInScene(button))
                        spoken.append({.name = QString("the bid %1 that the words speak of").arg(bid),
                                       .rect = Scene::CanvasBounds(button)});
                }
                const QQuickItem* says = BatakInspectorElements().bidSelection->GetOkBtnRectTrans();
                if (spokenOf.says && says && Scene::IsActiveInScene(says))
                    spoken.append({.name = "the button that says the bid", .rect = Scene::CanvasBounds(says)});
                return spoken;
            });
        },
        false);
    Clickable(true);
    // The offer lists a single bid and no cards or suits, and passable goes in as the last
    // argument.
    auto moves = std::make_shared<batak::AvailableMovesViewModel>(playerId, std::vector<int>{}, std::vector<int>{bidId},
                                                                  std::vector<Suits>{}, std::nullopt, false,
                                                                  batak::VictimCounts{}, passable);
    AddCommand(ServerGameCmds::AVAILABLE_MOVES, moves,
               {.needUserInteraction = true, .expectedCheck = [bidId](QQuickItem* touched) {
                    // Accepts a touch on the offered bid or on anything inside its item. A touch
                    // elsewhere finds no BidItem, and the null test keeps item->bid from being
                    // read.
                    const BidItem* item = ChoiceAt<BidItem>(touched);
                    return item && item->bid == bidId;
                }});
    Do(
        [this] {
            // Runs once the bid has been touched, and takes back the status that Clickable(true)
            // set for the choice.
            Overlay().SetDialogueControllerClickableStatus(false, false);
            Overlay().SetHand(BatakInspectorElements().bidSelection->GetOkBtnRectTrans(), HandPosition::BOTTOM);
        },
        true);
}

// Follows the same four steps as AvailableBid, with a single trump suit on offer and the passable
// argument fixed to true. SelectSuit has to be queued after it.
void BatakMainTutorial::AvailableSuit(int playerId, Suits suit) {
    Do(
        [this, suit] {
            Overlay().SetDialogueControllerClickableStatus(false, false);
            // The enum's number is the lookup key. value() gives a null pointer when there is no
            // such button, and Require receives that instead of a failed lookup.
            Overlay().SetHand(Require(BatakInspectorElements().SuitBtns().value(int(suit)), "The suit's button"),
                              HandPosition::BOTTOM);
        },
        false);
    Clickable(true);
    auto moves = std::make_shared<batak::AvailableMovesViewModel>(playerId, std::vector<int>{}, std::vector<int>{},
                                                                  std::vector<Suits>{suit}, std::nullopt, false,
                                                                  batak::VictimCounts{}, true);
    AddCommand(ServerGameCmds::AVAILABLE_MOVES, moves,
               {.needUserInteraction = true, .expectedCheck = [suit](QQuickItem* touched) {
                    // Compares the suit of the touched item, so touching another suit does not
                    // count as the expected choice.
                    const SuitItem* item = ChoiceAt<SuitItem>(touched);
                    return item && item->suit == suit;
                }});
    Do(
        [this] {
            Overlay().SetDialogueControllerClickableStatus(false, false);
            Overlay().SetHand(BatakInspectorElements().suitSelection->GetOkBtnRectTrans(), HandPosition::BOTTOM);
        },
        true);
}

void BatakMainTutorial::AvailableCard(int playerId, int cardId) {
    auto moves = std::make_shared<batak::AvailableMovesViewModel>(playerId, std::vector<int>{cardId});
    // The short constructor used here takes no passable argument, so the flag is set on the model
    // before it is queued.
    moves->isPassableBid = true;
    AddCommand(ServerGameCmds::AVAILABLE_MOVES, moves, {.needUserInteraction = true});
}

// Covers the card from the hint to the play: point, offer, close the words, play. It does not
// start the turn, so a script can put TurnStart and a Talk before it; IPlay does so without words.
void BatakMainTutorial::UserShouldPlayCard(int userId, int cardId) {
    // The partner's open hand lies above the card, so the hand comes from below there.
    const bool isMine = userId == 1;
    Do(
        [this, cardId, isMine] {
            Overlay().SetHand(Game().GetCard(cardId), isMine ? HandPosition::TOP : HandPosition::BOTTOM,
                              isMine ? QVector2D(-1, 2) : QVector2D(-1, -2));
        },
        false);
    AvailableCard(userId, cardId);
    CloseDialogue();
    PlayCard(userId, cardId);
}

// The model also names the seat that follows, from NextPlayer. The short wait keeps the cards of
// consecutive seats from landing at once.
void BatakMainTutorial::PlayCard(int playerId, int cardId) {
    AddCommand(ServerGameCmds::PLAY_CARD,
               std::make_shared<batak::PlayCardViewModel>(cardId, playerId, NextPlayer(playerId)),
               {.waitTimeAfter = playCardAfterSeconds});
}

// playerBids is the whole table of bids after this one, not just the change. Nothing is
// accumulated between calls, so each script repeats the earlier bids: {1: 5}, then {1: 5, 2: 6}.
void BatakMainTutorial::SelectBid(int playerId, int bidId, const Bids& playerBids) {
    AddCommand(ServerGameCmds::SELECT_BID, std::make_shared<batak::SelectBidViewModel>(
                                               playerId, NextPlayer(playerId), playerBids, bidId, 0, false, true));
}

void BatakMainTutorial::SelectSuit(int playerId, Suits suit) {
    // The choosing seat fills both player arguments, whereas a bid or a card passes the next seat
    // as well.
    AddCommand(ServerGameCmds::SELECT_TRUMP_SUIT,
               std::make_shared<batak::SelectTrumpSuitViewModel>(suit, playerId, playerId));
}

void BatakMainTutorial::OpenHand(int playerId, std::vector<int> cards) {
    AddCommand(ServerGameCmds::OPEN_HAND, std::make_shared<batak::OpenHandViewModel>(playerId, std::move(cards)));
}

void BatakMainTutorial::FinishTurn(int winnerId) {
    // The wait comes before the command, so the last card stays on the table for a second before
    // the trick is closed.
    AddCommand(ServerGameCmds::TURN_FINISH, std::make_shared<batak::TurnFinishViewModel>(winnerId),
               {.waitTimeBefore = trickEndSeconds});
}

void BatakMainTutorial::FinishGame(int jackpotWinner, const QList<ScoreLine>& lines) {
    PlayerScores scores;
    for (const ScoreLine& line : lines) {
        // Each line becomes one player's score with a single round in its list, in the order
        // given.
        scores.push_back(
            std::make_shared<batak::BatakPlayerScore>(line.playerId, line.hasPot, line.jackpotBreakRound, line.place,
                                                      std::vector{RoundScore{.score = line.score}}, false));
    }
    AddCommand(ServerGameCmds::FINISH_GAME, std::make_shared<batak::FinishGameViewModel>(jackpotWinner, scores));
    // From here on the hand can no longer be left half-way.
    Do(
        [this] {
            Overlay().SetExitBtn(false);
            Overlay().SetMenuBtn(false);
        },
        false);
}

void BatakMainTutorial::Plays(int playerId, const QString& card) {
    TurnStart(playerId);
    PlayCard(playerId, CardOf(card));
}

void BatakMainTutorial::IPlay(const QString& card) {
    TurnStart(1);
    UserShouldPlayCard(1, CardOf(card));
}

// Queues the plays from left to right: "3 D3, 4 D2 > 1" gives seat 3's card, seat 4's card and a
// trick for seat 1. The winner is taken as written, not worked out from the cards. Without ">" the
// trick stays open, so a script can put words or a cutout between two cards and finish it with
// another call.
void BatakMainTutorial::Trick(const QString& cards) {
    const QStringList parts = cards.split('>');
    for (const QString& play : parts[0].split(',', Qt::SkipEmptyParts)) {
        // After the split at commas a play may begin with a space, as in " 4 D2"; skipping empty
        // parts leaves exactly the seat and the card.
        const QStringList seatAndCard = play.split(' ', Qt::SkipEmptyParts);
        if (seatAndCard.size() != 2) throw Error("Not a play: " + play);
        const int seat = seatAndCard[0].toInt();
        if (seat == 1) {
            IPlay(seatAndCard[1]);
        } else {
            Plays(seat, seatAndCard[1]);
        }
    }
    if (parts.size() > 1) FinishTurn(parts[1].trimmed().toInt());
}

void BatakMainTutorial::Clickable(bool clickable) {
    Do([this, clickable] { Overlay().SetDialogueControllerClickableStatus(clickable, false); }, false);
}

void BatakMainTutorial::CutOutCards(const QStringList& cards, bool waits, float waitBefore) {
    // Parsed now, so a wrong name throws while the script is being built; the actors are fetched
    // when the step runs.
    const std::vector<int> ids = CardsOf(cards);
    Do(
        [this, ids] {
            QList<QQuickItem*> actors;
            for (const int id : ids) actors.append(Game().GetCard(id));
            Overlay().SetCutoutObjToRect(actors);
        },
        waits, waitBefore);
}

// Looks among the cards on the ground, not in a hand, so it must be queued after the card is
// played and before FinishTurn closes the trick. The step throws if the card is not there.
void BatakMainTutorial::CutOutTableCard(const QString& card, bool waits, float waitBefore) {
    const int id = CardOf(card);
    Do(
        [this, id] {
            const QList<QQuickItem*> ground = GroundCards();
            const auto found = std::ranges::find_if(
                ground, [id](QQuickItem* item) { return static_cast<CardActor*>(item)->Id() == id; });
            if (found == ground.end()) throw Error("The card is not on the table");
            Overlay().SetCutoutObjToRect({*found});
        },
        waits, waitBefore);
}

void BatakMainTutorial::CloseDialogue() {
    Do([this] { Overlay().CloseDialogue(true); }, false);
}

void BatakMainTutorial::Talk(const Dialogue& dialogue, bool waits, float waitBefore,
                             std::optional<TUTORIAL_GIRL_POSE> pose) {
    Do(
        [this, dialogue, pose] {
            // Without a pose the current one is left as it is.
            if (pose) Overlay().SetTutorialGirlPose(*pose);
            Overlay().SetDialogue(dialogue);
        },
        waits, waitBefore);
}

// Acts at once instead of queuing a step, so scripts call it from inside a Do lambda. The three
// numbers are cast to their enums without a range check.
void BatakMainTutorial::FrameResult(int pos, int size, int color, float seconds) {
    Overlay().SetTutorialFinishFrame(FramePos(pos), FrameSize(size), FrameColor(color), seconds);
}

}  // namespace tessel::tutorials
