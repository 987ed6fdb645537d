/*
 * Queues the 101 Okey lesson, from a fixed deal through draws, openings and discards to the
 * finish. SetSequences adds the steps in order, and their lambdas look up tiles, piles and buttons
 * when a step runs, because the table has changed by then. Tiles are named by short strings that
 * TileOf turns into ids, and a name has to match what the earlier steps left on the rack or the
 * table. Beside the queue, the dialogue keeps clear of what is on show and the menu button follows
 * the top panel's opacity.
 */
#include "tutorials/scripts/okey/Okey101Tutorial.h"

#include "games/okey/piles/ThrowDeck.h"
#include "games/okey/piles/ThrowDeckArgs.h"
#include "games/okey/rules/Tile.h"
#include "games/okey/table/OkeyGame.h"
#include "games/okey/table/OkeyInspectorElements.h"
#include "net/ServerGameCmds.h"
#include "platform/scene/Stage.h"
#include "protocol/okey/OkeyMessages.h"
#include "protocol/okey/OkeyOpeningMessages.h"
#include "protocol/okey/OkeyResults.h"
#include "table/cards/CardActor.h"
#include "table/game/TurnBasedGame.h"
#include "table/screen/GameHUD.h"
#include "table/screen/TablePanels.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {
namespace {

using okey::TileColor;
using enum TUTORIAL_GIRL_PLACING;

const GameTutorial::Layout L1{{170, -15}, {300, 75}, {0, -120}, TOP_LEFT};
const GameTutorial::Layout L2{{-10, 50}, {300, 75}, {80, -182}, TOP_LEFT};
const GameTutorial::Layout L3{{0, 50}, {300, 75}, {80, -182}, TOP_LEFT};
const GameTutorial::Layout L4{{0, 50}, {300, 75}, {80, 175}, BOTTOM_LEFT};
const GameTutorial::Layout L5{{0, 27.5f}, {300, 75}, {80, 197}, BOTTOM_LEFT};

// Between the exit button and the right seat's pile in the turn view.
constexpr double pileGap = 4;

constexpr float dealAfterSeconds = 1;
// Openings of three or five groups get this longer wait; the player's single run and single pair
// use the quick one.
constexpr float openingAfterSeconds = 3.5f;
constexpr float quickOpeningAfterSeconds = 0.5f;
constexpr float addCardAfterSeconds = 1;
constexpr float handIdleSeconds = 1;
constexpr float handMoveSeconds = 0.75f;
/// How much more an area of the hand's way and of the table's notes weighs than one of the round's strip, where the
/// lesson's words cannot leave all of them in sight: the way of the hand before the notes, the notes before the strip.
constexpr double wayWeight = 100;
constexpr double noteWeight = 10;
// The draws count down from here: the first passes 20 - 1 = 19 and the fifth, which is the last,
// 20 - 5 = 15.
constexpr int startDeckSize = 20;

constexpr int the101Minimum = 102;
constexpr int theirMinimum = 106;
constexpr int pairMinimum = 5;
constexpr int theirPairMinimum = 6;

using Buttons = okey::Okey101RightPanel::Buttons;

}  // namespace

// Reads a colour letter, a number and an optional apostrophe for the second pack: "O13'" is the
// orange 13 of the second pack, and K stands for black.
int Okey101Tutorial::TileOf(const QString& name) {
    static const QHash<QChar, TileColor> colors{
        {'R', TileColor::RED}, {'B', TileColor::BLUE}, {'O', TileColor::ORANGE}, {'K', TileColor::BLACK}};
    const bool isSecondPack = name.endsWith('\'');
    // The fake tiles have no number, so they are dealt with before the parsing below, which would
    // reject them.
    if (name == "F" || name == "F'") return okey::Tile::GetTileId(TileColor::FAKE, !isSecondPack, 0);
    bool isNumber = false;
    const int number = name.mid(1, name.size() - 1 - (isSecondPack ? 1 : 0)).toInt(&isNumber);
    // The test for an empty name comes first, so that name[0] is not reached without a character.
    if (name.isEmpty() || !colors.contains(name[0]) || !isNumber) throw Error("Not a tile: " + name);
    return okey::Tile::GetTileId(colors[name[0]], !isSecondPack, number);
}

// Keeps the order of the names, which OpenHand relies on for its groups. One unreadable name
// throws, and no list is returned.
std::vector<int> Okey101Tutorial::TilesOf(const QStringList& names) {
    std::vector<int> ids;
    for (const QString& name : names) ids.push_back(TileOf(name));
    return ids;
}

// The parts where the player acts share a pattern: words, a cut-out or hand that points, the moves
// allowed, then the command that carries the move out. One step holds the queue for the player,
// either a pointing step with waits set or AvailableMoves with needUserInteraction; a new part
// needs one of the two, not both.
void Okey101Tutorial::SetSequences() {
    using enum TUTORIAL_GIRL_POSE;
    using enum Place;
    OkeyMainTutorial::SetSequences();
    // Worked out at once and not as a step, so the right seat's pile and its anchors have to exist
    // when the sequence is set up.
    Overlay().SetCornerButtonsInset(BesideRightPile());
    // The lesson's menu button stands on the table's own, until the turn view hides that with the top panel and puts
    // the far seat's pile in its corner.
    if (GameHUD* hud = TurnBasedGame::GameHud()) {
        topPanel = hud->Panels().topPanelCanvasGroup;
        // Each run sets its steps up again.
        disconnect(followingTopPanel);
        // The handle is overwritten here. Without the disconnect an older connection would live
        // on, call FollowTopPanel a second time on each change and be out of OnCloseTutorial's
        // reach.
        followingTopPanel = connect(topPanel, &QQuickItem::opacityChanged, this, &Okey101Tutorial::FollowTopPanel);
    }
    // The red 2 of the first pack is the middle tile, which makes R3 the okey that later steps
    // swap and play.
    const int midTileNum = okey::Tile::GetTileId(TileColor::RED, true, 2);
    CreateDeck(midTileNum, midTileNum);

    // The board, a set, a run and a pair.
    Do([this] { Overlay().SetTutorialGirlPose(HANDS_TIED_FRONT); }, false);
    // The words do not wait but the cut-out after them does, so both are up before the queue
    // stops.
    Talk(0, L1, true, Backdrop::ON_HIDDEN, false);
    CutOut([this] { return Elements().okey101ScorePanel; }, true, true);
    CloseDialogue();
    Talk(1, L2, true, Backdrop::ON_HIDDEN, true);
    Talk(2, L3, true, Backdrop::ON_HIDDEN, false);
    CutOutTiles(RACK, {"R9", "O9'", "B9"}, true, true);
    Talk(3, L3, true, Backdrop::ON_HIDDEN, false);
    CutOutTiles(RACK, {"O7", "O8", "O9"}, true, true);
    Talk(4, L3, true, Backdrop::ON_HIDDEN, false);
    CutOutTiles(RACK, {"O3", "O3'"}, true, true);
    CloseDialogue();

    // Take the left player's discard, then give it back.
    TurnStart(4);
    PlayTile(4, TileOf("B3"), 0);
    TurnStart(1);
    AvailableMoves({.canTakeCardFromPlayer = true, .unlockedCardId = TilesOf({"B3"})});
    // Column first, then row, the reverse of the pairs in CreateDeck: (7, 0) is slot {0, 7}, where
    // B4 stands, and the hand below leads to that tile.
    SetPuttableBoard(7, 0);
    Talk(5, L4, false, Backdrop::OFF, false);
    HandLoops([this] { return GetThrowDeck(3).rect; }, [this] { return FindTileActor(RACK, "B4"); });
    CutOut([this] { return GetThrowDeck(3).rect; }, false, true);
    CloseDialogue();
    SeatCommand(ServerGameCmds::TAKE_CARD_FROM_PLAYER,
                std::make_shared<okey::TakeCardFromPlayerViewModel>(1, TileOf("B3")));
    Talk(6, L4, true, Backdrop::OFF, false);
    CutOut([this] { return Elements().okey101ScorePanel; }, true, true);
    // The same text again with next off: the first showing points at the score panel, this one at
    // the button that the player has to press.
    Talk(6, L4, false, Backdrop::OFF, false);
    CutOut([this] { return ButtonRect(Buttons::MOVE_BACK); }, false, false);
    HandAt([this] { return ButtonRect(Buttons::MOVE_BACK); }, false);
    AvailableMoves({.canGiveBackCard = true,
                    .lastTookCardFromPlayer = TileOf("B3"),
                    .unlockedCardId = TilesOf({"B3"}),
                    .needUserInteraction = true});
    CloseDialogue();
    SeatCommand(ServerGameCmds::GIVE_BACK_CARD, std::make_shared<okey::GiveBackCardViewModel>(1, TileOf("B3")));

    // Draw, and open runs and sets.
    AvailableMoves({.canTakeCard = true});
    // K10 belongs between K9 in slot {1, 1} and K11 in slot {1, 2}, so K11's slot is the target.
    SetPuttableBoard(2, 1);
    Talk(7, L4, false, Backdrop::OFF, false);
    CutOut([this] { return Stack(); }, false, false);
    HandAt([this] { return Stack(); }, true);
    CloseDialogue();
    SeatCommand(ServerGameCmds::TAKE_CARD_FROM_DECK,
                std::make_shared<okey::TakeCardFromDeckViewModel>(1, TileOf("K10"), startDeckSize - 1));
    AvailableMoves({.canOpenRunSet = true});
    Talk(8, L4, false, Backdrop::OFF, false);
    CutOut([this] { return ButtonRect(Buttons::RUN_SET_OPEN_HAND); }, false, false);
    HandAt([this] { return ButtonRect(Buttons::RUN_SET_OPEN_HAND); }, true);
    CloseDialogue();
    // The groups add up to 24 + 27 + 50 = 101. They take indexes 0 to 2; seat 3's groups go on
    // from 3 and seat 4's from 8, and the swap of the okey later names its pair by such an index.
    OpenHand(1, {0, 1, 2}, {{"O7", "O8", "O9"}, {"R9", "O9'", "B9"}, {"K8", "K9", "K10", "K11", "K12"}}, the101Minimum,
             pairMinimum, openingAfterSeconds);
    // A lock follows every opening in this lesson, so that the next AvailableMoves decides which
    // tiles are free again.
    LockAll();

    // Discard.
    Talk(9, L4, true, Backdrop::ON_HIDDEN, false);
    CutOutTiles(RACK, {"R12", "R13", "R1"}, true, true);
    CloseDialogue();
    Talk(10, L4, false, Backdrop::OFF, false);
    SetPuttableBoard(8, 1);
    HandLoops([this] { return FindTileActor(RACK, "R1"); }, [this] { return GetThrowDeck(0).rect; });
    AvailableMoves({.canPlayCard = true, .unlockedCardId = TilesOf({"R1"}), .needUserInteraction = true});
    PlayTile(1, TileOf("R1"), 0);
    CloseDialogue();

    // The others: a discard that could join a set, pairs with the okey, and a higher opening.
    TurnStart(2);
    // Seat 2 draws and throws the same tile, which leaves it the 21 tiles that FinishGame lists.
    // K9' is black, the one colour missing from the set R9, O9', B9.
    SeatCommand(ServerGameCmds::TAKE_CARD_FROM_DECK,
                std::make_shared<okey::TakeCardFromDeckViewModel>(2, TileOf("K9'"), startDeckSize - 2));
    PlayTile(2, TileOf("K9'"), 0);
    Talk(11, L4, true, Backdrop::OFF, false);
    CutOut([this] { return GetThrowDeck(1).rect; }, true, true);
    CutOutTiles(TABLE, {"R9", "O9'", "B9"}, true, true);
    CloseDialogue();
    TurnStart(3);
    SeatCommand(ServerGameCmds::TAKE_CARD_FROM_DECK,
                std::make_shared<okey::TakeCardFromDeckViewModel>(3, TileOf("O5"), startDeckSize - 3));
    // Queued ahead of the opening, since seat 3 opens with pairs. In its second pair the okey R3
    // stands in for O13 beside O13'.
    GoPair(3);
    OpenHand(3, {3, 4, 5, 6, 7}, {{"K1", "K1'"}, {"R3", "O13'"}, {"O4", "O4'"}, {"B6", "B6'"}, {"K7", "K7'"}},
             the101Minimum, pairMinimum, openingAfterSeconds);
    LockAll();
    Talk(12, L4, true, Backdrop::OFF, false);
    CutOutTiles(TABLE, {"K1", "K7'"}, true, true);
    CloseDialogue();
    PlayTile(3, TileOf("O5"), 0);
    TurnStart(4);
    SeatCommand(ServerGameCmds::TAKE_CARD_FROM_DECK,
                std::make_shared<okey::TakeCardFromDeckViewModel>(4, TileOf("K4"), startDeckSize - 4));
    // These groups come to 36 + 24 + 46 = 106, more than the 101 that seat 1 opened with.
    OpenHand(4, {8, 9, 10}, {{"K11'", "K12'", "K13"}, {"R7", "R8", "R9'"}, {"B10", "B11", "B12", "B13"}}, theirMinimum,
             theirPairMinimum, openingAfterSeconds);
    LockAll();
    Talk(13, L5, true, Backdrop::ON_HIDDEN, false);
    CutOutTiles(TABLE, {"K11'", "R7", "B13"}, true, true);
    CloseDialogue();
    PlayTile(4, TileOf("K4"), 0);

    // Draw, and open a run.
    TurnStart(1);
    LockAll();
    AvailableMoves({.canTakeCard = true});
    // B3' goes to the slot of B4, between B2 and B4, and completes the blue run from 1 to 5.
    SetPuttableBoard(7, 0);
    Talk(14, L4, false, Backdrop::OFF, false);
    CutOut([this] { return Stack(); }, false, false);
    HandAt([this] { return Stack(); }, true);
    CloseDialogue();
    SeatCommand(ServerGameCmds::TAKE_CARD_FROM_DECK,
                std::make_shared<okey::TakeCardFromDeckViewModel>(1, TileOf("B3'"), startDeckSize - 5));
    CutOutTiles(RACK, {"B1", "B5"}, true, false);
    Talk(15, L4, true, Backdrop::OFF, true);
    CutOut([this] { return ButtonRect(Buttons::RUN_SET_OPEN_HAND); }, false, false);
    Talk(15, L4, false, Backdrop::OFF, false);
    HandAt([this] { return ButtonRect(Buttons::RUN_SET_OPEN_HAND); }, false);
    AvailableMoves({.canOpenRunSet = true, .needUserInteraction = true});
    CloseDialogue();
    OpenHand(1, {11}, {{"B1", "B2", "B3'", "B4", "B5"}}, theirMinimum, theirPairMinimum, quickOpeningAfterSeconds);
    LockAll();

    // Open a pair.
    Talk(16, L4, true, Backdrop::OFF, false);
    CutOutTiles(RACK, {"O3", "O3'"}, true, true);
    Talk(16, L4, false, Backdrop::OFF, false);
    CutOut([this] { return ButtonRect(Buttons::PAIR_OPEN_HAND); }, false, false);
    HandAt([this] { return ButtonRect(Buttons::PAIR_OPEN_HAND); }, false);
    AvailableMoves({.canOpenPair = true, .needUserInteraction = true});
    OpenHand(1, {10}, {{"O3", "O3'"}}, theirMinimum, theirPairMinimum, quickOpeningAfterSeconds);
    LockAll();
    CloseDialogue();

    // Swap a tile for the okey in seat 3's pair.
    CutOutTiles(RACK, {"O13"}, true, false);
    Talk(17, L4, true, Backdrop::OFF, true);
    CloseDialogue();
    Talk(17, L4, false, Backdrop::OFF, false);
    HandLoops([this] { return FindTileActor(RACK, "O13"); }, [this] { return FindTileActor(TABLE, "R3"); });
    SetPuttableBoard(15, 1);
    AvailableMoves({.canAddCard = true, .unlockedCardId = TilesOf({"O13"}), .needUserInteraction = true});
    // R3 lies on the table and is not among the ids unlocked just above, so it gets a step of its
    // own.
    Do([this] { Game().LockUnlockCard(TilesOf({"R3"}), false, false); }, false);
    CloseDialogue();
    // Slot {1, 5} is free and lies just before R12 in {1, 6}, where the okey is needed for the
    // last run.
    SetPuttableBoard(5, 1);
    // No tile is added and one is replaced. Group 4 is seat 3's second pair, as its groups count
    // from 3; it takes O13 and gives up R3, so it becomes a true pair of orange 13s.
    AddCommand(
        ServerGameCmds::ADD_CARD,
        std::make_shared<okey::AddCardViewModel>(1, std::vector<okey::AddCardItem>{},
                                                 std::vector{okey::ReplaceCardItem(4, TileOf("O13"), TileOf("R3"))}),
        {.waitTimeAfter = addCardAfterSeconds});

    // Open with the okey, and finish.
    Talk(18, L4, true, Backdrop::OFF, false);
    CutOutTiles(RACK, {"R3", "R12", "R13"}, true, true);
    Talk(18, L4, false, Backdrop::OFF, false);
    CutOut([this] { return ButtonRect(Buttons::RUN_SET_OPEN_HAND); }, false, false);
    HandAt([this] { return ButtonRect(Buttons::RUN_SET_OPEN_HAND); }, false);
    AvailableMoves({.canOpenRunSet = true, .needUserInteraction = true});
    CloseDialogue();
    // The okey R3 plays the red 11, so the run is 11, 12, 13. After it only R10 is left on the
    // rack.
    OpenHand(1, {7}, {{"R3", "R12", "R13"}}, theirMinimum, theirPairMinimum, 0);
    LockAll();
    Talk(19, L4, false, Backdrop::OFF_HIDDEN, false);
    // The finishing tile is led to the middle of the stack, not to the player's own pile as R1
    // was.
    HandLoops([this] { return FindTileActor(RACK, "R10"); }, [this] { return Elements().stackMiddle; });
    SetPuttableBoard(14, 1);
    AvailableMoves({.canPlayCard = true, .unlockedCardId = TilesOf({"R10"}), .needUserInteraction = true});
    CloseDialogue();
    FinishGame();
    CloseDialogue();
}

// Deals seat 1's 21 tiles and then sets each one in its slot. The same tiles are written in two
// lists, by colour for the deal and by slot for the rack, and the two have to agree.
void Okey101Tutorial::CreateDeck(int midTileNum, int middleTileId) {
    std::vector<int> cards;
    // A number given twice stands for the tiles of both packs: the orange 3, 3 are the O3 and O3'
    // placed below.
    const std::pair<TileColor, std::vector<int>> hand[] = {{TileColor::RED, {1, 9, 10, 12, 13}},
                                                           {TileColor::BLUE, {1, 2, 4, 5, 9}},
                                                           {TileColor::ORANGE, {3, 3, 7, 8, 9, 9, 13}},
                                                           {TileColor::BLACK, {8, 9, 11, 12}}};
    for (const auto& [color, numbers] : hand) {
        const okey::Tiles ids = okey::Tile::GetTileIds(color, numbers);
        cards.insert(cards.end(), ids.begin(), ids.end());
    }
    Do([this] { Overlay().SetDialogueControllerClickableStatus(false, false); }, false);
    AddCommand(ServerGameCmds::DEAL_CARDS,
               std::make_shared<okey::DealCardsViewModel>(cards, middleTileId, startDeckSize,
                                                          okey::Tile::GetOkeyIds(TileColor::RED, midTileNum)),
               {.waitTimeAfter = dealAfterSeconds});
    LockAll();

    // Slots are {row, column} in two rows. Gaps keep the groups apart, while B2 and B4, and K9 and
    // K11, stand side by side until the missing tile is drawn.
    const std::pair<SlotIndex, QString> rack[] = {
        {{0, 0}, "O7"},   {{0, 1}, "O8"},   {{0, 2}, "O9"},   {{0, 5}, "B1"},  {{0, 6}, "B2"}, {{0, 7}, "B4"},
        {{0, 8}, "B5"},   {{0, 12}, "R9"},  {{0, 13}, "O9'"}, {{0, 14}, "B9"}, {{1, 0}, "K8"}, {{1, 1}, "K9"},
        {{1, 2}, "K11"},  {{1, 3}, "K12"},  {{1, 6}, "R12"},  {{1, 7}, "R13"}, {{1, 8}, "R1"}, {{1, 10}, "O3"},
        {{1, 11}, "O3'"}, {{1, 14}, "R10"}, {{1, 15}, "O13"}};
    for (const auto& [slot, tile] : rack) PutBoard(slot, TileOf(tile));
}

// The dialogue is built when the step is queued, but both callbacks given to KeepDialogueClear
// read the table anew at each call, so their answers follow the tiles and notes as these change.
void Okey101Tutorial::Talk(int text, const Layout& layout, bool next, Backdrop backdrop, bool waits) {
    const Dialogue dialogue = Says("TUTORIAL.OKEY101." + QString::number(text), layout, next, backdrop);
    Do(
        [this, dialogue] {
            Overlay().SetDialogue(dialogue);
            // The words are about the tiles, so they leave those on the rack, those laid open and the newest discards
            // in sight, and the lesson's menu and exit buttons, which the turn view's narrow top brings close. Where
            // the table leaves room they keep off the way of the hand where it drags a tile too, then off the table's
            // notes of what to do with the tiles, then off the strip of the round and the rack's score. Tiles that the
            // step before laid open may still fly there, and the table may show its note only at a later step: the
            // words keep off where they come to rest.
            Overlay().KeepDialogueClear(
                [this] {
                    using InSight = TutorialDialogueController::InSight;
                    QList<InSight> inSight;
                    const auto add = [&inSight](const QString& name, const QList<QRectF>& rects, Placer::Need need,
                                                double weight) {
                        for (const QRectF& rect : rects)
                            inSight.append({.name = name, .rect = rect, .need = need, .weight = weight});
                    };
                    add("a tile", ShownTileBounds(), Placer::Need::Must, 1);
                    add("a corner button", Overlay().CornerButtonBounds(), Placer::Need::Must, 1);
                    // The weights keep their order even when added up: four notes at 10 make 40,
                    // less than one area of the hand's way at 100, and the two fact panels at 1
                    // make 2, less than one note.
                    add("the hand's way", Overlay().HandWayBounds(), Placer::Need::Should, wayWeight);
                    add("the table's note", ShownNoteBounds(), Placer::Need::Should, noteWeight);
                    add("the round's facts", ShownFactBounds(), Placer::Need::Should, 1);
                    return inSight;
                },
                [lesson = QPointer(this)]() -> std::optional<QList<QRectF>> {
                    // An empty optional means that nothing can be told yet, unlike an empty list,
                    // which means that the tiles rest and no note is shown. The guarded pointer
                    // turns null once the lesson is destroyed, so a late call ends here.
                    if (!lesson || lesson->AreTilesMoving()) return std::nullopt;
                    return lesson->ShownNoteBounds();
                });
        },
        waits);
}

// Gathers actors from the rack, the opened areas and the discard piles, and passes over a source
// that is not there.
CardActors Okey101Tutorial::ShownTiles() const {
    CardActors shown;
    if (const SlotController* rack = Elements().boardSlotController) shown = rack->CardActors();
    if (const auto* opened = Elements().cellControllerGroup) {
        for (const SlotController* area : opened->ActiveSlotControllers()) shown.append(area->CardActors());
    }
    // And the newest discards that each seat's pile shows: the left player's may be taken, and every one counts.
    for (int seat = 1; seat <= PlayerCount(); ++seat) {
        if (const okey::ThrowDeck* pile = OkeyMainGame().ThrowDeckByPlayerId(seat)) shown.append(pile->Items());
    }
    // Null entries are sorted out before the scene is asked, so ShownTileBounds and AreTilesMoving
    // can use each actor without a check.
    shown.removeIf([](const CardActor* actor) { return !actor || !Scene::IsActiveInScene(actor); });
    return shown;
}

QList<QRectF> Okey101Tutorial::ShownTileBounds() const {
    QList<QRectF> bounds;
    for (const CardActor* actor : ShownTiles()) bounds.append(Scene::CanvasBounds(actor));
    return bounds;
}

// With no tile on show the answer is false, so an empty table counts as at rest.
bool Okey101Tutorial::AreTilesMoving() const {
    const CardActors shown = ShownTiles();
    return std::ranges::any_of(shown, [](const CardActor* actor) { return actor->IsMoving(); });
}

QList<QRectF> Okey101Tutorial::ShownNoteBounds() const {
    QList<QRectF> bounds;
    const QQuickItem* const notes[] = {Elements().firstInfoTakeCardFromDeck, Elements().firstInfoPlayCard,
                                       Elements().highlightFinishGame, Elements().highlightFinishGameOrContinue};
    // A note that is null or not active in the scene gives no rectangle, so the list can be empty.
    for (const QQuickItem* note : notes) {
        if (note && Scene::IsActiveInScene(note)) bounds.append(Scene::CanvasBounds(note));
    }
    return bounds;
}

QList<QRectF> Okey101Tutorial::ShownFactBounds() const {
    QList<QRectF> bounds;
    const QQuickItem* const shown[] = {Elements().okey101MiddleInfoPanel, Elements().okey101ScorePanel};
    for (const QQuickItem* facts : shown) {
        if (facts && Scene::IsActiveInScene(facts)) bounds.append(Scene::CanvasBounds(facts));
    }
    return bounds;
}

void Okey101Tutorial::CloseDialogue() {
    Do([this] { Overlay().CloseDialogue(true); }, false);
}

void Okey101Tutorial::LockAll() {
    LockUnlockAllCardsInUse(true, false);
}

// The names are captured by copy and looked up when the step runs. TileActor throws if a tile is
// not in that place by then, so opened tiles can be named only after the step that opens them.
void Okey101Tutorial::CutOutTiles(Place place, const QStringList& tiles, bool blocksTouches, bool waits) {
    Do(
        [this, place, tiles, blocksTouches] {
            QList<QQuickItem*> actors;
            for (const QString& tile : tiles) actors.append(TileActor(place, tile));
            Overlay().SetCutoutObjToRect(actors, {.isRaycastable = blocksTouches});
        },
        waits);
}

// Takes a function and not an item, so that the pile or button is read when the step runs and not
// when the queue is built.
void Okey101Tutorial::CutOut(std::function<QQuickItem*()> target, bool blocksTouches, bool waits) {
    Do([this, target, blocksTouches] { Overlay().SetCutoutObjToRect({target()}, {.isRaycastable = blocksTouches}); },
       waits);
}

void Okey101Tutorial::HandAt(std::function<QQuickItem*()> target, bool waits) {
    Do([this, target] { Overlay().SetHand(target(), HandPosition::BOTTOM); }, waits);
}

// Callers pass FindTileActor for tiles, not TileActor, because the ends are asked for again by the
// path callback and a tile may be gone by then: null gives an empty path, where TileActor would
// throw. At the start of the step both ends are still required.
void Okey101Tutorial::HandLoops(std::function<QQuickItem*()> from, std::function<QQuickItem*()> to) {
    Do(
        [this, from, to] {
            Require(from(), "The hand's start");
            Require(to(), "The hand's end");
            Overlay().KeepHandTravelling(
                [from, to]() -> QList<QVector2D> {
                    const QQuickItem* start = from();
                    const QQuickItem* end = to();
                    // A tile that has left where the step found it, as one under the finger has, leaves the loop be.
                    if (!start || !end) return {};
                    return {Scene::WorldPosition(start), Scene::WorldPosition(end)};
                },
                [this](const QList<QVector2D>& path) {
                    Overlay().HandMove(path, HandPosition::BOTTOM, handIdleSeconds, handMoveSeconds);
                });
        },
        false);
}

// groupIndexes and groups run side by side, the first index for the first group, so both need the
// same length. The view model takes the two minimums before the groups, unlike the parameters
// here.
void Okey101Tutorial::OpenHand(int playerId, const std::vector<int>& groupIndexes, const QList<QStringList>& groups,
                               int minOpenHandSerialScore, int minOpenHandPairScore, float waitAfter) {
    std::vector<std::vector<int>> cardGroups;
    for (const QStringList& group : groups) cardGroups.push_back(TilesOf(group));
    AddCommand(ServerGameCmds::OPEN_HAND_OKEY,
               std::make_shared<okey::OpenHandViewModel>(playerId, groupIndexes, minOpenHandSerialScore,
                                                         minOpenHandPairScore, cardGroups),
               {.waitTimeAfter = waitAfter});
}

void Okey101Tutorial::SeatCommand(const QString& command, std::shared_ptr<EventArgs> args, float waitAfter) {
    AddCommand(command, std::move(args), {.waitTimeAfter = waitAfter});
}

void Okey101Tutorial::FinishGame() {
    struct Line {
        int playerId;
        int place;
        int score;
        QStringList tiles;
    };
    // Typed in and not worked out; the places follow the scores from the lowest up. Seat 3 opened
    // pairs, and its tiles add up to 74, which doubled gives 148. Seat 4's 65 is the plain sum of
    // its tiles. Seat 2 has not opened and still holds 21 tiles.
    const Line lines[] = {
        {1, 1, -101, {}},
        {2, 4, 303, {"F",  "F'",  "R13'", "R6",  "R6'", "R4",   "R4'",  "O6", "O6'", "O1", "O7'",
                     "O2", "B1'", "B4'",  "B5'", "B8",  "B10'", "B12'", "K2", "K6",  "K6'"}},
        {3, 3, 148, {"R1'", "R2'", "R10'", "R12'", "O1'", "O2'", "O8'", "B7", "K8'", "K10'", "K13'"}},
        {4, 2, 65, {"O5'", "O10'", "O11'", "B2'", "B7'", "B8'", "K2'", "K3", "K3'", "K4'", "K5", "K5'"}}};
    PlayerScores scores;
    for (const Line& line : lines) {
        scores.push_back(std::make_shared<okey::OkeyPlayerScore>(
            line.playerId, false, -1, line.place, std::vector{RoundScore{.score = line.score}}, TilesOf(line.tiles)));
    }
    // R10 has to be the one tile the steps above leave on the player's rack, and this command
    // waits for the player's own move.
    AddCommand(ServerGameCmds::FINISH_GAME, std::make_shared<okey::FinishGameViewModel>(TileOf("R10"), 0, scores),
               {.waitTimeAfter = 0.5f, .needUserInteraction = true});
}

QPointF Okey101Tutorial::BesideRightPile() const {
    // The side columns keep their distance from the middle on the widest screens, so the pile stands further in from
    // the edge there.
    const okey::ThrowDeckArgs& pile = GetThrowDeck(1);
    // Asks for the anchor of the turn view and not for where the pile is now, because the inset is
    // set before that view comes up.
    const QQuickItem* turnPlace =
        Require(pile.stateAnchors.value(int(okey::ThrowDeck::STATE::MyTurn)), "The turn place");
    const double pileLeft = Scene::CanvasPosition(turnPlace).x() - Scene::CanvasBounds(pile.rect).width() / 2;
    // Canvas positions count from the middle, so half the width is the right edge. On a canvas
    // 1600 wide, a pile 80 wide at x = 700 starts at 660, and the inset is 800 - 660 + 4 = 144.
    return {Stage::Current().CanvasSize().x() / 2 - pileLeft + pileGap, 0};
}

void Okey101Tutorial::OnCloseTutorial() {
    // The table plays on without the lesson, and without its overlay, which this would move.
    disconnect(followingTopPanel);
    OkeyMainTutorial::OnCloseTutorial();
}

// Runs on each change of the opacity, so a fade switches the inset as it passes one half. With no
// panel the top counts as shown and the inset is zero.
void Okey101Tutorial::FollowTopPanel() {
    const bool isHidden = topPanel && topPanel->opacity() < 0.5;
    Overlay().SetMenuButtonInset(isHidden ? BesideFarPile() : QPointF());
}

QPointF Okey101Tutorial::BesideFarPile() const {
    // In the turn view the far seat's pile stands in the top left corner, where the lesson's menu button would lie on
    // its tile.
    const okey::ThrowDeckArgs& pile = GetThrowDeck(2);
    const QQuickItem* turnPlace =
        Require(pile.stateAnchors.value(int(okey::ThrowDeck::STATE::MyTurn)), "The turn place");
    // The mirror of BesideRightPile, measured from the left edge: on a canvas 1600 wide, a pile 80
    // wide at x = -700 ends at -660, and the inset is 800 - 660 + 4 = 144.
    const double pileRight = Scene::CanvasPosition(turnPlace).x() + Scene::CanvasBounds(pile.rect).width() / 2;
    return {Stage::Current().CanvasSize().x() / 2 + pileRight + pileGap, 0};
}

// For steps that cannot go on without the tile: a missing one stops with an error that names the
// tile and the place, where FindTileActor returns null.
QQuickItem* Okey101Tutorial::TileActor(Place place, const QString& tile) const {
    if (QQuickItem* found = FindTileActor(place, tile)) return found;
    throw Error("The tile " + tile + (place == Place::RACK ? " is not on the rack" : " is not open on the table"));
}

// Matches by id, so the pack counts and O3 does not find O3'. An absent tile gives null, but a
// name that TileOf cannot read still throws.
QQuickItem* Okey101Tutorial::FindTileActor(Place place, const QString& tile) const {
    const int id = TileOf(tile);
    CardActors shown;
    if (place == Place::RACK) {
        shown = Require(Elements().boardSlotController, "The rack")->CardActors();
    } else {
        for (const SlotController* area :
             Require(Elements().cellControllerGroup, "The opened tiles")->ActiveSlotControllers())
            shown.append(area->CardActors());
    }
    const auto found = std::ranges::find_if(shown, [id](const CardActor* actor) { return actor && actor->Id() == id; });
    return found != shown.end() ? *found : nullptr;
}

QQuickItem* Okey101Tutorial::Stack() const {
    return Elements().stackCardImage;
}

}  // namespace tessel::tutorials
