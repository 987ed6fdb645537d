/*
 * Plays the ways into the game and back into it: guest, Facebook and Google logins, refusals, lost
 * lines, restarts and linked accounts. Each journey sets the server's faults, acts through the
 * buttons, and then checks the box or screen that follows and the login requests that the server
 * recorded. Faults stay in force until they are replaced, so most steps clear them before a login
 * that should succeed. Requests add up over a whole journey, restarts included, which is why
 * several counts include earlier steps.
 */
#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "devserver/Fixtures.h"
#include "net/EngineSmartFoxManager.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "net/login/LoginHelper.h"
#include "platform/services/GoogleSignIn.h"
#include "platform/services/SystemBridge.h"
#include "platform/system/Clock.h"
#include "platform/system/CredentialStore.h"
#include "platform/system/Device.h"
#include "platform/system/Files.h"
#include "platform/system/Http.h"
#include "protocol/account/AccountViewModel.h"
#include "support/Journey.h"
#include "support/ShownTexts.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

using devserver::FromJson;
using devserver::Refusal;
using testing::HasSubstr;

// Shared steps for the login journeys. Most of them return only once the expected screen is up, so
// the next step can rely on it.
class LoginJourney : public Journey {
protected:
    LoginJourney() { AllowLog("OnLoginFlowFailed"); }

    static LoginHelper& Login() { return *GameManager::LoginController(); }
    // The parameters of the newest login request. At least one must have reached the server, as
    // back() needs an entry.
    SFSObject LastLogin() { return server.Received("@login").back().Get<SFSObject>("p"); }

    // The lobby can show while the game is offline, so its showing alone does not prove a login.
    void WaitForLobby(double patience = usualPatience) {
        const auto isIn = [] { return MenuManager::IsMenuShowing(Menus::MainLobby) && !GameManager::IsOffline(); };
        WaitFor(isIn, "the lobby, signed in", patience);
    }

    void SignInWith(const QString& provider) {
        Tap("Login/" + provider);
        Tap("SandboxSheet/Continue");
        WaitForLobby();
    }

    void ExpectBox(const QString& text, double patience = usualPatience) {
        WaitForMenu(Menus::InfoBox, patience);
        EXPECT_THAT(TextOf("InfoBox"), HasSubstr(text.toStdString()));
    }

    // For drops that should lead to the reconnect screen. Where a box should come instead, the
    // journeys drop the line through the server's player directly, as this wait would fail.
    void DropLine() {
        server.Player().DropLine();
        WaitForMenu(Menus::Reconnect);
    }
};

TEST_F(LoginJourney, AGuestNeedsBothPushesAndIsRememberedUntilLoggingOut) {
    server.faults.withheldPushes = {"setaccountdata"};
    StartApp();
    Screenshot("login");
    Tap("Login/Guest");
    Advance(2);
    Screenshot("login-connecting");
    // One of the two pushes has arrived, yet the login must not finish: the login screen stays
    // until the box with 1005 ends the attempt.
    EXPECT_TRUE(GameManager::OnlineGameSettings());
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::Login);
    ExpectBox("1005");
    Tap("InfoBox/Ok");

    server.faults = {};
    SignIn();
    EXPECT_EQ(server.Received("@login").back().Get<QString>("un"), Device::UniqueIdentifier());
    EXPECT_EQ(LastLogin().Require<int>("accountType"), 1);
    EXPECT_EQ(LastLogin().Require<int>("notNow"), 0);
    EXPECT_EQ(LastLogin().Require<QString>("fbAccessToken"), "");
    EXPECT_EQ(server.ReceivedHttp("/public").back().query.toString(), "app-id=sandbox&version=1.0.0");
    EXPECT_FALSE(WasLogged(server.Settings().loginKey));

    RestartApp();
    WaitForLobby();

    Tap("SettingsBtn");
    WaitForMenu(Menus::Settings);
    Tap("Logout");
    WaitForMenu(Menus::Login);
    RestartApp();
    Advance(3);
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::Login);
    // The attempt that lacked a push, the sign-in and the first restart make three. The restart
    // after logging out must add none.
    EXPECT_EQ(server.Received("@login").size(), 3u);
}

TEST_F(LoginJourney, EachRefusalHasItsBoxAndTheSecondOffersHelp) {
    StartApp();
    server.faults.maintenance = QJsonObject{{"planned_finish_at", "2030-05-06 14:30:00"}};
    Tap("Login/Guest");
    ExpectBox("14:30");
    Screenshot("login-maintenance");
    // The planned hour stands on a line of its own, and the words above it are balanced by themselves.
    ExpectNoWordLeftAloneInEveryShape(*this, "InfoBox/Message");
    Tap("InfoBox/Ok");
    EXPECT_FALSE(IsShown("Login/Help"));

    server.faults = {};
    // A ban is given in milliseconds: 86,400,000 are 24 hours, so its box must name tomorrow's
    // date.
    const std::pair<Refusal, QString> refusals[] = {
        {Refusal::Banned(86'400'000), Clock::LocalNow().addDays(1).toString("dd/MM/yyyy")},
        {Refusal::ZoneFull(), Text("SERVER_FULL_MESSAGE")},
        {Refusal::ServerFull(), Text("SERVER_FULL_MESSAGE")},
        {Refusal::Generic(102), Text("GAME_BLOCKED_FOR_GUESTS")},
        {Refusal::Generic(104), Text("MAINTENANCE")},
        {Refusal::Generic(106), Text("SERVER_BUSY")},
        {Refusal::Generic(109), Text("ERROR_CODE", {"109"})},
    };
    for (const auto& [refusal, words] : refusals) {
        server.faults.refuseLogin = refusal;
        Tap("Login/Guest");
        ExpectBox(words);
        if (refusal.code == 4) Screenshot("login-banned");
        Tap("InfoBox/Ok");
        // The maintenance box was the first refusal and brought no help button, so the first pass
        // of this loop is already the second refusal.
        EXPECT_TRUE(IsShown("Login/Help"));
    }

    const QStringList& phone = Local<LocalSystemBridge>().Calls();
    Screenshot("login-help");
    Tap("Login/Help");
    // The whole address must match, from its start to the game's name at the end of the body. In
    // percent-encoding, %0A is a line break and %3A%20 a colon and a space.
    EXPECT_THAT(phone.last().toStdString(),
                testing::MatchesRegex("OpenAddress mailto:support@.*&body=%0A.*Game%3A%20tessel"));

    // The server writes what the version brings in the player's language, and its emphasis is drawn, not printed.
    const bool english = Localization::LanguageCode() == "english";
    const QString whatsNew =
        english ? "New in this version: <b>Okey 101</b> tables" : "Bu sürümde yeni: <b>Okey 101</b> masaları";
    server.faults.refuseLogin =
        Refusal::Generic(100, "old", {{"link", "https://tessel.example/new"}, {"whatsNew", whatsNew}});
    Tap("Login/Guest");
    // The box's text must hold the words without their tags, so "Okey 101" stands there with no
    // <b> around it.
    ExpectBox(Markup{whatsNew}.ToPlain());
    Screenshot("login-update");
    Tap("InfoBox/Ok");
    // The OK of this box opens the link that came with the refusal.
    EXPECT_EQ(phone.last(), "OpenAddress https://tessel.example/new");

    Http::SetReachability(NetworkReachability::NotReachable);
    Tap("Login/Guest");
    ExpectBox(Text("NO_INTERNET_CONNECTION_MESSAGE"));
}

TEST_F(LoginJourney, WithoutTheStatusApiTheConfiguredHostServes) {
    server.faults.httpErrors["/public"] = 503;
    SignIn();

    server.faults = {};
    // A held path gives no answer, neither success nor error, so the app has to give up waiting by
    // itself. That wait is measured on the real clock and must last more than 5 seconds before the
    // configured host is used.
    server.faults.heldHttpPaths = {"/public"};
    RestartApp();
    const double start = Clock::RealSeconds();
    WaitForLobby();
    EXPECT_GT(Clock::RealSeconds() - start, 5);

    // An answer that names no server says no more than none.
    AllowLog("ServerStatus Data is not correct");
    server.faults = {};
    // An object without the field, a page that is not JSON, and a name with a space in it, which
    // cannot be a host.
    for (const char* body : {"{}", "<html>Service</html>", R"({"server-ip": "game server"})"}) {
        server.faults.statusBody = body;
        RestartApp();
        WaitForLobby();
    }
}

// A guest is known by the device id alone: a damaged preferences file must not make him a stranger.
TEST_F(LoginJourney, AGuestKeepsHisAccountThroughDamagedPreferences) {
    AllowLog("preferences.json");
    SignIn();
    const int dbId = GameManager::Account()->DbId();
    // The first damage is JSON cut off in the middle. The second is 3 << 20 = 3,145,728 spaces
    // before an empty object: well-formed, but huge and without a single setting.
    for (const QByteArray& damage : {QByteArray("{\"lastLog"), QByteArray(3 << 20, ' ') + "{}"}) {
        QuitApp();
        // Written between the quit and the next start, so that the start is what meets the damage.
        Files::Write(dataFolder.filePath("preferences.json"), damage);
        StartApp();
        WaitForLobby();
        EXPECT_EQ(GameManager::Account()->DbId(), dbId);
    }
    // The first sign-in and one login for each kind of damage.
    EXPECT_EQ(server.Received("@login").size(), 3u);
}

TEST_F(LoginJourney, ADroppedLineIsRetriedFourTimesBeforeAsking) {
    AllowLog("remote host closed");
    SignIn();
    const int dbId = GameManager::Account()->DbId();
    DropLine();
    Screenshot("reconnect");
    // Back must not dismiss the reconnect screen.
    Back();
    // The first retry waits: after 2.3 seconds there is still only the original login, and within
    // another 1.5 the player is back in the lobby.
    Advance(2.3);
    EXPECT_TRUE(IsShown("Reconnect"));
    EXPECT_EQ(server.Received("@login").size(), 1u);
    WaitForLobby(1.5);
    EXPECT_EQ(GameManager::Account()->DbId(), dbId);
    // A reconnect sends 1 here, where a guest's first login sends 0.
    EXPECT_EQ(LastLogin().Require<int>("notNow"), 1);

    // A frame that cannot be read ends the line like a drop.
    AllowLog("bad frame");
    server.Player().SendBytes("HTTP/1.1 200 OK\r\n\r\n");
    WaitForMenu(Menus::Reconnect);
    WaitForLobby(5);
    EXPECT_EQ(GameManager::Account()->DbId(), dbId);

    server.faults.refuseConnections = true;
    // The sign-in and the two reconnects above each asked for the status once. Taking those 3 away
    // leaves the tries made since the server began to refuse connections.
    const auto tries = [this] { return int(server.ReceivedHttp("/public").size()) - 3; };
    DropLine();
    ExpectBox(Text("RECONNECT_OK_BTN"), 20);
    Screenshot("reconnect-question");
    EXPECT_EQ(tries(), 4);
    // Each OK buys one more try, so four of them bring the 4 automatic tries to 8. After that the
    // app falls back to the login screen with 1001.
    for (int more = 0; more < 4; ++more) Tap("InfoBox/Ok");
    WaitFor("Login");
    ExpectBox("1001");
    EXPECT_EQ(tries(), 8);
    EXPECT_FALSE(IsShown("Reconnect"));
}

TEST_F(LoginJourney, AReconnectOutlastsSetbacksAndKeepsTheKindOfAccount) {
    StartApp();
    SignInWith("Facebook");
    server.faults.refuseLogin = Refusal::Generic(106);
    DropLine();
    // The refusal must stay in force until the server has received the second login. Clearing it
    // sooner would let the first retry through and test nothing.
    WaitFor([this] { return server.Received("@login").size() == 2; }, "the refused try");
    Advance(0.5);
    server.faults = {};
    // Set after the reset, which would wipe it out. The next try then loses its line partway
    // through.
    server.faults.dropAfterMessages = 3;
    WaitForLobby();
    // An empty value shows that the drop was used up, so the lobby was reached in spite of it.
    EXPECT_FALSE(server.faults.dropAfterMessages);
    // Still Facebook's 0 after both setbacks, not the guest's 1.
    EXPECT_EQ(LastLogin().Require<int>("accountType"), 0);
    EXPECT_FALSE(WasLogged("sandbox-facebook-token"));

    DropLine();
    WaitForLobby();
    // A line that keeps failing is the line's fault: its own words and the offer to connect, not a word of another
    // device, which only the server may say.
    server.Player().DropLine();
    ExpectBox(Text("SOMETHING_WENT_WRONG"));
    EXPECT_THAT(TextOf("InfoBox"), HasSubstr(Text("CONNECTION_ALERT_CONNECT_BTN").toStdString()));
    EXPECT_FALSE(IsShown("Reconnect"));
    Screenshot("flapping-line");
    Tap("InfoBox/Ok");
    WaitForLobby();
    // Here the server itself ends the session, so its own message is due instead of the words for
    // a bad line.
    server.Player().Disconnect(sfs::DisconnectionCode::Kick);
    ExpectBox(Text("FORCE_LOGOUT_MESSAGE"));
}

TEST_F(LoginJourney, TheServerSaysWhyItHangsUp) {
    using sfs::DisconnectionCode;
    SignIn();
    for (const auto& [code, key] : {std::pair{DisconnectionCode::Idle, "CONNECTION_ALERT_IDLE"},
                                    {DisconnectionCode::Kick, "FORCE_LOGOUT_MESSAGE"}}) {
        server.Player().Disconnect(code);
        ExpectBox(Text(key));
        Tap("InfoBox/Ok");
        WaitForLobby();
    }

    server.Player().Push("maintenancemode", FromJson(R"({"plannedEndTime": "soon", "isRefundedBet": true})"));
    // Gives the push time to be handled before the line drops. The box that follows a drop depends
    // on it, and no reconnect screen is expected.
    Advance(0.2);
    server.Player().DropLine();
    ExpectBox(Text("MAINTENANCE_CHIP") + Text("MAINTENANCE_MODE_OPEN_TIME") + " soon");
    Tap("InfoBox/Ok");

    // A line lost halfway must give the buttons back.
    server.faults.dropAfterMessages = 3;
    Tap("Login/Guest");
    ExpectBox(Text("SOMETHING_WENT_WRONG"));
    Tap("InfoBox/Cancel");
    // Signing in works only if the login screen took its buttons back after the lost attempt.
    SignIn();

    server.Player().Disconnect(DisconnectionCode::Ban);
    ExpectBox(Text("CONNECTION_ALERT_BAN"));
}

TEST_F(LoginJourney, GoogleAsksOnceAndARejectedTokenIsRenewedOnce) {
    StartApp();
    Tap("Login/Google");
    // The sheet may stay open for a long time without the login giving up. Only Back ends it, with
    // 1021.
    Skip(15);
    Screenshot("sandbox-sign-in");
    Back();
    ExpectBox("1021");
    Tap("InfoBox/Ok");

    SignInWith("Google");
    EXPECT_EQ(LastLogin().Get<SFSObject>("gpgsDetails").Require<QString>("idToken"), "sandbox-auth-code");
    // A new account takes the name of the Google profile, not a guest's.
    EXPECT_EQ(server.Player().DisplayName(), "Deniz");
    Screenshot("google-signed-in");
    DropLine();
    WaitForLobby();
    // The first login sent the code from the sheet. A reconnect sends the refresh token instead
    // and opens no sheet.
    EXPECT_EQ(LastLogin().Get<SFSObject>("gpgsDetails").Require<QString>("gpgsRefreshToken"), "sandbox-refresh-token");

    server.faults.refuseLogin = Refusal::Generic(113);
    RestartApp();
    Tap("SandboxSheet/Continue");
    ExpectBox(Text("FACEBOOK_USER_ID_MISMATCH"));
    // The sign-in, the reconnect, the restart's refused login and the one renewed through the
    // sheet make four. The cancelled sheet sent none, and the second refusal ends in a box rather
    // than another round.
    EXPECT_EQ(server.Received("@login").size(), 4u);
}

TEST_F(LoginJourney, SwitchingAndLinkingChangeWhatIsRemembered) {
    SignIn();
    // Plays the server's answer to a link request and returns the login type remembered
    // afterwards. Result 0 is the one that can change it.
    const auto link = [this](int accountType, int result) {
        server.Player().Push("link_account_response", {{"accountType", accountType}, {"linkResult", result}});
        Advance(0.2);
        return LoginHelper::LastLoginType();
    };
    // A failed link leaves the guest as he was, and a successful one makes Facebook the remembered
    // login. A later link of type 2 succeeds too but does not take Facebook's place.
    EXPECT_EQ(link(0, 1), LOGIN_TYPES::GUEST);
    EXPECT_EQ(link(0, 0), LOGIN_TYPES::FACEBOOK);
    EXPECT_EQ(link(2, 0), LOGIN_TYPES::FACEBOOK);

    Login().LoginWithLoginMenu(LOGIN_TYPES::GOOGLE);
    Tap("SandboxSheet/Continue");
    WaitForLobby();
    EXPECT_EQ(LoginHelper::LastLoginType(), LOGIN_TYPES::GOOGLE);

    AllowLog("APPLE is not supported for");
    // Puts a login that this platform lacks into memory. The restart tries it, fails with 1019 and
    // must leave OFFLINE behind instead of APPLE.
    LoginHelper::SetLastLoginType(LOGIN_TYPES::APPLE);
    RestartApp();
    ExpectBox("1019");
    EXPECT_EQ(LoginHelper::LastLoginType(), LOGIN_TYPES::OFFLINE);
}

}  // namespace

}  // namespace tessel
