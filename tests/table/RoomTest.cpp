/*
 * Follows a table from filling up to going back to the lobby: waiting, kicking, starting,
 * spectating, leaving and being removed. The tests act as the player through taps and as the
 * server through pushed messages and changes to the room's accounts, then read the seats and
 * texts. Seats are numbered by the server but placed around the viewer, so the same number can be
 * near or far. A departure is complete once the lobby shows, and tests that go on to another table
 * wait for it.
 */
#include "TableFixture.h"
#include "app/GameManager.h"
#include "platform/scene/Scene.h"
#include "table/game/GamePlayControl.h"
#include "table/screen/GameHUD.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

using testing::HasSubstr;

class TableRoom : public TableFixture {
protected:
    // The creator's id decides who gets the kick and start buttons, so a test passes the player's
    // own id or a foreign one.
    SFSObject PrivateRoomOf(int creatorId) { return {{"roomType", int(ROOM_TYPE::PRIVATE)}, {"creatorId", creatorId}}; }
    void WaitForLobby() {
        WaitFor([] { return MenuManager::IsMenuShowing(Menus::MainLobby); }, "the lobby");
    }
};

TEST_F(TableRoom, APublicTableFillsBehindBlursAndCountsDown) {
    Sit(GAME_TYPES::PAIRED, 1, {}, 3);
    // The player has seat 3 here, so the places turn until it is near and seat 1 lies opposite.
    EXPECT_EQ(Seat(3).objectName(), "SeatNear");
    EXPECT_EQ(Seat(1).objectName(), "SeatFar");
    EXPECT_TRUE(Sees(Text("GAMETABLE.SEARCHING")));
    // A player who is already seated stays hidden behind a blur until the game starts; the own
    // seat is never blurred here.
    EXPECT_TRUE(IsShown("SeatRight/Blur"));
    EXPECT_FALSE(Sees("Kemal"));
    EXPECT_FALSE(IsShown("SeatNear/Blur"));
    EXPECT_THAT(TextOf("LineUp"), HasSubstr(Text("GAME_START.SEATED").toStdString()));
    Screenshot("table-searching");

    AddPlayer(1);
    devserver::Account& restless = AddPlayer(2);
    WaitForText(Text("GAME_START.READY"));
    Push("startgame", {{"timeLeft", 5000}});
    EXPECT_TRUE(Sees(Text("GAME_START.STARTING", {"5"})));
    // No further message arrives, so the count from 5 to 3 must run by itself.
    WaitForText(Text("GAME_START.STARTING", {"3"}));

    // Someone leaves during the countdown, which must fall back to waiting instead of running on
    // to a start.
    room->Remove(restless);
    Advance(2);
    EXPECT_TRUE(Sees(Text("GAME_START.WAITING", {"4"})));

    StartGame();
    EXPECT_FALSE(IsShown("GameStart"));
    EXPECT_TRUE(Sees("Kemal"));
    EXPECT_TRUE(Sees(Text("ROUND_START", {"1"})));
    // The place that became free is taken by a bot when the game starts.
    EXPECT_EQ(Seat(2).PlayerName(), "Bot #2");
    // Partners sit opposite each other and share a colour, neighbours don't.
    EXPECT_EQ(Seat(1).PlayerColor(), Seat(3).PlayerColor());
    EXPECT_NE(Seat(1).PlayerColor(), Seat(2).PlayerColor());
    Advance(0.5);
    Screenshot("table-round-banner");
}

TEST_F(TableRoom, TheCreatorKicksAndStartsOnlyAFullTable) {
    Sit(GAME_TYPES::DISCARD, 1, PrivateRoomOf(server.Player().DbId()).Put("blurredOnMatching", false));
    // A table for three with one seat still empty can't be started. The single kick button belongs
    // to the one other player.
    EXPECT_FALSE(Get<Button>("GameStart/Start")->IsUsable());
    EXPECT_EQ(FindAll("Kick").size(), 1);
    Screenshot("table-private");

    Tap("SeatRight/Kick");
    Advance(0.1);
    // Stops the test if nothing was sent, as the next line reads the first element.
    ASSERT_EQ(server.Received("kickuserfromgameroom").size(), 1);
    EXPECT_EQ(server.Received("kickuserfromgameroom")[0].Get<int>("userId"), room->AtSeat(2)->DbId());

    AddPlayer(3);
    WaitForText(Text("GAME_START.PRIVATE_READY"));
    Tap("GameStart/Start");
    Push("startgame", {{"timeLeft", 3000}});
    EXPECT_EQ(server.Received("startgame").size(), 1);
    // Once the start is under way, the creator can neither kick nor start again.
    EXPECT_FALSE(IsShown("Kick") || IsShown("GameStart/Start"));
}

TEST_F(TableRoom, TellsWhyThePlayerWasRemovedOnceBackInTheLobby) {
    const std::pair<QString, QString> reasons[] = {{"kickuserfromgameroom", "KICK_USER_FROM_GAME"},
                                                   {"timesoveringameroom", "TIMES_OVER_ALERT"},
                                                   {"creatorLeavedRoom", "CREATOR_LEAVED_ROOM"},
                                                   {"playerNotFoundInRoom", "SPECTATOR_GAME_CLOSE"}};
    for (const auto& [cmd, key] : reasons) {
        Sit(GAME_TYPES::SOLO, 1, PrivateRoomOf(1));
        EXPECT_FALSE(IsShown("Kick") || IsShown("GameStart/Start"));
        Push(cmd);
        // The message alone leaves the table open. Its reason is kept and shown after the player
        // has left the room and reached the lobby.
        EXPECT_EQ(MenuManager::CurrentMenu(), Menus::GameTable);
        server.Player().LeaveRoom();
        WaitForLobby();
        WaitForText(Text(key, {"3"}));
        Tap("InfoBox/Ok");
    }
}

TEST_F(TableRoom, LeavingAGameAsksWithWhatIsAtStake) {
    struct Case {
        int others;
        int punishment;
        QString key;
        QString amount;
    };
    // The punishment is named only if there is one and others are still at the table. In the other
    // two cases the text names the bet of 2000 instead.
    const Case cases[] = {{2, 7500, "LEAVE_GAME_CHIP_PUNISHMENT", "7.500"},
                          {0, 7500, "LEAVE_GAME_NO_PUNISMENT", "2.000"},
                          {2, 0, "LEAVE_GAME_NO_PUNISMENT", "2.000"}};
    for (const Case& table : cases) {
        Sit(GAME_TYPES::SOLO, table.others,
            {{"betAmount", 2000}, {"punishmentAmount", table.punishment}, {"isPlaying", true}});
        Tap("TopPanel/Leave");
        WaitForText(Text(table.key, {Figure(table.amount)}));
        Tap("InfoBox/Ok");
        // Each case has to end in the lobby before the next one can sit down.
        WaitForLobby();
        EXPECT_FALSE(IsShown("Loading"));
    }
}

TEST_F(TableRoom, ALeaveThatCrossedTheStartIsAskedAgain) {
    // Seeded before sitting down, so the settings that the app loads already have leaving by
    // request switched on.
    server.Seed(R"({"settings": {"gameTableSettings": {"isCustomLeaveRoomActive": true}}})");
    Sit(GAME_TYPES::SOLO, 3);
    Tap("TopPanel/Leave");
    // The game starts while the first request is on its way, so the server refuses a leave that
    // was sent as if nothing were at stake. The player has to confirm again, now for a running
    // game.
    Push("startingnewgame");
    Push("leave_room_failed", {{"errorCode", 2}});
    Tap("InfoBox/Ok");
    Advance(0.1);

    const std::vector<SFSObject> leaves = server.Received("custom_leave_game");
    ASSERT_EQ(leaves.size(), 2);
    EXPECT_FALSE(leaves[0].Get<bool>("isPlaying"));
    EXPECT_TRUE(leaves[1].Get<bool>("isPlaying"));
    // This code lets the player go without another question, unlike the 2 above.
    Push("leave_room_failed", {{"errorCode", 1}});
    WaitForLobby();
}

TEST_F(TableRoom, ASpectatorWatchesFromSeatOneAndLeavesUnasked) {
    // Four others fill the table, so the spectator has no seat and looks on from seat 1.
    Sit(GAME_TYPES::SOLO, 4, {{"isPlaying", true}}, devserver::Room::spectator);
    WaitForText(Text("GAME_START.YOU_SPECTATOR"));
    EXPECT_EQ(Seat(1).objectName(), "SeatNear");
    EXPECT_FALSE(Game().IsMyTurn());
    Push("dealcards", {{"cards", std::vector<int>()}});
    Advance(0.3);
    // The deal brings the spectator no cards of its own, yet cards must still appear on the table.
    EXPECT_FALSE(ShownCards().isEmpty());

    // No box is confirmed here: a spectator has nothing at stake and goes straight to the lobby.
    Tap("TopPanel/Leave");
    WaitForLobby();
}

TEST_F(TableRoom, ASeatFollowsItsPlayerAndKeepsNothingOfTheLast) {
    Sit(GAME_TYPES::BIDDING, 0, {{"blurredOnMatching", false}});
    // The name contains markup, which must appear letter by letter and not as bold text.
    const SFSObject team{{"i", 5}, {"n", "<b>Aslanlar</b>"}, {"l", "RESOURCE_team_logos/3"}};
    devserver::Account& first = AddPlayer(2, {{"t", team}});
    StartGame();
    EXPECT_THAT(TextOf("SeatRight"), HasSubstr("<b>Aslanlar</b>"));
    first.SetVariables({{"coin", 4321.0}});
    WaitForText(Figure("4.321"));
    // The ends of the range have words of their own: 0 reads as a pass and 13 as KING, while 7
    // stays a number.
    Seat(2).SetTargetBid(0);
    Seat(3).SetTargetBid(13);
    Seat(4).SetTargetBid(7);
    // Set before the bids, so that the 0 is written as 00, which sets it apart from a plain zero.
    Seat(1).IsBidBlindNill = true;
    Seat(1).SetBids(2, 0);
    Advance(0.3);
    Screenshot("table-bids");
    EXPECT_EQ(TextOf("SeatRight/Bid"), Text("PASS").toStdString());
    EXPECT_EQ(TextOf("SeatFar/Bid"), "KING");
    EXPECT_EQ(TextOf("SeatLeft/Bid"), "7");
    EXPECT_EQ(TextOf("SeatNear/Tricks"), "2 / 00");

    room->Remove(first);
    Advance(0.1);
    // During a game the seat keeps the name of the player who left and just tints the photo; the
    // message that prepares the next game is what empties it.
    EXPECT_EQ(Seat(2).PlayerName(), "Mehmet Yılmaz");
    EXPECT_NE(Seat(2).Photo()->PhotoImage()->color, QColor(Qt::white));

    Push("preparegameroom");
    EXPECT_EQ(Seat(2).PlayerName(), Text("GAMETABLE.SEARCHING"));
    AddPlayer(2);
    StartGame();
    // The newcomer has no team, so a team line left over from the first player would be seen here.
    EXPECT_FALSE(Sees("Aslanlar"));
}

// Between two games the seat of a player who left waits for the next one, and a bot may take it: neither inherits
// the last player's counts or lines.
TEST_F(TableRoom, ASeatLeftBetweenGamesKeepsNothingOfItsPlayer) {
    Sit(GAME_TYPES::PISTI_SOLO_CLASSIC, 0);
    devserver::Account& rival = AddPlayer(2, {{"coin", 4321.0}});
    StartGame();
    PlayerActor& seat = Seat(2);
    // Written straight to the seat, to give the next occupant something that could be inherited.
    seat.SetPistiCount(3);
    seat.SetRoundScore(12);
    room->Remove(rival);
    Push("preparegameroom");
    ASSERT_EQ(seat.PlayerName(), Text("GAMETABLE.SEARCHING"));
    // Nobody came, so the next game starts with a bot there.
    Push("startingnewgame");
    ASSERT_EQ(seat.PlayerName(), "Bot #2");
    const QString path = seat.objectName();
    EXPECT_EQ(TextOf(path + "/Pistis"), "0");
    EXPECT_EQ(TextOf(path + "/Points"), "0");
    // The lines hide without a player, and a player who comes replaces them; they read the same meanwhile.
    for (const char* line : {"ChipsLine", "LevelLine", "WinsLine"}) {
        const auto* label = qobject_cast<Label*>(Scene::FindByName(&seat, line));
        EXPECT_EQ(Require(label, line)->Text(), seat.PlayerName()) << line;
    }
}

TEST_F(TableRoom, AnOfflineTableIsLeftWithoutAnySignIn) {
    StartApp();
    MenuManager::CloseAllMenus(Menus::GameTable, {}, GameHUD::Args{GAME_TYPES::SOLO, GAME_STATUSES::OFFLINE});
    // Opens the table again without arguments; it must still be the offline one, where seat 1 is
    // the player without an account.
    MenuManager::CloseAllMenus(Menus::GameTable, {Menus::GameTable});
    EXPECT_EQ(Seat(1).PlayerName(), Text("ME_TEXT"));
    Advance(0.5);
    Screenshot("table-offline");

    GameManager::GamePlayControl()->LoadGame(GAME_TYPES::PISTI_SOLO_CLASSIC);
    EXPECT_EQ(All<PlayerActor>().size(), 2);
    // A game that can't be loaded throws and leaves no current game behind, not even the one
    // before it.
    EXPECT_THROW(GameManager::GamePlayControl()->LoadGame(GAME_TYPES::OKEY_81), Error);
    EXPECT_EQ(GamePlayControl::CurrentGame(), nullptr);

    // Leaving must work even now that no game is loaded, and it ends at the login menu because
    // nobody has signed in.
    GameManager::GameHud()->OnLeaveGameBtnClicked();
    Tap("InfoBox/Ok");
    WaitForMenu(Menus::Login);
}

}  // namespace
}  // namespace tessel
