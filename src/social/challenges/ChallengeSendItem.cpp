/*
 * Fills one row with a person and picks the button and countdown that fit. SetPerson stores the
 * data and UpdateActionState derives the row's state from the controller's record, the buddy's
 * presence and the pushes already sent. That derivation runs again when an invitation to this
 * person is reported, when a push goes out and when the countdown ends, so the row keeps no
 * cool-down of its own.
 */
#include "social/challenges/ChallengeSendItem.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/challenges/ChallengeSendController.h"
#include "store/analytics/AnalyticFactory.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::social {

namespace {

// With no controller there is no record to consult, so everyone counts as invitable.
bool IsChallengable(int dbId) {
    const ChallengeSendController* controller = GameManager::ChallengeSendController();
    return !controller || controller->IsChallengable(dbId);
}

}  // namespace

void ChallengeSendItem::OnCreated() {
    challengeButton->OnClick.AddListener(this, &ChallengeSendItem::OnSendChallengeBtnClicked);
    pushButton->OnClick.AddListener(this, &ChallengeSendItem::OnInviteOfflineBuddyBtnClicked);
    imageTimer = std::make_unique<ImageTimer>(0, 0, nullptr, nullptr, timerAnimator, nullptr, nullptr, "fillTimer");
    // When the cool-down ends the state is worked out again, which brings the invite button back
    // without a new SetPerson.
    imageTimer->SetOnTimeOver([this](Timer&) { UpdateActionState(); });
}

void ChallengeSendItem::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnChallengeSend, this, &ChallengeSendItem::OnChallengeSend);
    listening.Add(hub.OnUserEnterRoom, this, &ChallengeSendItem::OnUserEnterRoom);
}

void ChallengeSendItem::OnDeactivated() {
    listening.Clear();
    imageTimer->Stop();
}

void ChallengeSendItem::SetPerson(const People& value) {
    person = value;
    nameText->SetText(person.name);
    coinText->SetText(ProductStringUtils::ChipShortToString(person.chip, false));
    photo->SetArgs(person.profilePhoto, person.dbId, person.displayBadge, "Badge");
    UpdateOnlineStatus();
    UpdateActionState();
}

// A person without buddy data is a stranger, whose presence is not looked at.
void ChallengeSendItem::UpdateOnlineStatus() {
    const TesselBuddy* buddy = person.tesselBuddyArg.get();
    userStateUpdater->SetState(!buddy ? 0 : buddy->IsOnline() ? 1 : 2);
}

// Someone who can be invited gets a button by kind: stranger, online buddy in or out of a game, or
// offline buddy, who shows as CHALLENGED if a push went out before. Anyone else is CHALLENGED,
// with a countdown only for a buddy with time left who is not in the room. With 40 left of a
// period of 60, the timer starts at 40 out of 60.
void ChallengeSendItem::UpdateActionState() {
    using enum UI_STATES;
    Scene::SetActive(timerParent, true);
    // Ends the countdown of an earlier person or state, so that IsRunning at the end tells only of
    // a timer started in this call.
    imageTimer->Stop();
    const TesselBuddy* buddy = person.tesselBuddyArg.get();
    if (IsChallengable(person.dbId)) {
        if (!buddy) return SetState(CHALLENGE);
        if (buddy->IsOnline()) return SetState(buddy->IsInGame() ? BUDDY_IN_GAME : CHALLENGE_BUDDY);
        const auto notifications = GameManager::Notifications();
        return SetState(notifications && notifications->IsPushSendBefore(person.dbId) ? CHALLENGED : SEND_PUSH);
    }
    SetState(CHALLENGED);
    const ChallengeSendController* controller = GameManager::ChallengeSendController();
    const qint64 left = controller ? controller->ChallengeRemainingTime(person.dbId) : 0;
    if (left > 0 && buddy && !ChallengeSendController::IsSameRoom(person.dbId)) {
        const int period = GameManager::OnlineGameSettings()->ChallengeSettings().BuddyChallangePeriod();
        imageTimer->Start(double(left), double(period));
    }
    // Must come after SetState, which turns timerParent on for CHALLENGED; here it is hidden again
    // if no countdown runs.
    Scene::SetActive(timerParent, imageTimer->IsRunning());
}

void ChallengeSendItem::SetState(UI_STATES state) {
    uiUpdater->SetForceState(state);
    backgroundUpdater->SetState(state == UI_STATES::CHALLENGED ? 0 : 1);
    Scene::SetActive(timerParent, state != UI_STATES::SEND_PUSH);
}

void ChallengeSendItem::MarkInvited() {
    person.isChallenged = true;
    UpdateActionState();
}

void ChallengeSendItem::OnSendChallengeBtnClicked() {
    // The row changes on the request's echo, so that an invitation that could not go out shows none.
    SendChallengeRequest(person.dbId, place).Send();
    store::AnalyticFactory::Instance().ChallengeEvent("classic");
}

void ChallengeSendItem::OnInviteOfflineBuddyBtnClicked() {
    // The row changes only if Send reports success; otherwise the push button stays for another
    // try.
    if (SendPushNotificatonRequest(SendPushNotificatonRequest::CAUSES::CHALLENGE_SEND, person.dbId).Send()) {
        MarkInvited();
    }
}

// The hub reports invitations to anybody, so each row picks out its own by id.
void ChallengeSendItem::OnChallengeSend(const SendChallengeRequest& request) {
    if (request.dbId == person.dbId) MarkInvited();
}

void ChallengeSendItem::OnUserEnterRoom(const UserEnterExitRoomViewModel& change) {
    if (change.user && change.user->Name() == QString::number(person.dbId)) imageTimer->Stop();
}

}  // namespace tessel::social
