#include "platform/scene/widgets/Toggle.h"
#include "support/Journey.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {
namespace {

class DialogsJourney : public Journey {
protected:
    /// The middle of a control, in the window.
    QVector2D Centre(const QString& path) {
        QQuickItem* control = WaitFor(path);
        return QVector2D(control->mapToScene({control->width() / 2, control->height() / 2}));
    }
};

TEST_F(DialogsJourney, TheWaitOverlayHoldsTheLobbyThenLetsGoAndTheQuitQuestionWaitsForAnAnswer) {
    SignIn();
    Skip(3);
    // The server keeps the player waiting for a table.
    server.ReplaceCommand("quickplay", [](auto&&...) {});
    Reveal("Game_SOLO");
    Tap("Game_SOLO/QuickPlay");
    WaitForMenu(Menus::Loading);

    // Nothing beneath it answers a tap, and it cannot be cancelled at first.
    TapAt(Centre("LeaderboardBtn"));
    Tap("Loading/Cover");
    Advance(0.5);
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::Loading);
    EXPECT_FALSE(IsShown("CancelHint"));
    WaitFor("CancelHint");
    const QRectF card = Scene::CanvasBounds(Find("Loading/WaitCard"));
    for (const char* words : {"CancelHint", "Loading/PleaseWait"})
        EXPECT_TRUE(card.contains(Scene::CanvasBounds(Find(words)))) << words << " stands on the dimmed lobby";
    Screenshot("wait-overlay-lobby");
    Tap("Loading/Cover");
    WaitForMenu(Menus::MainLobby);

    // Left alone, it gives up by itself.
    Tap("Game_SOLO/QuickPlay");
    WaitForMenu(Menus::Loading);
    Advance(15.5);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::Loading));
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::Leaderboard));

    // The back key asks whether to quit, and then leaves the question to the buttons.
    Back();
    WaitForMenu(Menus::InfoBox);
    Back();
    Advance(0.5);
    EXPECT_EQ(MenuManager::CurrentMenu(), Menus::InfoBox);
    Screenshot("quit-question");
    Tap("InfoBox/Cancel");
    WaitForMenu(Menus::MainLobby);
    EXPECT_FALSE(HasAskedToQuit());
}

TEST_F(DialogsJourney, AScreenOpensAgainOnTheTabLastChosen) {
    SignIn();
    Skip(3);
    Tap("MainLobby/Missions");
    WaitForMenu(Menus::Missions);
    EXPECT_TRUE(Get<Toggle>("Missions/DailyTab")->IsOn());
    Tap("Missions/BeginnerTab");
    Back();
    WaitForMenu(Menus::MainLobby);

    Tap("MainLobby/Missions");
    WaitForMenu(Menus::Missions);
    EXPECT_TRUE(Get<Toggle>("Missions/BeginnerTab")->IsOn());
    EXPECT_FALSE(Get<Toggle>("Missions/DailyTab")->IsOn());

    RestartApp();
    SignIn();
    Skip(3);
    Tap("MainLobby/Missions");
    WaitForMenu(Menus::Missions);
    EXPECT_TRUE(Get<Toggle>("Missions/BeginnerTab")->IsOn());
}

}  // namespace
}  // namespace tessel
