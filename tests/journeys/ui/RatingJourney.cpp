/*
 * Plays one rating from the lobby's panel through to the server, the store and the thanks on
 * return. The settings and the player's flag are in place before signing in, since the panel is
 * expected without any tap. The rating is then checked both as the message received and as the
 * record the server keeps.
 */
#include "app/config/GameConfigs.h"
#include "devserver/Fixtures.h"
#include "devserver/features/FeedbackFeature.h"
#include "platform/scene/Stage.h"
#include "platform/services/SystemBridge.h"
#include "support/Journey.h"
#include "ui/sharing/RateUsComponent.h"

namespace tessel {
namespace {

using testing::ElementsAre;

class RatingJourney : public Journey {};

TEST_F(RatingJourney, TheLobbyAsksForStarsAndAGoodRatingGoesOnToTheStore) {
    server.Seed(R"({"settings": {"appConfigs": {"rating": {"minRate": 4, "canShowStandalone": true},
        "autoLBManagement": [{"reason": 7, "sessionShowCount": 1, "sameTimeShowCount": 1}]}}})");
    server.Player().SetVariables(devserver::FromJson(R"({"can_show_rating": true})"));
    SignIn();
    WaitForMenu(Menus::Rateus);
    Tap("Rateus/Face5");
    Type("Rateus/Opinion", "Great tables");
    Screenshot("rate-us-lobby");
    Tap("Rateus/SendRating");

    // The message takes time to arrive, and at(0) below would throw on an empty list.
    WaitFor([this] { return !server.Received("setratingresult").empty(); }, "the rating at the server");
    EXPECT_EQ(server.Received("setratingresult").at(0),
              (SFSObject{{"result", 5}, {"place", "main_lobby"}, {"message", "Great tables"}}));
    EXPECT_EQ(server.Get<devserver::FeedbackFeature>().ratings.at(server.Player().DbId()),
              (devserver::FeedbackFeature::Rating{5, "main_lobby", "Great tables"}));
    // The filter leaves only the calls with this text, so the match also proves that the store was
    // opened once and no other address was.
    EXPECT_THAT(Local<LocalSystemBridge>().Calls().filter("OpenAddress"),
                ElementsAre("OpenAddress " + GameConfigs::Instance().AppUrl()));

    // Back from the store, the player is thanked; the panel stays locked.
    Stage::Current().AnnounceFocus(true);
    WaitForText(Text("RATE_US_THANKS"));
    EXPECT_FALSE(Get<RateUsComponent>("Rateus/Rating")->IsInteractable());
    Tap("Rateus/Close");
    WaitForMenu(Menus::MainLobby);
}

}  // namespace
}  // namespace tessel
