/*
 * Drives the hall's chat, the table's chat and the hall's list of bubbles inside a signed-in app
 * that talks to a development server. Incoming traffic is either dispatched straight into
 * SFSObserver, which skips the server, or spoken through the server's room, which needs a wait
 * until it arrives. Results are read from listeners, from the controllers or from the items on the
 * screen. Time is moved on by the tests themselves, so the durations they expect are in the app's
 * seconds. Every fixture prepares its screen in SetUp before a test acts.
 */
#include <QAccessible>
#include <QTextLayout>

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "devserver/Room.h"
#include "journeys/social/SocialJourney.h"
#include "net/SFSObserver.h"
#include "platform/sfs/BaseEvent.h"
#include "platform/system/Clock.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/table/TableMessages.h"
#include "protocol/table/TableRequests.h"
#include "social/bubbles/BaseOfBubbleMessaging.h"
#include "social/chat/GlobalChatController.h"
#include "social/gifts/GiftItemController.h"
#include "social/table_chat/PublicChatController.h"
#include "social/table_chat/PublicChatItem.h"
#include "social/table_chat/PublicChatMessagingTabItem.h"
#include "support/Directions.h"
#include "table/game/GamePlayControl.h"
#include "table/game/TurnBasedGame.h"
#include "tutorials/controller/TutorialController.h"

namespace tessel::social {

namespace {

/// The hall's chat controller, fed batches by hand.
class GlobalChatControllerTest : public SocialJourney {
protected:
    void SetUp() override {
        // The listeners are attached after signing in, and before a test pushes anything, so both
        // records start empty. `received` gets the size of a delivered batch and `banner` the text
        // of a megaphone change, with "-" standing for a banner that was cleared.
        LinkAccount();
        SignIn();
        Controller().OnMessageReceived.AddListener(
            this,
            [this](const std::vector<BaseOfChatController::Message>& list) { received.push_back(int(list.size())); });
        Controller().OnMegaphoneMessageChanged.AddListener(
            this, [this](const BaseOfChatController::Megaphone& line) { banner.append(line ? line->message : "-"); });
    }

    static SFSObject Line(int dbId, const QString& text, qint64 dateMs, bool isMegaphone = false, int id = 0) {
        return {{"i", dbId},   {"n", QString("Oyuncu")}, {"p", QString()}, {"x", id}, {"m", text},
                {"d", dateMs}, {"t", isMegaphone}};
    }

    // Dispatches the batch as if the server had answered, so the controller has handled it by the
    // time this returns and a test can check at once.
    static void Push(const std::vector<SFSObject>& lines, int channel = 1) {
        SFSArray batch;
        for (const SFSObject& line : lines) batch.Add(line);
        SFSObserver::Instance().Dispatch(BaseEvent::ExtensionResponse("ir", {{"ch", channel}, {"p", batch}}));
    }

    // The dates of lines are built from the server's time because the controller judges their age;
    // a reading of another clock could make a fresh line stale.
    static qint64 Now() { return GameManager::OnlineGameSettings()->ServerTime(); }

    GlobalChatController& Controller() { return *GameManager::GlobalChatController(); }
    std::vector<int> received;
    QStringList banner;
};

TEST_F(GlobalChatControllerTest, KeepsTheNewestSeventyButHandsOverTheWholeBatch) {
    std::vector<SFSObject> lines;
    for (int index = 0; index < 100; ++index) lines.push_back(Line(7, QString::number(index), Now()));
    Push(lines);
    // The same batch on channel 0 is not for this controller: `received` still holds a single
    // entry of 100 afterwards.
    Push(lines, 0);
    ASSERT_EQ(received, std::vector{100});
    ASSERT_EQ(Controller().Messages().size(), 70);
    // Of the lines "0" to "99" the oldest 30 are dropped, so the list starts at "30".
    EXPECT_EQ(std::dynamic_pointer_cast<ChatMessage>(Controller().Messages().front())->message, "30");
}

TEST_F(GlobalChatControllerTest, HidesEveryListedSenderAndReportedLines) {
    // The two entries carry different values, 2 and 0, and both senders are hidden: being listed
    // is what counts. Of the three lines pushed below, the one from sender 9 is left.
    server.Player().SetVariables({{"blockedUsers", SFSObject{{"7", 2}, {"8", 0}}}});
    WaitFor([] { return GameManager::Account()->BlockedUsers().size() == 2; }, "the blocks");
    Push({Line(7, "engelli", Now(), true, 1), Line(8, "listede", Now(), false, 2), Line(9, "selam", Now(), false, 3)});
    ASSERT_EQ(received, std::vector{1});
    // A blocked sender's broadcast still reaches the banner.
    EXPECT_EQ(banner, QStringList{"engelli"});
}

TEST_F(GlobalChatControllerTest, ShowsEachFreshBroadcastForItsTimeInTurn) {
    // The clock is read once for the lines, so that their ages are exact: 3000 ms is still fresh,
    // 3001 ms is not, and "bayat" never reaches the banner.
    const qint64 now = Now();
    Push({Line(1, "taze", now - 3000, true), Line(2, "bayat", now - 3001, true), Line(3, "ikinci", now, true)});
    EXPECT_EQ(banner, QStringList{"taze"});
    Push({Line(4, "üçüncü", now, true)});
    // A broadcast holds the banner for 3 seconds. At 2.9 the first is still up, at 3.1 the second
    // has followed, and at 6.1 the third. A line that has waited its turn for longer than 3
    // seconds is still shown, so freshness is not asked again when it leaves the queue.
    Advance(2.9);
    EXPECT_EQ(banner, QStringList{"taze"});
    Advance(0.2);
    EXPECT_EQ(banner, (QStringList{"taze", "ikinci"}));
    Advance(3);
    EXPECT_EQ(banner, (QStringList{"taze", "ikinci", "üçüncü"}));
    Advance(3);
    EXPECT_EQ(banner, (QStringList{"taze", "ikinci", "üçüncü", "-"}));
}

TEST_F(GlobalChatControllerTest, ADisconnectStopsTheBannerUntilTheNextBatch) {
    // Connecting twice must subscribe once: the server counts a single "si" at the end, and a
    // single "usi" for the one Disconnect.
    Controller().Connect();
    Controller().Connect();
    Await("si");
    Advance(0.5);
    Push({Line(1, "bir", Now(), true), Line(2, "iki", Now(), true)});
    Controller().Disconnect();
    // Seven seconds would be enough for both broadcasts and the clearing, yet the banner stays at
    // "bir", since disconnecting stops its timing.
    Advance(7);
    EXPECT_EQ(banner, QStringList{"bir"});
    // Even an empty batch wakes the banner. It clears what was left standing, and "iki", which was
    // queued before the disconnect, is not shown.
    Push({});
    EXPECT_EQ(banner, (QStringList{"bir", "-"}));
    EXPECT_EQ(server.Received("si").size(), 1);
    EXPECT_EQ(server.Received("usi").size(), 1);
}

TEST_F(GlobalChatControllerTest, TheFirstObstacleNamesTheFooter) {
    // The tutorial for the chat depends on the same obstacles as the footer: it is offered while
    // the chat is available and withheld once the player is muted.
    const auto isToured = [] {
        using tutorials::TutorialController;
        return TutorialController::IsEligible(TUTORIAL_TYPES::GLOBAL_CHAT, *GameManager::Account(),
                                              *GameManager::OnlineGameSettings());
    };
    EXPECT_EQ(Controller().State(), CHAT_STATE::AVAILABLE);
    EXPECT_TRUE(isToured());
    server.Player().SetVariables({{"muted", qint64(60'000)}});
    WaitFor([&] { return Controller().State() == CHAT_STATE::MUTED; }, "the mute");
    EXPECT_FALSE(isToured());
    server.Seed(R"({"settings": {"isGlobalChatActive": false}})");
    // The app starts again so that it signs in with the seeded settings, in which the hall's chat
    // is switched off.
    RestartApp();
    EXPECT_EQ(GameManager::GlobalChatController()->State(), CHAT_STATE::CLOSED);
}

/// The table's chat engine, at a table of bots.
class PublicChatControllerTest : public SocialJourney {
protected:
    void SetUp() override {
        // The long turn is set before sitting down, as the table is opened with it. It outlasts
        // the 30 seconds that ShownSeconds may spend, so a turn running out does not disturb a
        // measurement.
        script.turnMs = 60'000;
        OnlineTable::SitDown(GAME_TYPES::SOLO);
        // The gift button of a seat shows that the table has been built; the room and its seats
        // are read after that.
        WaitFor("SeatRight/Gift", 60);
        neighbour = server.Player().CurrentRoom()->AtSeat(2);
    }

    // Finds the bubble afresh from the current game. There must be an open table with `dbId`
    // seated at it.
    PublicChatItem& BubbleOf(int dbId) {
        const PlayerActor* seat = GamePlayControl::CurrentGame()->GetPlayerByDbId(dbId);
        return *qobject_cast<PublicChatItem*>(seat->publicChatItem);
    }

    /// How long the neighbour's bubble stays up, to a tenth of a second.
    double ShownSeconds() {
        double seconds = 0;
        // Counts in steps of 0.1 and stops at about 30 for a bubble that never goes. The tests
        // allow 0.35 seconds of difference, which covers the step and the time that passed between
        // the bubble's appearance and the first count.
        while (BubbleOf(neighbour->DbId()).IsOn() && seconds < 30) {
            Advance(0.1);
            seconds += 0.1;
        }
        return seconds;
    }

    PublicChatController& Chat() { return *GameManager::PublicChatController(); }

    // Drops the Unicode isolate characters, U+2066 to U+2069, which take no space on the screen
    // but would spoil a comparison with the plain text.
    static QString Visible(QString text) { return text.remove(QRegularExpression("[\\x{2066}-\\x{2069}]")); }

    /// Whether the ellipsis of `bubble` lies at the right end of it, as laid out.
    static bool EllipsisIsAtTheRight(const QString& bubble) {
        QTextLayout layout(bubble, QFont());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // A width far beyond that of the text keeps it on one line, so that a single x position
        // tells left from right.
        line.setLineWidth(100'000);
        layout.endLayout();
        // Between its first two dots, where no change of direction makes the place ambiguous.
        return line.cursorToX(int(bubble.lastIndexOf("...")) + 1) > line.naturalTextWidth() / 2;
    }

    devserver::Account* neighbour = nullptr;
};

TEST_F(PublicChatControllerTest, BubblesStayByTheirLengthAndLongOnesAreCut) {
    const QString twenty(20, 'a');
    server.Player().CurrentRoom()->Say(*neighbour, twenty);
    WaitFor([&] { return BubbleOf(neighbour->DbId()).IsOn(); }, "the bubble");
    EXPECT_NEAR(ShownSeconds(), 3, 0.35);

    // 29 times 7 characters make 203, cut to an even 200. The bubble keeps 118 of them and adds
    // three dots.
    const QString long200 = QString("kelime ").repeated(29).left(200);
    EXPECT_EQ(Visible(Chat().BubbleText(long200)), long200.left(118) + "...");
    // The ellipsis ends the message as its direction reads, whatever the message holds.
    const QString arabic = QString("مرحبا ").repeated(40);
    // U+202E forces what follows to run from right to left, and U+2069 closes an isolate early. In
    // the third row they stand at position 60, ahead of the cut at 118, so they are part of the
    // bubble and would pull the ellipsis to the left if they reached beyond the message.
    const std::pair<QString, bool> cut[] = {{long200, true},
                                            {"\u202e" + long200, true},
                                            {long200.left(60) + "\u2069\u202e" + long200, true},
                                            {arabic, false}};
    for (const auto& [message, isLeftToRight] : cut) {
        const QString bubble = Chat().BubbleText(message);
        EXPECT_TRUE(KeepsDirectionsApart(bubble)) << bubble.toStdString();
        EXPECT_EQ(EllipsisIsAtTheRight(bubble), isLeftToRight) << bubble.toStdString();
    }
    server.Player().CurrentRoom()->Say(*neighbour, long200);
    // ShownSeconds returned once the previous bubble had gone, so this wait can't be met by the
    // old one.
    WaitFor([&] { return BubbleOf(neighbour->DbId()).IsOn(); }, "the long bubble");
    EXPECT_NEAR(ShownSeconds(), 12, 0.35);

    server.Player().CurrentRoom()->Broadcast(
        "send_emoji", {{"senderDbId", neighbour->DbId()}, {"bundleName", QString("emoji/smile.bundle")}});
    WaitFor([&] { return BubbleOf(neighbour->DbId()).IsOn(); }, "the emoji");
    EXPECT_NEAR(ShownSeconds(), 4, 0.35);
}

TEST_F(PublicChatControllerTest, AMutedPlayerSendsOnlyEmojiAndSwitchedOffChatStillHearsTheTable) {
    server.Player().SetVariables({{"muted", qint64(600'000)}});
    WaitFor([] { return GameManager::Account()->IsMuted(); }, "the mute");
    QStringList failures;
    Chat().OnSendMessageFailed.AddListener(this, [&failures](const QString& key) { failures.append(key); });
    // The refused text reports "MY_MUTED", while the emoji goes through and adds no failure of its
    // own.
    EXPECT_FALSE(Chat().SendPublicMessage(PublicChatRequest("selam"), true));
    EXPECT_TRUE(Chat().SendPublicMessage(SendEmojiRequest("emoji/smile.bundle", 2, 1), false));
    EXPECT_EQ(failures, QStringList{"MY_MUTED"});

    // The first emoji and these three pass at intervals of 2.1 seconds. The next one, after a gap
    // just as long, is refused as spam, so keeping the pace is not enough.
    for (int sent = 0; sent < 3; ++sent) {
        Skip(2.1);
        EXPECT_TRUE(Chat().SendPublicMessage(SendEmojiRequest("emoji/wink.bundle", 2, 3), false));
    }
    Skip(2.1);
    EXPECT_FALSE(Chat().SendPublicMessage(SendEmojiRequest("emoji/wink.bundle", 2, 3), false));
    EXPECT_EQ(failures.last(), "CHAT_DO_NOT_SPAM");

    UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::showChat, false, false, "none");
    const size_t before = Chat().TextMessages().size();
    server.Player().CurrentRoom()->Say(*neighbour, "duyulmaz");
    // Gives the neighbour's line time to arrive; without this its absence from the log would prove
    // nothing.
    Advance(0.5);
    Chat().ShowUserGameInfo(2, "PISTI.THINKING");
    // Exactly one more line: the neighbour's text was left out with the chat switched off, while
    // the game's own message was logged and raised a bubble.
    ASSERT_EQ(Chat().TextMessages().size(), before + 1);
    EXPECT_EQ(Chat().TextMessages().back()->SourceType(), CHAT_SOURCE_TYPE::IN_GAME_ROLE);
    EXPECT_TRUE(BubbleOf(neighbour->DbId()).IsOn());
}

TEST_F(PublicChatControllerTest, TheLogColoursSeatsEscapesPlayersAndKeepsItsTail) {
    // The log belongs to the text tab, so the menu and the tab have to be open before the item can
    // be found.
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("TextTab");
    auto* log = Get<PublicChatMessagingTabItem>("TableChat");
    PublicChatViewModel line;
    // Name and message both carry markup, which must come out escaped, as text to read. The colour
    // tag around the name is the log's own and closes before the colon.
    line.senderName = "<b>Ali</b>";
    line.message = "<sprite name=\"x\"> selam";
    line.senderPlayerId = 2;
    const QString seatTwo = log->FormattedLine(line);
    const QString expected =
        ">" + Markup::Escape(Isolated(line.senderName)) + "</color>: " + Markup::Escape(Isolated(line.message));
    EXPECT_TRUE(seatTwo.endsWith(expected)) << seatTwo.toStdString();
    // Player ids 7 and 0 belong to no seat and share one colour.
    line.senderPlayerId = 7;
    const QString noColour = log->FormattedLine(line);
    line.senderPlayerId = 0;
    EXPECT_EQ(log->FormattedLine(line), noColour);
    // The two lines differ in the player id alone, so a difference this early in the text comes
    // from the seat's colour. A spectator's colour differs from the seatless one in the same way.
    EXPECT_NE(seatTwo.left(17), noColour.left(17));
    line.isSpectator = true;
    EXPECT_NE(log->FormattedLine(line).left(17), noColour.left(17));

    // 70 messages of 1000 characters overrun the limit of 60000, so the log has to drop its
    // beginning. It drops whole lines: at 1001 characters with the line break, 59 fit, which is
    // 59059.
    const QString block(999, 'x');
    for (int index = 0; index < 70; ++index)
        Chat().OnPublicMessage(std::make_shared<PublicChatViewModel>(QString::number(index % 10) + block, QString()));
    EXPECT_LE(log->LogText().size(), 60000);
    EXPECT_GT(log->LogText().size(), 58000);
    // The leading digit tells which message is now the first; the full block after it shows that
    // the line was not cut in the middle. The last message has index 69, hence the "9" at the end.
    EXPECT_TRUE(log->LogText().startsWith(QString::number(log->LogText().front().digitValue()) + block));
    EXPECT_TRUE(log->LogText().endsWith("9" + block + "\n"));
}

TEST_F(PublicChatControllerTest, GiftsFlyToTheirSeatsAndANewOneTakesTheOldOnesPlace) {
    // Raises the gift event directly, without a request to the server.
    const auto give = [](int from, std::vector<int> to, int giftId) {
        SFSObserver::Instance().OnSendGift.Execute(
            std::make_shared<SendGiftViewModel>(SendGiftRequest(from, std::move(to), giftId)));
    };
    const TurnBasedGame& game = *GamePlayControl::CurrentGame();
    const auto giftAt = [&game](int playerId) {
        return qobject_cast<GiftItemController*>(game.GetPlayerByPlayerId(playerId)->CurrentGiftController.data());
    };
    // Neither a giver without a seat, -1, nor a receiver without one, 9, keeps the gifts for seats
    // 2 and 3 from arriving.
    give(-1, {2, 3, 9}, 1);
    WaitFor([&] { return giftAt(2) && giftAt(3); }, "two gifts");
    // The gifts exist before they have landed; their places are compared after the flight.
    Advance(1.2);
    for (const int playerId : {2, 3}) {
        const QVector2D spot = Scene::WorldPosition(game.GetPlayerByPlayerId(playerId)->giftPlacement);
        EXPECT_LT((Scene::WorldPosition(giftAt(playerId)) - spot).length(), 0.01f);
    }
    EXPECT_FALSE(game.GetPlayerByPlayerId(4)->hasGift);

    // A QPointer turns null when its object is destroyed, which is how the test sees that the old
    // gift is gone and not merely hidden.
    const QPointer<GiftItemController> first = giftAt(2);
    give(1, {2}, 2);
    WaitFor([&] { return giftAt(2) != first; }, "the new gift");
    Advance(0.1);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(game.GetPlayerByPlayerId(2)->hasGift);

    // The seat is faded out before its gift comes. The gift has to take over that opacity, or it
    // would float alone over an invisible player.
    game.GetPlayerByPlayerId(4)->PlayerCanvasStatus(false, 0);
    give(1, {4}, 99);
    give(1, {4}, 1);
    WaitFor([&] { return giftAt(4) != nullptr; }, "the faded seat's gift");
    EXPECT_EQ(giftAt(4)->opacity(), 0);
}

/// The bubble list of the hall's chat, filled by hand.
class BubbleListTest : public SocialJourney {
protected:
    void SetUp() override {
        LinkAccount();
        SignIn();
        Tap("GlobalChat");
        WaitForMenu(Menus::GlobalChat);
        list = Get<BaseOfBubbleMessaging>("Hall/Bubbles");
        // Lets the hall fill the list with what it has, then empties it, so that the tests count
        // their own bubbles from zero.
        Advance(0.5);
        list->ClearItems();
    }

    // The name stays the same for all senders, so `dbId` alone decides whether two lines belong
    // together.
    void Add(int dbId, const QString& text, int secondsAfter, bool canMerge = true) {
        list->AddItem(
            {.name = "Nur", .date = start.addSecs(secondsAfter), .message = text, .dbId = dbId, .canMerge = canMerge});
    }

    QStringList Texts() const {
        QStringList texts;
        for (const BaseOfMessageItem* row : list->Items())
            texts.append(qobject_cast<const MessageItem*>(row)->MessageText());
        return texts;
    }

    // Ten minutes back, so that the lines given to Add, at most 244 seconds later, still lie in
    // the past.
    QDateTime start = Clock::UtcNow().addSecs(-600);
    BaseOfBubbleMessaging* list = nullptr;
};

TEST_F(BubbleListTest, OneSendersRunSharesABubbleWithinTheWindowAndTheLimit) {
    Add(5, "bir", 0);
    Add(5, "iki", 10);
    Add(5, "üç", 20);
    // Together, each keeps its direction to itself.
    ASSERT_EQ(Texts(), QStringList{Isolated("bir") + '\n' + Isolated("iki") + '\n' + Isolated("üç")});
    // A shared bubble carries the date of its newest line.
    EXPECT_EQ(qobject_cast<MessageItem*>(list->Items().last())->MessageDate(), start.addSecs(20));

    // Three reasons for a new bubble, in turn: 121 seconds have passed since the last line; 247
    // letters are too many to join "geç", though 9 seconds would do; and the last line rules out
    // merging by itself. With the shared bubble that makes four.
    Add(5, "geç", 141);
    Add(5, QString(247, 'a'), 150);
    Add(5, "ayrı", 151, false);
    ASSERT_EQ(list->Items().size(), 4);
    // The sender's name stands over the first bubble of a run and is hidden in the following ones,
    // until someone else writes.
    for (const BaseOfMessageItem* row : list->Items().mid(1))
        EXPECT_FALSE(Scene::IsActiveSelf(row->findChild<QQuickItem*>("Name")));
    Add(6, "başkası", 152);
    EXPECT_TRUE(Scene::IsActiveSelf(list->Items().last()->findChild<QQuickItem*>("Name")));

    // The senders alternate, so nothing merges: 5 bubbles and 45 more make 50, of which the newest
    // 40 stay.
    for (int index = 0; index < 45; ++index) Add(index % 2 ? 7 : 8, QString::number(index), 200 + index);
    EXPECT_EQ(list->Items().size(), 40);
    EXPECT_EQ(Texts().last(), "44");
}

TEST_F(BubbleListTest, ThePooledBubblesMakeNothingLaterAndNameTheirFlagOnlyToAListeningScreenReader) {
    // The pool's bubbles are made with all they may show, badges included, so that a conversation makes nothing while
    // it runs; the report flag takes its role and words only once a screen reader listens.
    const int objects = list->findChildren<QObject*>().size();
    // Changing senders keep the lines in bubbles of their own, and 45 of them exceed the 40 the
    // list holds, so bubbles must be used again within the loop.
    for (int index = 0; index < 45; ++index) {
        list->AddItem({.name = "Nur",
                       .photo = "RESOURCE_avatars/3",
                       .date = start.addSecs(index * 200),
                       .message = QString::number(index),
                       .dbId = 5 + index % 2,
                       .badgeUrl = "RESOURCE_badges/vip",
                       .chatBadgeUrl = "RESOURCE_badges/vip"});
    }
    // Drawing comes before counting, so that objects made on the first draw would be noticed too.
    DrawOnce();
    EXPECT_EQ(list->findChildren<QObject*>().size(), objects);

    QQuickItem* flag = list->Items().last()->findChild<QQuickItem*>("Report");
    ASSERT_TRUE(flag && flag->isVisible());
    const auto heard = [flag] {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(flag);
        return reader ? std::pair(reader->role(), reader->text(QAccessible::Name))
                      : std::pair(QAccessible::NoRole, QString());
    };
    EXPECT_NE(heard().first, QAccessible::Button);
    // The switch holds for the whole process, so it is turned off again below for the tests that
    // follow.
    QAccessible::setActive(true);
    EXPECT_EQ(heard(), std::pair(QAccessible::Button, Text("GLOBAL_CHAT.REPORT_TITLE")));
    QAccessible::setActive(false);
}

TEST_F(BubbleListTest, DatesGrowCoarserWithAge) {
    const QDateTime now = Clock::UtcNow();
    EXPECT_EQ(MessageItem::DateLine(now.addSecs(-59)), Text("NOW"));
    const QDateTime earlier = now.addSecs(-3600);
    // Within an hour after midnight UTC the earlier time falls on the day before and is not
    // written as a bare time, so the check is left out then.
    if (earlier.date() == now.date()) {
        EXPECT_EQ(MessageItem::DateLine(earlier), earlier.toLocalTime().toString("HH:mm"));
    }
    const QDateTime lastYear = now.addYears(-1);
    EXPECT_EQ(MessageItem::DateLine(lastYear), lastYear.toLocalTime().toString("dd/MM/yyyy"));
}

}  // namespace

}  // namespace tessel::social
