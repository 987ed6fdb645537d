/*
 * Plays the share, survey and rating widgets on a stage without a server. A test fills
 * Preferences, loads a widget, presses it, and then stands in for the server by executing an event
 * of SFSObserver by hand. The outcome is read from the button's state, from Preferences and from
 * the calls that LocalSystemBridge has recorded. What a widget finds stored has to be written
 * before Load.
 */
#include "net/SFSObserver.h"
#include "platform/services/SystemBridge.h"
#include "platform/system/Preferences.h"
#include "protocol/zone/ZoneMessages.h"
#include "ui/sharing/RateUsComponent.h"
#include "ui/sharing/ShareLinkButton.h"
#include "ui/sharing/SurveyButton.h"
#include "ui/widgets/WidgetTest.h"

namespace tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The helpers either filter the bridge's record or send an answer. The record is read without
// being emptied, so each later expectation lists the earlier calls again.
class SharingTest : public WidgetTest {
protected:
    // Its pictures join the journeys' ones, in their language.
    SharingTest() {
        // WidgetTest's constructor has already chosen English by now, so this call has to come
        // after it to win. Turkish is used only where the variable is not set.
        Localization::SetLanguageCode(qEnvironmentVariable("TESSEL_LANGUAGE", "turkish"));
        Advance(0.1);
    }

    static QStringList Shared() {
        QStringList texts;
        for (const QString& call : Local<LocalSystemBridge>().Calls())
            if (call.startsWith("ShareText ")) texts.append(call.mid(10));
        return texts;
    }

    static QStringList Opened() {
        QStringList addresses;
        for (const QString& call : Local<LocalSystemBridge>().Calls())
            if (call.startsWith("OpenAddress ")) addresses.append(call.mid(12));
        return addresses;
    }

    // The listeners run inside Execute, so a test can check the result on the next line without
    // advancing the clock. The link is filled in even for a failure, which lets a test prove that
    // it is ignored.
    static void AnswerSurvey(bool isSuccess, const QString& link) {
        auto answer = std::make_shared<GetZiraradoLinkResponse>();
        answer->isSuccess = isSuccess;
        answer->link = link;
        SFSObserver::Instance().OnZiraradoLink.Execute(answer);
    }

    // Only the link is filled in, and nothing tells which button asked. A button has to know by
    // itself whether it is waiting.
    static void AnswerLink(const QString& link) {
        auto answer = std::make_shared<GetInviteLinkResponse>();
        answer->link = link;
        SFSObserver::Instance().OnGetInviteLink.Execute(answer);
    }
};

TEST_F(SharingTest, ShareButtonDropsOldLinksOnceAndOnlyTheAskingButtonTakesTheAnswer) {
    Preferences::SetString("referral", R"({"userId":0,"link":"https://old"})");
    Preferences::SetString("join_room", R"({"userId":0,"link":"https://room-before"})");
    // Only the room's marker is set before loading. The referral link has none, and that is the
    // whole difference between the two stored links.
    Preferences::SetInt("join_room_reset", 1);
    Load(R"(Column { anchors.centerIn: parent; spacing: 20
        ShareLinkButtonPrefab { objectName: "Referral" }
        ShareLinkButtonPrefab { objectName: "Room"; shareType: "JOIN_ROOM" }
    })");
    auto* referral = Named<ShareLinkButton>("Referral");
    auto* room = Named<ShareLinkButton>("Room");

    // A link from before the marker is gone; the room's, stored after it, stays.
    EXPECT_EQ(referral->InviteLink(), std::nullopt);
    // Loading writes the marker, so the next load will keep whatever link is stored by then.
    EXPECT_EQ(Preferences::GetInt("referral_reset"), 1);
    EXPECT_EQ(room->InviteLink(), "https://room-before");

    referral->OnButtonClick();
    EXPECT_EQ(referral->ButtonState(), BASE_UI_STATES::LOADING);
    Advance(0.2);
    Screenshot("share-link-loading");
    EXPECT_FALSE(Named<SceneNode>("ShareLink")->IsInteractable());
    AnswerLink("https://tessel.example/r/42");
    EXPECT_EQ(referral->ButtonState(), BASE_UI_STATES::READY);
    EXPECT_EQ(referral->InviteLink(), "https://tessel.example/r/42");
    // The room button did not ask, so its link is untouched.
    EXPECT_EQ(room->InviteLink(), "https://room-before");
    // The text is compared as a whole, so the order of the keys counts: link comes before userId
    // here, unlike in the text stored at the start.
    EXPECT_EQ(Preferences::GetString("referral"), R"({"link":"https://tessel.example/r/42","userId":0})");
    EXPECT_THAT(Shared(), ElementsAre("https://tessel.example/r/42"));

    // Nobody is waiting now, so this answer must neither replace a link nor open a share sheet.
    // The room's click then shares its stored link at once, without any answer.
    AnswerLink("https://stray");
    room->OnButtonClick();
    EXPECT_EQ(referral->InviteLink(), "https://tessel.example/r/42");
    EXPECT_THAT(Shared(), ElementsAre("https://tessel.example/r/42", "https://room-before"));
}

TEST_F(SharingTest, ShareButtonWaitsOnlyAsLongAsItsToastAndIgnoresALateAnswer) {
    Preferences::SetInt("referral_reset", 1);
    auto* button = Load<ShareLinkButton>("ShareLinkButtonPrefab {}");
    button->OnButtonClick();
    // The two skips bracket the wait: still loading at 9.5 seconds, ready again at 10.5.
    Skip(9.5);
    EXPECT_EQ(button->ButtonState(), BASE_UI_STATES::LOADING);
    Skip(1);
    EXPECT_EQ(button->ButtonState(), BASE_UI_STATES::READY);
    EXPECT_TRUE(Named<SceneNode>("ShareLink")->IsInteractable());

    // The player has moved on: a share sheet opening now would come out of nowhere.
    AnswerLink("https://late");
    EXPECT_THAT(Shared(), IsEmpty());

    // Asking again gives the new answer its whole time.
    Tap("ShareLink");
    // This is 20 seconds after the first click but only 9.5 after the second, so the wait must be
    // counted from the latest click.
    Skip(9.5);
    EXPECT_EQ(button->ButtonState(), BASE_UI_STATES::LOADING);
    AnswerLink("https://tessel.example/r/7");
    EXPECT_EQ(button->ButtonState(), BASE_UI_STATES::READY);
    EXPECT_THAT(Shared(), ElementsAre("https://tessel.example/r/7"));
}

// The tests' own account has user id 0, as the links accepted above show, so 77 belongs to
// somebody else.
TEST_F(SharingTest, AnotherAccountsStoredLinkIsIgnoredButKept) {
    Preferences::SetInt("referral_reset", 1);
    Preferences::SetString("referral", R"({"userId":77,"link":"https://theirs"})");
    auto* button = Load<ShareLinkButton>("ShareLinkButtonPrefab {}");
    EXPECT_EQ(button->InviteLink(), std::nullopt);
    EXPECT_EQ(Preferences::GetString("referral"), R"({"userId":77,"link":"https://theirs"})");
    // With no link of its own the button has to ask, so it goes to loading and shares nothing yet.
    button->OnButtonClick();
    EXPECT_EQ(button->ButtonState(), BASE_UI_STATES::LOADING);
    EXPECT_THAT(Shared(), IsEmpty());
}

TEST_F(SharingTest, SurveyOpensOnlyALinkThatCameWithSuccessAndIsUsableAgain) {
    auto* survey = Load<SurveyButton>("SurveyButtonPrefab {}");
    Tap("Survey");
    EXPECT_FALSE(Named<SceneNode>("Survey")->IsInteractable());

    // A link that comes with a failure must not be kept, yet the button has to be released so that
    // the player can try again.
    AnswerSurvey(false, "https://survey.example/ignored");
    EXPECT_TRUE(Named<SceneNode>("Survey")->IsInteractable());
    EXPECT_TRUE(survey->Link().isEmpty());
    EXPECT_THAT(Opened(), IsEmpty());

    Tap("Survey");
    AnswerSurvey(true, "https://survey.example/s/1");
    // No second answer follows this tap. The address opens once for the answer and once more from
    // the link that the button kept.
    Tap("Survey");
    EXPECT_THAT(Opened(), ElementsAre("https://survey.example/s/1", "https://survey.example/s/1"));
}

TEST_F(SharingTest, StarsFollowTheRatingByTheTable) {
    auto* panel = Load<RateUsComponent>(R"(RateUsComponentPrefab { anchors.centerIn: parent; place: "lobby" })");
    auto* slider = Named<Slider>("Stars");
    struct Case {
        float rate;
        int stars;
        QString face;
    };
    for (const Case& c : {Case{0.61f, 4, "Star4"}, Case{0.2f, 1, "Star1"}, Case{0.5f, 3, "Star3"}, Case{1, 5, "Star5"},
                          Case{0, 0, "Rest"}}) {
        slider->SetValue(c.rate);
        Advance(0.3);
        EXPECT_EQ(panel->RateValue(), c.stars) << c.rate;
        int lit = 0;
        // Each visible node adds one, so this counts the lit stars apart from the value that the
        // panel reports.
        for (int n = 1; n <= 5; ++n) lit += Named(QString("Lit%1").arg(n))->isVisible();
        EXPECT_EQ(lit, c.stars) << c.rate;
        // Three animators share the faces: up to 2 stars the sad one, 3 the plain one, 4 and 5 the
        // happy one. No stars also falls to the sad one, which must then be in its "Rest" state.
        const char* face = c.stars <= 2 ? "SadMotion" : c.stars == 3 ? "PlainMotion" : "HappyMotion";
        EXPECT_EQ(Named<ClipAnimator>(face)->CurrentState(), c.face) << c.rate;
    }
    // The loop ended with the slider at 0, so the 5 can only come from this tap.
    Tap("Face5");
    EXPECT_EQ(panel->RateValue(), 5);
    Advance(0.3);
    Screenshot("rate-us");

    Tap("SendRating");
    EXPECT_FALSE(panel->IsInteractable());
}

}  // namespace
}  // namespace tessel
