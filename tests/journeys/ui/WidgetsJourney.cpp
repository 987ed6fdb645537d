/*
 * Checks widgets against a running app, with the server, the phone's bridge, the sound output and
 * the clock all in the test's hands. Several tests lay a sheet of widgets over the app's overlay
 * layer and look them up by path under "Sheet"; the premium row and the theme do without it.
 * Changes are made on the server or by touch, and time is then moved on until the widgets have
 * followed. Restarts tell what was stored from what merely lived in memory.
 */
#include "app/GameManager.h"
#include "app/utils/DateUtils.h"
#include "devserver/Fixtures.h"
#include "platform/scene/Templates.h"
#include "platform/services/SystemBridge.h"
#include "platform/system/AudioOutput.h"
#include "platform/system/Clock.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/products/ProductExchange.h"
#include "support/Journey.h"
#include "ui/badges/UIBadge.h"
#include "ui/dropdown/UIDropDown.h"
#include "ui/pictures/Photo.h"
#include "ui/pictures/TeamPhoto.h"
#include "ui/premium/BaseOfPremiumFeatureItem.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {
namespace {

using devserver::FromJson;

/// The least that a premium feature's row needs.
class FeatureRow : public BaseOfPremiumFeatureItem {
public:
    // Creates the two texts that the base class works with. Qt keeps ownership and place on screen
    // apart, so the row sets both: setParent has it deleted with its parent, setParentItem has it
    // drawn there.
    explicit FeatureRow(QQuickItem* parent) {
        titleText = new LocalizationText;
        remainingTimeText = new Label(this);
        titleText->setParent(this);
        setParent(parent);
        setParentItem(parent);
    }

    // Reads the label only while the feature is owned, so that a time left standing in it after
    // the end is not taken for a running one.
    QString TimeLeft() const { return isOwned ? remainingTimeText->Text() : "none"; }

protected:
    QString BaseOfTitleKey() const override { return "FEATURES."; }
};

class WidgetsJourney : public Journey {
protected:
    QQuickItem* ShowSheet() {
        // Found from the executable's folder, so the working directory does not matter, but the
        // executable has to lie two folders below the one that holds "tests".
        QQmlComponent sheet(&Stage::Current().Engine(),
                            QCoreApplication::applicationDirPath() + "/../../tests/journeys/ui/WidgetSheet.qml");
        return Instantiate(&sheet, Stage::Current().Layer("Overlay"));
    }

    /// What the app asked of the phone by that name, oldest first.
    static QStringList BridgeCalls(const QString& name) {
        QStringList arguments;
        for (const QString& call : Local<LocalSystemBridge>().Calls())
            if (call.startsWith(name + " ")) arguments.append(call.mid(name.size() + 1));
        return arguments;
    }

    void FillGames() {
        auto* games = Get<UIDropDown>("Sheet/Games");
        for (const char* name : {"LOBBY.TAB.BATAK", "LOBBY.TAB.OKEY", "LOBBY.TAB.PISTI"}) games->AddItem(Text(name));
        games->SetSelectedIndex(1);
    }

    // In scene coordinates, so that items with different parents can be compared.
    static QRectF Place(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); }

    // The cast is unchecked and relies on the recording output being the one installed.
    static QStringList Playing() { return static_cast<RecordingAudioOutput&>(IAudioOutput::LocalProvider()).Playing(); }
};

TEST_F(WidgetsJourney, TheHeaderFollowsTheServer) {
    server.Player().SetVariables(FromJson(R"({"coin:long": 1000, "level": 4})"));
    SignIn();
    ShowSheet();
    // Compares six characters, the length of "$1.000", and leaves out whatever text follows the
    // amount.
    EXPECT_EQ(TextOf("Sheet/ChipBalance").substr(0, 6), Figure("$1.000").toStdString());

    SFSObject changes = FromJson(R"({"coin:long": 1500, "level": 5})");
    changes.Put("profilePhoto", server.PictureUrl("art/avatars/7"));
    server.Player().SetVariables(changes);
    // 1500 less the 1000 from before, flashed in green as a gain.
    WaitForText("+500");
    EXPECT_EQ(Get<Label>("Sheet/ChipBalance/BalanceFlash")->color, Qt::green);
    EXPECT_EQ(TextOf("Sheet/MyLevel"), "5");

    Get<TeamPhoto>("Sheet/Team")->SetArgs(1, server.PictureUrl("art/team_logos/3"), "RESOURCE_badges/2");
    Get<Photo>("Sheet/Buddy")->SetArgs(server.PictureUrl("someone"), 2, "RESOURCE_badges/vip");
    Get<GifImage>("Sheet/Broken")->SetAssetUrl(server.PictureUrl("art/nothing"));
    qobject_cast<UIBadge*>(Scene::FindByName(Find("Sheet"), "Unread"))->SetCount(12);
    FillGames();
    Tap("Sheet/Games");
    Get<UITooltip>("Sheet/Tip")->Show();
    Advance(0.7);
    // Partway through the change neither the old amount nor the new one is on screen; the wait
    // below then sees the new one arrive.
    EXPECT_FALSE(Sees(Figure("$1.000")) || Sees(Figure("$1.500")));
    Screenshot("widgets");

    WaitForText(Figure("$1.500"), 1);
    EXPECT_FALSE(server.ReceivedHttp("/pictures/art/avatars/7").empty());
    EXPECT_TRUE(Get<Photo>("Sheet/MyPhoto")->CurrentSprite());
}

TEST_F(WidgetsJourney, TheInvitationAndTheSurveyComeFromTheServer) {
    server.Seed(R"({"links": {"survey": ""}})");
    SignIn();
    ShowSheet();
    FillGames();
    Tap("Sheet/ShareLink");
    const QString link = server.HttpUrl() + "/invite/referral/" + QString::number(server.Player().DbId());
    WaitForText(Text("SANDBOX.SHARED", {link}));
    Advance(0.6);
    Screenshot("invitation-shared");
    // On a narrow screen too, both buttons show whole and the new mark sits on the survey's.
    const QSize usual = Window().size();
    // The usual size comes last, so the rest of the test runs in the window it began with.
    for (const QSize size : {QSize(960, 720), usual}) {
        Resize(size);
        Advance(0.1);
        for (const char* control : {"Sheet/ShareLink", "Sheet/Survey", "Sheet/Games"})
            EXPECT_TRUE(QRectF(QPointF(), size).contains(Place(Find(control)))) << control << " at " << size.width();
        EXPECT_TRUE(Place(Find("Sheet/Survey")).intersects(Place(Find("Sheet/NewTag"))));
    }
    Tap("Sheet/ShareLink");
    // Two taps share the link twice, yet the server was asked for it once: the second tap uses the
    // link already received.
    EXPECT_EQ(BridgeCalls("ShareText"), QStringList({link, link}));
    EXPECT_EQ(server.Received("get_invite_link"), (std::vector{SFSObject{{"t", 0}}}));

    // A hall without a survey says so, and the button may be tried again.
    Tap("Sheet/Survey");
    WaitForText(Text("FB_INVITE_ERROR"));
    server.Seed(R"({"links": {"survey": "{http}/survey"}})");
    Tap("Sheet/Survey");
    WaitFor([] { return !BridgeCalls("OpenAddress").isEmpty(); }, "the survey to open");
    // The "{http}" in the seed has become the server's own address.
    EXPECT_EQ(BridgeCalls("OpenAddress"), QStringList{server.HttpUrl() + "/survey"});
    // One request for each tap, so the failed first answer did not stop the second from asking
    // again.
    EXPECT_EQ(server.Received("gsl").size(), 2);
}

TEST_F(WidgetsJourney, DotsFollowASwipeAndTheTabOutlastsARestart) {
    StartApp();
    QQuickItem* sheet = ShowSheet();
    Advance(0.1);
    const QVector2D pager = Scene::CanvasPosition(WaitFor("Sheet/Pager"));
    Drag(pager, pager - QVector2D(480, 0), 0.4);
    Advance(0.6);
    QStringList dots;
    for (QQuickItem* dot : FindAll("PageDot")) dots.append(All<Picture>(dot).first()->ShownSprite().Name());
    // The disc marks the page in front. One swipe to the left moves it from the first of three
    // dots to the second.
    EXPECT_EQ(dots, QStringList({"effects/ring", "effects/disc", "effects/ring"}));

    Tap("Sheet/News");
    // The sheet shown after the restart is a new one, so its tab can only be on because the choice
    // was stored.
    Scene::Destroy(sheet);
    RestartApp();
    ShowSheet();
    EXPECT_TRUE(Get<Toggle>("Sheet/News")->IsOn());
}

TEST_F(WidgetsJourney, APremiumFeatureRunsOutByItself) {
    AllowLog("FEATURES.REMOVE_ADS");
    SFSObject owned;
    owned.Put("remove_ads_finish_time", Clock::UtcMs() + DateUtils::msPerMinute);
    server.Player().SetVariables(owned);
    SignIn();
    auto* row = new FeatureRow(Stage::Current().Layer("Overlay"));
    Step();
    row->SetData(ProductExchangeViewModel(FromJson(R"({"exchangeProductType": 11})")));
    // Signing in uses up a little of the minute, so any time from 50 to 59 seconds is accepted.
    EXPECT_TRUE(row->TimeLeft().startsWith("00:00:5")) << row->TimeLeft().toStdString();
    // Nothing is set on the row from here on; it has to notice the end of the minute by itself.
    Skip(60);
    EXPECT_EQ(row->TimeLeft(), "none");
}

TEST_F(WidgetsJourney, AThemeArrivesShowsFromTheNextStartAndExpires) {
    server.Seed(R"({"settings": {"clientTheme": {"appBundle": "winter", "endDate:fromNow": 3600000}}})");
    StartApp();
    // The theme is not there yet on the first start.
    EXPECT_FALSE(IsShown("ThemeStandIn"));
    SignIn();
    WaitFor([] { return Playing().contains("Music"); }, "the theme's music");

    RestartApp();
    WaitFor("Login/ThemeStandIn");
    Screenshot("login-winter");

    QuitApp();
    // The theme ends 3600000 milliseconds after it was seeded, which is these 3600 seconds. They
    // pass while the app is closed, so the next start is the one that finds it expired.
    Clock::Advance(3600);
    StartApp();
    Advance(0.5);
    EXPECT_FALSE(IsShown("ThemeStandIn") || Preferences::HasKey("theme"));
    // The plain sound differs from the theme's "Music" only in its first letter, and contains()
    // tells the two apart by case.
    EXPECT_TRUE(Playing().contains("music"));
}

}  // namespace

}  // namespace tessel
