#include "app/GameManager.h"
#include "journeys/tutorials/TutorialTable.h"
#include "tutorials/controller/TutorialController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::tutorials {
namespace {

/// A newcomer whose lobby lets its tours come.
class LobbyTourJourney : public TutorialTable {
protected:
    void SignInAsNewcomer(const QString& variables = {}) {
        server.Seed(R"({"settings": {"appConfigs": {"autoLBManagement": [
            {"reason": 21, "sessionShowCount": 9, "sameTimeShowCount": 9}]}},
            "variables": {"tutorial_complete": "0", "coin:double": 5000}})");
        if (!variables.isEmpty()) server.Seed(variables.toUtf8().constData());
        SignIn();
    }
    static std::optional<TUTORIAL_TYPES> Showing() { return TutorialController::ShowingTutorialType(); }
    void WaitForTour(TUTORIAL_TYPES type) {
        WaitFor([&] { return Showing() == type && WaitingStep() >= 0; }, "the tour " + EnumName(type));
    }
    int WaitingStep() const {
        TutorialBase* tour = TutorialController::ShowingTutorial();
        return tour && Overlay() && Overlay()->AcceptTouch() ? tour->Step() : -1;
    }
};

TEST_F(LobbyTourJourney, TheFirstTourLightsTheGamesAndATapOnOnePlaysIt) {
    SignInAsNewcomer();
    WaitForTour(TUTORIAL_TYPES::QUICK_PLAY);
    Screenshot("tour-main-menu");
    // The dark layer takes the tap, and only a game's button counts.
    TapAt(Scene::CanvasPosition(Find("DiscoveryBtn")));
    Skip(0.5);
    EXPECT_EQ(Showing(), TUTORIAL_TYPES::QUICK_PLAY);
    EXPECT_FALSE(MenuManager::IsMenuShowing(Menus::Discovery));

    TapAt(Scene::CanvasPosition(Find("Game_BIDDING/QuickPlay")));
    WaitForMenu(Menus::TutorialOnboarding);
    WaitFor([] { return !Showing(); }, "the tour to end");
    WaitForMenu(Menus::RewardClaim);
    Tap("RewardClaim/Collect");
    WaitFor([] { return !MenuManager::IsMenuShowing(Menus::RewardClaim); }, "the reward to be collected");
    EXPECT_TRUE(MenuManager::IsMenuShowing(Menus::TutorialOnboarding)) << "the offer waits behind the reward";
    ASSERT_FALSE(server.Received("tutorialfinish").empty());
    EXPECT_EQ(server.Received("tutorialfinish")[0].Get<int>("gameType"), int(TUTORIAL_TYPES::QUICK_PLAY));
    EXPECT_TRUE(server.Received("tutorialfinish")[0].Get<bool>("isFinished"));
}

}  // namespace
}  // namespace tessel::tutorials
