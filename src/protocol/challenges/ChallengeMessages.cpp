/*
 * Reads invitations and the list of people who can be invited, and gives some challenge requests
 * their own way of sending. An incoming invitation passes through IsWelcome before its event
 * reaches the hub, where ChallengeReceiveManager listens. Answers to it travel back as echoes of
 * the accept and reject requests, which the same manager uses to drop the invitation.
 */
#include "protocol/challenges/ChallengeMessages.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/settings/UserAppSettings.h"
#include "net/CommandRegistry.h"
#include "net/SFSUtils.h"
#include "platform/system/Clock.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/common/SignedIn.h"
#include "protocol/notifications/SetNotificationsViewModel.h"

namespace tessel {
namespace {

bool IsWelcome(const ReceiveChallengeViewModel& challenge) {
    const bool isSpadesApp = GameConfigs::Instance().TesselApp() == TESSEL_APP::SPADES;
    // Only the Spades app filters by game. Elsewhere an invitation to any game passes this test,
    // and the blocked list and the player's own setting decide.
    if (isSpadesApp && challenge.gameType != GAME_TYPES::SPADES) return false;
    if (SignedIn::HasBlocked(challenge.challengerDbId)) return false;
    return GameManager::UserAppSettings().Challenge();
}

void DeliverIfWelcome(const BaseEvent& event) {
    // The message has to be parsed before it can be judged, as the tests need the game type and
    // the challenger's id. An unwelcome invitation ends here without any event.
    const auto challenge = MakeResponse<ReceiveChallengeViewModel>(event);
    if (IsWelcome(*challenge)) SFSObserver::Instance().OnReceiveChallenge.Execute(challenge);
}

const CommandFamily challenges([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_CHALLENGEABLE_PEOPLE, hub.OnSetChallengeablePeople);
    commands.AddResponse(ServerZoneCmds::RECEIVE_CHALLENGE, hub.OnReceiveChallenge);
    commands.AddSpecialCase(ServerZoneCmds::RECEIVE_CHALLENGE, DeliverIfWelcome);
    commands.AddEcho(ServerZoneCmds::SEND_CHALLENGE, hub.OnChallengeSend);
    commands.AddEcho(ServerZoneCmds::ACCEPT_CHALLENGE, hub.OnAcceptChallenge);
    commands.AddEcho(ServerZoneCmds::REJECT_CHALLENGE, hub.OnRejectChallenge);
});

using People = SetChallengeablePeopleViewModel::People;

}  // namespace

void ReceiveChallengeViewModel::Parse(const SFSObject& data) {
    userName = ReadOr<QString>(data, "challenger");
    userPhoto = data.Get<QString>("challengerPhoto");
    userBadge = ReadOr<QString>(data, "b");
    gameRoomId = data.Get<int>("gameRoomId");
    challengerDbId = data.Get<int>("challengerDbId");
    potReward = ReadOr<qint64>(data, "prl");
    potTrick = data.Get<int>("jackpotWinTrickCount");
    gameType = GAME_TYPES(data.Get<int>("gameType"));
    betAmount = data.Get<int>("betAmount");
    isPrivate = data.Get<bool>("isPrivate");
    finishMax = data.Get<int>("finishMax");
    finishMin = data.Get<int>("finishMin");
    place = ReadOr(data, "place", 0);
    userLevel = ReadOr(data, "level", 1);
    gameFinishType = GAME_FINISH_TYPE(ReadOr(data, "finishType", 0));
    roundCount = ReadOr(data, "roundCount", 0);
    // The stamp is the moment of parsing on this device, not a time from the server.
    // ChallengeReceiveManager adds a lifetime in seconds to it, so both must stay on the same
    // clock.
    receiveTime = Clock::RealSeconds();
}

People People::From(const SFSObject& data) {
    return {
        .name = data.Get<QString>("name"),
        .dbId = data.Get<int>("dbId"),
        .level = data.Get<int>("level"),
        .profilePhoto = data.Get<QString>("profilePhoto"),
        .chip = data.Get<qint64>("chip"),
        .displayBadge = ReadOr<QString>(data, "b"),
    };
}

// The buddy must not be null. Its name, level and chips are copied, so a later Refresh does not
// show in this row; the kept pointer is what makes IsBuddy true.
People People::FromBuddy(std::shared_ptr<TesselBuddy> buddy, bool isChallenged) {
    return {
        .name = buddy->Name(),
        .dbId = buddy->DbId(),
        .level = buddy->Level(),
        .profilePhoto = buddy->ProfilePhoto(),
        .chip = buddy->Chip(),
        .displayBadge = buddy->DisplayBadge(),
        .isChallenged = isChallenged,
        .tesselBuddyArg = buddy,
    };
}

void SetChallengeablePeopleViewModel::Parse(const SFSObject& data) {
    peoples = SFSUtils::GetArray(data.Get<SFSArray>("people"), People::From);
    // Rows made by From carry no buddy pointer, so a friend left in here would look like a
    // stranger to IsBuddy. The rest keep their order.
    std::erase_if(peoples, [](const People& person) {
        return SignedIn::HasBlocked(person.dbId) || SignedIn::IsBuddy(person.dbId);
    });
}

SFSObject AcceptChallengeRequest::Params() const {
    return {{"gameRoomId", receivedChallenge.gameRoomId},
            {"challengerDbId", receivedChallenge.challengerDbId},
            {"place", receivedChallenge.place}};
}

bool RejectChallengeRequest::Send() {
    // The echo is what makes ChallengeReceiveManager forget the invitation. The result is always
    // false, so a caller can't tell success from failure by it.
    FireObserverToSend();
    return false;
}

bool SendPushNotificatonRequest::Send() {
    // The id is noted before the request goes out and whatever Send returns, and a second nudge
    // adds it again. Without a notifications object the push is still attempted, only not
    // remembered.
    if (const auto notifications = GameManager::Notifications()) {
        notifications->pushSendBuddyDbIds.push_back(toUserId);
    }
    return AbstractSFSZoneRequest::Send();
}

}  // namespace tessel
