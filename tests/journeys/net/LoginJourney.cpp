#include "app/GameManager.h"
#include "net/login/LoginHelper.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

class LoginJourney : public Journey {};

TEST_F(LoginJourney, AGuestIsRememberedUntilLoggingOut) {
    server.faults.withheldPushes = {"setaccountdata"};
    StartApp();
    Screenshot("login");
    Tap("Login/Guest");
    Advance(2);
    Screenshot("login-connecting");
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::Login);

    server.faults = {};
    RestartApp();
    SignIn();

    RestartApp();
    WaitFor("MainLobby");

    GameManager::LoginController()->LogOut();
    WaitForMenu(Menus::Login);
    RestartApp();
    Advance(3);
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::Login);
    EXPECT_EQ(server.Received("@login").size(), 3u);
}

}  // namespace

}  // namespace tessel
