#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "app/vocabulary/Products.h"
#include "devserver/BareClient.h"
#include "devserver/Room.h"
#include "devserver/features/FeedbackFeature.h"
#include "journeys/social/SocialJourney.h"
#include "lobby/gifts/GiftStoreItem.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Toggle.h"
#include "platform/services/SystemBridge.h"
#include "platform/services/VoiceService.h"
#include "platform/system/Clock.h"
#include "platform/system/Markup.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/BuddyRequests.h"
#include "protocol/chat/EmojiViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/bubbles/BaseOfBubbleMessaging.h"
#include "social/bubbles/MessageItem.h"
#include "social/chat/ChatMenu.h"
#include "social/chat/GlobalChatController.h"
#include "social/table_chat/PublicChatController.h"
#include "social/table_chat/PublicChatItem.h"
#include "social/voice/VoicePlayer.h"
#include "support/ShownTexts.h"
#include "table/game/GamePlayControl.h"

namespace tessel::social {

namespace {

using devserver::BareClient;

class ChatJourney : public SocialJourney {
protected:
    /// In every shape the conversation keeps to a column in the middle of its well, and a row that has scrolled
    /// under the well's top edge fades there instead of showing a sliced name.
    void ExpectATidyConversation() {
        const QSize usual = Window().size();
        for (const QSize size : {QSize(1600, 720), QSize(960, 720), usual}) {
            Resize(size);
            Advance(0.2);
            QQuickItem* well = WaitFor("Hall/Conversation");
            const QRectF view = well->mapRectToScene(well->boundingRect());
            const double unit = well->mapRectToScene(QRectF(0, 0, 100, 100)).width() / 100;
            const QImage shown = Grab();
            // The newest message stays in sight whatever the shape, as it was before the window turned.
            const QList<BaseOfMessageItem*>& rows = Get<BaseOfBubbleMessaging>("Hall/Bubbles")->Items();
            ASSERT_FALSE(rows.isEmpty());
            const QRectF newest = rows.last()->mapRectToScene(rows.last()->boundingRect());
            EXPECT_LE(newest.bottom(), view.bottom() + 1) << "the newest message is below the well, " << size.width();
            EXPECT_GE(newest.top(), view.top() - 1) << size.width();
            for (const MessageItem* bubble : All<MessageItem>()) {
                const QRectF row = bubble->mapRectToScene(bubble->boundingRect());
                EXPECT_LE(row.width(), 820 * unit + 1) << size.width();
                EXPECT_NEAR(row.left() - view.left(), view.right() - row.right(), 2) << size.width();
                if (row.top() >= view.top() || row.bottom() <= view.top() + 4 || bubble->IsSenderMe()) continue;
                const QPoint edge((row.left() + 90 * unit) * shown.width() / Window().width(),
                                  (view.top() + 2) * shown.height() / Window().height());
                EXPECT_LT(QColor(shown.pixel(edge)).lightness(), 128)
                    << "a bright row cut at the top, " << size.width();
            }
        }
    }

    /// What a text of a bubble draws now, which may lag behind what its label holds; nothing for a bare one.
    static QString Drawn(MessageItem* bubble, const QString& part) {
        const QQuickItem* label = Scene::FindByName(bubble, part);
        const QQuickItem* letters = label ? label->findChild<QQuickItem*>() : nullptr;
        const bool isDrawn = letters && letters->isVisible() && letters->width() > 0;
        return isDrawn ? letters->property("text").toString() : QString();
    }

    QStringList DrawnBubbles() {
        QStringList texts;
        for (MessageItem* bubble : All<MessageItem>()) texts.append(Drawn(bubble, "Text"));
        return texts;
    }

    QStringList Bubbles() {
        QStringList texts;
        for (const MessageItem* bubble : All<MessageItem>()) texts.append(bubble->MessageText());
        return texts;
    }

    /// What the other player hears of the hall.
    QString NextLine(BareClient& listener) {
        const SFSArray lines = listener.Take("ir").Get<SFSArray>("p");
        return lines.Size() > 0 ? lines.Get<SFSObject>(lines.Size() - 1).Get<QString>("m") : QString();
    }

    devserver::Account& player = server.Player();
};

/// Seated at a table of strangers.
class TableChatJourney : public ChatJourney {
protected:
    void SitDown() {
        script.turnMs = 60'000;
        OnlineTable::SitDown(GAME_TYPES::SOLO);
        WaitFor("SeatRight/Gift", 60);
        // The deal goes first, or the pictures show its cards on their way over the seats.
        WaitForTableAtRest(*this);
        room = Require(player.CurrentRoom(), "The table");
        neighbour = Require(room->AtSeat(2), "A neighbour");
    }

    // Whether `upper` is painted after `lower`: the two differ first in a pair of siblings, which paint in the order
    // of their z and then of their place among the siblings.
    static bool IsPaintedAbove(const QQuickItem* upper, const QQuickItem* lower) {
        const auto chain = [](const QQuickItem* item) {
            QList<const QQuickItem*> items;
            for (; item; item = item->parentItem()) items.prepend(item);
            return items;
        };
        const QList<const QQuickItem*> ups = chain(upper), lows = chain(lower);
        qsizetype shared = 0;
        while (shared < ups.size() && shared < lows.size() && ups[shared] == lows[shared]) ++shared;
        if (shared == 0 || shared == ups.size() || shared == lows.size()) return shared == lows.size();
        const QQuickItem *up = ups[shared], *low = lows[shared];
        if (up->z() != low->z()) return up->z() > low->z();
        const QList<QQuickItem*> siblings = up->parentItem()->childItems();
        return siblings.indexOf(up) > siblings.indexOf(low);
    }

    PublicChatItem& BubbleOf(const devserver::Account& speaker) {
        const PlayerActor* seat = Require(GamePlayControl::CurrentGame()->GetPlayerByDbId(speaker.DbId()), "The seat");
        return *Require(qobject_cast<PublicChatItem*>(seat->publicChatItem), "The bubble");
    }

    // The item's edges on the screen, as a fanned card is turned.
    static QPolygonF Outline(const QQuickItem* item) {
        const double w = item->width(), h = item->height();
        return QPolygonF(
            {item->mapToScene({0, 0}), item->mapToScene({w, 0}), item->mapToScene({w, h}), item->mapToScene({0, h})});
    }

    // What a seat says leaves in sight every seat's photo and name, the open choice with its ring, and the cards, in
    // every shape; the window takes its own shape again afterwards.
    void ExpectSpeechClear(const devserver::Account& speaker) {
        const QSize own = Window().size();
        for (const QSize shape : everyShape) {
            Resize(shape);
            Advance(0.1);
            ASSERT_TRUE(BubbleOf(speaker).IsOn()) << "the bubble at " << shape.width();
            const QPolygonF sheet = Outline(Require(Scene::FindByName(&BubbleOf(speaker), "Sheet"), "The sheet"));
            for (const QString path :
                 {"Photo", "NamePlate", "BidSelection/ChoicePanel", "Card", "TimedBonus", "TimedBonusTime"}) {
                for (const QQuickItem* item : FindAll(path)) {
                    const QRectF covered = sheet.intersected(Outline(item)).boundingRect();
                    EXPECT_LT(covered.width() * covered.height(), 1)
                        << "a bubble over a " << path.toStdString() << " at " << shape.width();
                }
            }
        }
        Resize(own);
        Advance(0.1);
    }

    void Say(const QString& text) {
        Type("TableChat/Input", text);
        Tap("TableChat/Send");
    }

    devserver::Room* room = nullptr;
    devserver::Account* neighbour = nullptr;
};

TEST_F(TableChatJourney, WordsEmojiAndGiftsReachTheSeats) {
    SitDown();
    const QString typed = "Kolay gelsin <b>herkese</b> <sprite name=\"Hearts\">";
    room->Say(*neighbour, typed);
    WaitFor([&] { return BubbleOf(*neighbour).IsOn(); }, "the neighbour's bubble");
    EXPECT_FALSE(BubbleOf(*neighbour).IsEmoji());
    // My bidding turn is open beside the neighbour, and a narrow screen brings the two together.
    EXPECT_TRUE(IsPaintedAbove(&BubbleOf(*neighbour), Require(WaitFor("BidSelection"), "The bid chooser")))
        << "what a seat says is drawn above the bid chooser";
    Picture("table-speech");
    ExpectSpeechClear(*neighbour);
    room->Broadcast("send_emoji", {{"senderDbId", neighbour->DbId()}, {"bundleName", QString("emoji/laugh.bundle")}});
    WaitFor([&] { return BubbleOf(*neighbour).IsEmoji() && BubbleOf(*neighbour).IsOn(); }, "the neighbour's emoji");
    Picture("table-emoji");

    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("TextTab");
    WaitForText(Markup::Escape(typed));
    Say("Size de <i>kolay</i> gelsin");
    WaitFor([&] { return BubbleOf(player).IsOn(); }, "my bubble");
    WaitForText(Markup::Escape("Size de <i>kolay</i> gelsin"));
    Picture("table-chat-log");
    for (int repeat = 1; repeat <= 4; ++repeat) {
        Skip(2.1);
        Say("Hadi!");
    }
    WaitForText(Text("CHAT_DO_NOT_SPAM"));
    EXPECT_EQ(Get<InputField>("TableChat/Input")->Text(), "Hadi!");
    Say("?");
    WaitForText("Hadi!?");
    Say("!");
    WaitForText(Text("CHAT_DO_NOT_FEED"));
    Picture("table-chat-refused");

    Skip(2.1);
    Tap("EmojiTab");
    WaitFor("EmojiPage/Emojis/Emoji");
    Advance(0.5);
    Picture("table-chat-emoji");
    Tap("EmojiPage/Emojis/Emoji/Send");
    WaitForMenu(Menus::GameTable);
    EXPECT_EQ(Await("send_emoji").Get<QString>("bundleName"),
              GameManager::OnlineGameSettings()->Emojis().front().bundleName);
    WaitFor([&] { return BubbleOf(player).IsEmoji() && BubbleOf(player).IsOn(); }, "my emoji");

    Tap("SeatRight/Gift");
    WaitForMenu(Menus::GiftStore);
    Tap(All<lobby::GiftStoreItem>().first());
    Tap("GiftStore/Send");
    WaitForMenu(Menus::GameTable);
    WaitFor("SeatGift");
    EXPECT_FALSE(IsShown("SeatRight/Gift"));
    Advance(1.2);
    Picture("table-gift");
}

TEST_F(TableChatJourney, BlockedPlayersAndForeignPicturesShowNothing) {
    SitDown();
    room->Broadcast("send_emoji",
                    {{"senderDbId", neighbour->DbId()}, {"bundleName", QString("http://127.0.0.1:1/x.png")}});
    room->Broadcast("send_emoji", {{"senderDbId", neighbour->DbId()}, {"bundleName", QString("../../etc/passwd")}});
    Advance(1);
    EXPECT_FALSE(BubbleOf(*neighbour).IsOn());

    player.SetVariables({{"blockedUsers", SFSObject{{QString::number(neighbour->DbId()), 2}}}});
    WaitFor([&] { return GameManager::Account()->IsUserMuted(neighbour->DbId()); }, "the block");
    room->Say(*neighbour, "Duyuyor musun?");
    Advance(1);
    EXPECT_FALSE(BubbleOf(*neighbour).IsOn());
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("TextTab");
    EXPECT_FALSE(Sees("Duyuyor musun?"));
}

TEST_F(TableChatJourney, TheChatSaysWhenMyTurnRunsOutAndOneTapTakesMeBack) {
    SitDown();
    ASSERT_TRUE(GamePlayControl::CurrentGame()->IsMyTurn());
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("TextTab");
    Tap("TableChat/Input");
    Type("TableChat/Input", "Merhaba");
    // Half of the minute's turn has gone, and the panel over my seat says nothing yet.
    Advance(30);
    EXPECT_FALSE(IsShown("PublicChat/TurnRunningOut"));
    // Its last quarter runs out behind the panel, where the ring turns red.
    Advance(17);
    WaitFor("PublicChat/TurnRunningOut", 1);
    Screenshot("table-chat-turn-running-out");
    ASSERT_TRUE(Get<InputField>("TableChat/Input")->IsFocused());
    Tap("PublicChat/TurnRunningOut");
    WaitForMenu(Menus::GameTable);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::PublicChat));
    EXPECT_TRUE(IsShown("BidSelection")) << "the turn is still mine";

    // The close button also takes one tap while the line is being typed.
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("TableChat/Input");
    ASSERT_TRUE(Get<InputField>("TableChat/Input")->IsFocused());
    Tap("PublicChat/Close");
    WaitForMenu(Menus::GameTable);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::PublicChat));
}

TEST_F(ChatJourney, TwoPlayersTalkInTheHallAndAMegaphoneReachesBoth) {
    LinkAccount();
    SignIn();
    BareClient other(server);
    ASSERT_TRUE(other.SignIn());
    other.Send("si", {{"ch", 1}});
    other.Take("ir");

    Tap("GlobalChat");
    WaitForMenu(Menus::GlobalChat);
    EXPECT_EQ(Await("si").Get<int>("ch"), 1);
    WaitFor("Hall/Footer/Input");
    WaitFor([&] { return !IsShown("Hall/Waiting"); }, "the first lines");
    Picture("global-chat");

    const QString tagged = "<b>Selam</b> <sprite name=\"Hearts\"> <color=red>hepinize</color>";
    Type("Hall/Input", tagged);
    Tap("Hall/Send");
    EXPECT_EQ(Await("gm").Get<QString>("m"), tagged);
    EXPECT_EQ(NextLine(other), tagged);
    // Shown as typed, though wrapped into the bubble's lines.
    const QString mine = Bubbles().last().remove('\n');
    EXPECT_TRUE(mine.contains("<b>Selam</b>") && mine.contains("hepinize</color>")) << mine.toStdString();

    Type("Hall/Input", "Çok hızlı");
    Tap("Hall/Send");
    WaitForText(Text("GLOBAL_CHAT.INTERVAL_WARNING", {"5"}));
    EXPECT_EQ(server.Received("gm").size(), 1);
    EXPECT_EQ(Get<InputField>("Hall/Input")->Text(), "Çok hızlı");
    Skip(5);
    Tap("Hall/Send");
    EXPECT_EQ(Await("gm", 2).Get<QString>("m"), "Çok hızlı");
    EXPECT_EQ(NextLine(other), "Çok hızlı");

    other.Send("gm", {{"m", QString("<i>Merhaba</i>\u202e!")}});
    // The bubble draws the line as typed, and its sender's name, before the picture is taken.
    WaitFor([&] { return DrawnBubbles().contains("<i>Merhaba</i>\u202e!"); }, "the other's line drawn");
    EXPECT_EQ(DrawnBubbles(), Bubbles());
    EXPECT_EQ(Drawn(All<MessageItem>().last(), "Name"), other.Self().DisplayName());
    Picture("global-chat-lines");
    Tap(All<MessageItem>().last()->findChild<QQuickItem*>("Report"));
    Tap("InfoBox/Ok");
    const SFSObject report = Await("mr");
    EXPECT_EQ(report.Get<int>("i"), other.Self().DbId());
    EXPECT_EQ(server.Get<devserver::FeedbackFeature>().reports,
              (std::vector{devserver::FeedbackFeature::Report{server.Player().DbId(), other.Self().DbId(),
                                                              report.Get<int>("m")}}));
    EXPECT_EQ(Bubbles().last(), Text("GLOBAL_CHAT.REPORTED_MESSSAGE"));

    Type("Hall/Input", "Duyuru: ");
    Tap("MegaphoneBtn");
    WaitForMenu(Menus::MegaphoneMessage);
    EXPECT_EQ(Get<InputField>("MegaphoneMessage/Input")->Text(), "Duyuru: ");
    Type("MegaphoneMessage/Input", "Turnuva başlıyor!");
    EXPECT_EQ(TextOf("MegaphoneMessage/Remaining"), "25");
    Picture("megaphone");
    Tap("MegaphoneMessage/Send");
    const SFSObject broadcast = Await("gm", 3);
    EXPECT_TRUE(broadcast.Get<bool>("t"));
    WaitForMenu(Menus::GlobalChat);
    EXPECT_EQ(NextLine(other), broadcast.Get<QString>("m"));
    WaitFor("Hall/Banner");
    EXPECT_EQ(TextOf("Hall/BannerText"), broadcast.Get<QString>("m").toStdString());
    EXPECT_EQ(GameManager::Account()->Megaphone(), 1);
    WaitFor([&] { return DrawnBubbles().join(' ').replace('\n', ' ').endsWith(broadcast.Get<QString>("m")); },
            "the broadcast's bubble drawn");
    EXPECT_EQ(DrawnBubbles(), Bubbles());
    Picture("global-chat-megaphone");
    Advance(3.4);
    EXPECT_FALSE(IsShown("Hall/Banner"));
    ExpectATidyConversation();

    Back();
    WaitForMenu(Menus::MainLobby);
    EXPECT_EQ(Await("usi").Get<int>("ch"), 1);
}

TEST_F(ChatJourney, TheHallSaysSoWhenItsLinesDoNotComeAndTriesAgainOnATap) {
    LinkAccount();
    SignIn();
    server.faults.ignoredCommands = {"si"};
    Tap("GlobalChat");
    WaitForMenu(Menus::GlobalChat);
    Advance(9);
    EXPECT_TRUE(IsShown("Hall/Waiting"));
    WaitFor("Hall/Unanswered", 1.5);
    EXPECT_FALSE(IsShown("Hall/Waiting"));
    EXPECT_TRUE(Sees(Text("GLOBAL_CHAT.NO_ANSWER")));
    Picture("global-chat-unanswered");

    server.faults = {};
    Tap("Hall/Retry");
    WaitFor("Hall/Conversation");
    EXPECT_FALSE(IsShown("Hall/Unanswered"));
    EXPECT_FALSE(IsShown("Hall/Waiting"));
    EXPECT_EQ(server.Received("si").size(), 2u);
    EXPECT_EQ(server.Received("usi").size(), 1u);
}

TEST_F(ChatJourney, WithoutMegaphonesTheScreenOffersToBuyThem) {
    LinkAccount();
    player.SetVariables({{"megaphone", 0}});
    SignIn();
    MenuManager::NavigateTo(Menus::MegaphoneMessage, QString("Duyuru"));
    WaitForMenu(Menus::MegaphoneMessage);
    Tap("MegaphoneMessage/Send");
    WaitFor("ExchangePopover");
    Picture("megaphone-offer");
    EXPECT_TRUE(server.Received("gm").empty());
    Tap("ExchangePopover/Exchange");
    EXPECT_EQ(Await("exchange_product").Get<int>("type"), int(PRODUCT_TYPES::MEGAPHONE));
}

TEST_F(ChatJourney, TheTeamTabOpensOnRequest) {
    SignIn();
    MenuManager::NavigateTo(Menus::GlobalChat, ChatMenu::Args(ChatMenu::ChatType::TEAM));
    WaitForMenu(Menus::GlobalChat);
    EXPECT_FALSE(IsShown("Hall"));
    Tap("GlobalTab");
    WaitFor("Hall/Footer");
    WaitFor([&] { return !IsShown("Hall/Waiting"); }, "the first lines");
    Picture("chat-menu");
    ExpectATidyConversation();
}

TEST_F(ChatJourney, ThePlayerWithoutATeamIsToldSoOnOneLine) {
    SignIn();
    Tap("GlobalChat");
    WaitForMenu(Menus::GlobalChat);
    Tap("TeamTab");
    WaitFor("TeamChat/FindTeam");
    Picture("chat-team-none");
    // The note takes the width that it is given, not the narrower one of the button beneath it.
    ExpectOneLineInEveryShape(*this, "TeamChat/NoTeamNote");
}

TEST_F(ChatJourney, TheFooterSaysWhyThePlayerCannotWrite) {
    player.SetVariables({{"level", 2}});
    SignIn();
    Tap("GlobalChat");
    WaitForMenu(Menus::GlobalChat);
    WaitFor("Hall/Unlinked");
    EXPECT_EQ(GameManager::GlobalChatController()->State(), CHAT_STATE::LOGIN_TYPE);
    Tap("Hall/Unlinked/Action");
    WaitForMenu(Menus::AccountLinking);
    Back();
    WaitForMenu(Menus::GlobalChat);
    player.SetVariables({{"account_linking", SFSObject{{"facebook_linked", QString("fb-1")}}}});
    WaitFor("Hall/Level");
    WaitForText(Text("GLOBAL_CHAT.MIN_LEVEL", {"3"}));
    Picture("global-chat-level");

    player.SetVariables({{"level", 20}, {"muted", qint64(65'000)}});
    WaitFor("Hall/Muted");
    WaitForText(Text("CHAT_MUTED") + " 00:01:05");
    Skip(2);
    WaitForText(Text("CHAT_MUTED") + " 00:01:03");
    Picture("global-chat-muted");
    Skip(64);
    WaitFor("Hall/Input");
}

TEST_F(TableChatJourney, SpectatorsShowInTheStripAndSpeakFromTheirBubble) {
    SitDown();
    devserver::Account& watcher = server.AddBot("İzleyen <i>Nur</i>");
    room->Join(watcher);
    ASSERT_LT(watcher.PlayerId(), 1);
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("TextTab");
    WaitFor("Spectators/Spectator");
    WaitForText(Markup::Escape("İzleyen <i>Nur</i>"));
    WaitForText(Markup::Escape(Text("USER_JOINED_AS_SPECTATOR", {"İzleyen <i>Nur</i>"})));
    Picture("table-chat-spectators");
    Back();
    WaitForMenu(Menus::GameTable);
    room->Say(watcher, "Kolay gelsin");
    WaitFor([&] { return Get<PublicChatItem>("SpectatorSpeech")->IsOn(); }, "the spectators' bubble");
    // It opens beside the chat button, clear of the timed bonus and its clock above it.
    const QRectF words = Scene::CanvasBounds(Find("SpectatorSpeech/Words"));
    for (const char* part : {"TimedBonus", "TimedBonusTime"})
        EXPECT_FALSE(words.intersects(Scene::CanvasBounds(Find(part)))) << part;
    Picture("table-spectator-speech");
}

TEST_F(TableChatJourney, AtAPairedTableTalkWaitsForTheTrump) {
    script.turnMs = 60'000;
    OnlineTable::SitDown(GAME_TYPES::PAIRED);
    PublicChatController& chat = *GameManager::PublicChatController();
    WaitFor([&] { return chat.IsChatLockedForCheat(); }, "the lock", 60);
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("TextTab");
    WaitFor("TableChat/Locked");
    Picture("table-chat-locked");
    Back();
    WaitForMenu(Menus::GameTable);
    Tap("SeatRight/Gift");
    WaitForMenu(Menus::GiftStore);
    Tap(All<lobby::GiftStoreItem>().first());
    Tap("GiftStore/Send");
    WaitForText(Text("GIFT_LOCKED_FOR_CHEAT"));
    Back();
    WaitForMenu(Menus::GameTable);

    me.PlayUntil([&] { return !chat.IsChatLockedForCheat(); }, "the trump");
    EXPECT_FALSE(chat.IsChatLockedForCheat());
}

TEST_F(TableChatJourney, AKnockoutTableOpensOnTheStickers) {
    SitDown();
    room->SetVariables({{"roomType", int(ROOM_TYPE::KNOCKOUT)}});
    Advance(0.3);
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    EXPECT_TRUE(Get<Toggle>("StickerTab")->IsOn());
}

TEST_F(TableChatJourney, AStickerPackIsBoughtWhereItIsNeeded) {
    SitDown();
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("StickerTab");
    WaitFor("EmojiPage/Buy");
    Picture("table-chat-stickers-locked");
    Tap("EmojiPage/Buy/Action");
    Tap("ExchangePopover/Exchange");
    EXPECT_EQ(Await("exchange_product").Get<int>("type"), int(PRODUCT_TYPES::EMOJI_STICKERS));
    WaitFor("EmojiPage/Emojis/Emoji");
    EXPECT_FALSE(IsShown("EmojiPage/Buy"));
}

TEST_F(TableChatJourney, AnOwnedPackRunsOutWithThePageOpen) {
    SitDown();
    player.SetVariables({{"emoji_gif", Clock::UtcMs() + 5'000}});
    WaitFor([] { return GameManager::Account()->GetProductRemainingTime(PRODUCT_TYPES::EMOJI_GIF) > 0; }, "the pack");
    Tap("Chat");
    WaitForMenu(Menus::PublicChat);
    Tap("GifTab");
    WaitFor("EmojiPage/Emojis/Emoji");
    Skip(3);
    EXPECT_FALSE(IsShown("EmojiPage/Buy"));
    Skip(3);
    WaitFor("EmojiPage/Buy");
}

TEST_F(TableChatJourney, VoiceJoinsTheRoomAndABlockSilencesASeat) {
    Local<LocalSystemBridge>().SetPermission("android.permission.RECORD_AUDIO", PermissionState::Granted);
    LinkAccount();
    SitDown();
    LocalVoiceService& voice = Local<LocalVoiceService>();
    if (!UserAppSettings::Instance().VoiceChat()) Tap("Voice");
    WaitFor([&] { return voice.State() == VoiceLoginState::LoggedIn && !voice.Channels().isEmpty(); }, "the channel");
    const QString channel = voice.Channels().first();
    EXPECT_EQ(channel, QString::number(room->Id()));

    const VoiceParticipantPtr heard = voice.Admit(channel, QString::number(neighbour->DbId()));
    const PlayerActor* seat = GamePlayControl::CurrentGame()->GetPlayerByDbId(neighbour->DbId());
    const auto* microphone = qobject_cast<VoicePlayer*>(seat->voicePlayer);
    WaitFor([&] { return microphone->Participant() == heard; }, "the neighbour in the channel");
    EXPECT_FALSE(heard->LocalMute);
    LocalVoiceService::SetSpeaking(*heard, true);
    Picture("table-voice");

    BlockUnblockUserRequest(neighbour->DbId(), BLOCK_STATUS::BLOCK).Send();
    EXPECT_TRUE(heard->LocalMute);
    Tap(seat->objectName() + "/Microphone");
    WaitForText(Text("VOICE_CHAT.BLOCKED_USER"));
    EXPECT_TRUE(heard->LocalMute);
    BlockUnblockUserRequest(neighbour->DbId(), BLOCK_STATUS::UNBLOCK).Send();
    EXPECT_FALSE(heard->LocalMute);

    Tap("SeatNear/Microphone");
    EXPECT_TRUE(voice.IsInputMuted());
    Tap("Voice");
    EXPECT_FALSE(UserAppSettings::Instance().VoiceChat());
}

}  // namespace

}  // namespace tessel::social
