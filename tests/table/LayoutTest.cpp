/*
 * Plays one trick at tables of four, three and two on several screen shapes, then checks that
 * names stay on the canvas, that playable cards keep clear of the seats and that a finger can
 * reach them. PlayATrick sets up the table and Check judges and leaves it, so the two must
 * alternate: the next table is opened once the last is gone.
 */
#include "TableFixture.h"
#include "platform/scene/Stage.h"

namespace tessel {
namespace {

struct Shape {
    const char* name;
    QSize screen;
};

class TableLayout : public TableFixture, public testing::WithParamInterface<Shape> {
protected:
    void PlayATrick(GAME_TYPES type, const std::vector<int>& hand) {
        Sit(type, 1);
        // Sit has filled seats 1 and 2; at a table for two this loop adds nobody.
        for (int seat = 3; seat <= Game().PlayerCount(); ++seat) AddPlayer(seat);
        Seat(2).SetTrumperStatus(true);
        StartGame();
        Deal(hand);
        // Seats 2 to 4 play cards 22 to 24, which are in none of the hands dealt below.
        for (int seat = 2; seat <= Game().PlayerCount(); ++seat) Play(seat, 20 + seat);
        if (Game().MainGameType() == MAIN_GAME_TYPES::BATAK) {
            // The first trick is still on the felt: nobody has taken one yet.
            for (PlayerActor* seat : Game().Players()) seat->SetBids(0, 4);
            Seat(2).SetTrumperStatus(true);
        }
        // These four are in each of the hands dealt below, so one offer serves all three tables.
        OfferCards({13, 14, 17, 20});
        Advance(5);
    }

    void ExpectEverythingInReach() {
        const QSizeF size = Stage::Current().Canvas()->size();
        // The origin lies in the middle of the canvas: a size of 1280 by 720 spans -640 to 640 and
        // -360 to 360.
        const QRectF canvas({-size.width() / 2, -size.height() / 2}, size);
        for (PlayerActor* seat : Game().Players()) {
            for (Label* text : All<Label>(Scene::FindByName(seat, "Name"))) {
                EXPECT_TRUE(canvas.contains(Scene::CanvasBounds(text))) << seat->PlayerId();
            }
            for (CardActor* card : Game().PlayableCards()) {
                EXPECT_FALSE(Scene::CanvasBounds(card).intersects(Scene::CanvasBounds(seat))) << card->Id();
            }
        }
        for (CardActor* card : Game().PlayableCards()) EXPECT_TRUE(ReachablePoint(card)) << card->Id();
    }

    void Check(const QString& table) {
        Screenshot(QString("table-%1-%2").arg(table, GetParam().name));
        ExpectEverythingInReach();
        server.Player().LeaveRoom();
        WaitUntilGone("GameTable");
    }
};

TEST_P(TableLayout, KeepsSeatsOnScreenAndEveryCardInReach) {
    Resize(GetParam().screen);
    PlayATrick(GAME_TYPES::BIDDING, {26, 38, 35, 29, 13, 14, 17, 20, 11, 9, 3, 49, 44});
    Check("four");
    PlayATrick(GAME_TYPES::DISCARD, {26, 38, 35, 29, 28, 13, 14, 17, 20, 0, 11, 9, 3, 51, 49, 44});
    Check("three");
    PlayATrick(GAME_TYPES::PISTI_SOLO_CLASSIC, {13, 14, 17, 20});
    Check("two");
}

INSTANTIATE_TEST_SUITE_P(Screens, TableLayout,
                         testing::Values(Shape{"4x3", {1024, 768}}, Shape{"3x2", {1044, 720}},
                                         Shape{"16x9", {1280, 720}}, Shape{"20x9", {1600, 720}}),
                         [](const auto& entry) { return entry.param.name; });

}  // namespace
}  // namespace tessel
