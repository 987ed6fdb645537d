/*
 * Holds the player in the matchmaking queue and shows the opponents once a match is found. After a
 * short delay the join request is sent, and from then on going back needs the server's consent:
 * ReturnPreviousMenu asks to leave, and the answer calls it again to close the menu. A match
 * blocks the way back altogether.
 */
#include "lobby/knockout/KnockoutMatchingMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/account/KnockOutUserVariables.h"
#include "protocol/knockout/KnockoutMessages.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "table/game/GamePlayControl.h"

namespace tessel::lobby {

namespace {

constexpr char searchingPhoto[] = "RESOURCE_Avatars/ProfileSearching";
constexpr float musicFadeSeconds = 1;

}  // namespace

void KnockoutMatchingMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    isLeaveRequest = izIrarado = false;
    SetIsMatched(false);
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnLeaveKnockoutQueue, this, &KnockoutMatchingMenu::OnLeaveKnockoutQueue);
    listening.Add(hub.OnKnockoutMatched, this, &KnockoutMatchingMenu::OnKnockoutMatched);
    listening.Add(hub.OnUserVariablesUpdate, this, &KnockoutMatchingMenu::OnUserVariableUpdate);

    // The seats are reused between showings, so every photo is reset before the first seat gets
    // the player's own.
    for (UserMatchData* seat : profiles) seat->GetPhoto()->SetArgs(searchingPhoto, {}, {}, "Badge");
    if (!profiles.isEmpty()) profiles.front()->GetPhoto()->SetMyPhoto();
    for (QQuickItem* item : closeObjs) Scene::SetActive(item, true);

    StartCoroutine(SendJoinRequest(waitToSendJoinRequest));
    const auto settings = GameManager::OnlineGameSettings();
    const QList<int> seats =
        settings ? GamePlayControl::GetPlayersByGame(settings->KnockoutConfig().GameType()) : QList<int>();
    // Only the seats that the game uses are shown, and OnKnockoutMatched later fills just those.
    // Without settings the list is empty and all are hidden.
    for (int index = 0; index < profiles.size(); ++index)
        Scene::SetActive(profiles[index]->Parent(), seats.contains(index));

    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    AudioManager::Play(SOUNDS::KNOCKOUT_MATCHING);
    AudioManager::FadeOutMusic(musicFadeSeconds);
}

Routine KnockoutMatchingMenu::SendJoinRequest(float delay) {
    joinRequestSend = false;
    co_await WaitSeconds(delay);
    const auto settings = GameManager::OnlineGameSettings();
    if (settings) JoinKnockoutQueueRequest(settings->KnockoutConfig().KnockoutId()).Send();
    joinRequestSend = true;
}

void KnockoutMatchingMenu::OnAfterHide(Callback onComplete) {
    listening.Clear();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
    AudioManager::Stop(SOUNDS::KNOCKOUT_MATCHING);
}

void KnockoutMatchingMenu::ReturnPreviousMenu() {
    if (izIrarado) return;
    // Before the join request there is no queue to leave, so the menu closes directly. The map's
    // music is set again because OnAfterShow faded it out.
    if (!joinRequestSend) {
        AudioManager::SetMusic(SOUNDS::KNOCKOUT_MAP);
        return BaseOfMenu::ReturnPreviousMenu();
    }
    // One leave request at a time; repeated back presses wait for its answer.
    if (isLeaveRequest) return;
    LeaveKnockoutQueueRequest().Send();
    isLeaveRequest = true;
}

void KnockoutMatchingMenu::OnLeaveKnockoutQueue(const LeaveKnockoutQueueResponse& answer) {
    isLeaveRequest = false;
    // A refusal keeps the player in the queue, so the next back press must ask again.
    if (!answer.isSuccess) return;
    // Clearing the flag sends the next call down the direct way out instead of asking the server
    // again.
    joinRequestSend = false;
    ReturnPreviousMenu();
}

void KnockoutMatchingMenu::OnUserVariableUpdate(const UserVariableUpdateViewModel&) {
    const auto account = GameManager::Account();
    const auto& entry = account ? account->Knockout() : nullptr;
    // Without an entry or a life there is nothing to queue for. The usual way back is taken, so a
    // match already found still holds the player here.
    if (!entry || entry->HealthCount() == 0) ReturnPreviousMenu();
}

void KnockoutMatchingMenu::OnKnockoutMatched(const KnockoutMatchedResponse& answer) {
    AudioManager::Stop(SOUNDS::KNOCKOUT_MATCHING);
    AudioManager::Play(SOUNDS::KNOCKOUT_MATCHED);
    izIrarado = true;
    SetIsMatched(true);
    for (QQuickItem* item : closeObjs) Scene::SetActive(item, false);

    // With nobody listed, the seats keep searching.
    const auto& people = answer.profiles;
    if (people.empty()) return;
    const int myDbId = GameManager::Account()->DbId();
    const auto mine = std::ranges::find(people, myDbId, &KnockoutMatchedResponse::KnockOutProfileViewModel::dbId);
    // Seating starts with the player and goes round the list. With four people and the player at
    // index 2, the seats show 2, 3, 0 and 1. A player who is not listed starts the round at 0.
    size_t position = mine == people.end() ? 0 : size_t(mine - people.begin());
    for (UserMatchData* seat : profiles) {
        // Hidden seats are skipped without using up a person.
        if (!Scene::IsActiveSelf(seat->Parent())) continue;
        seat->GetPhoto()->SetArgs(people[position].photoUrl, {}, {}, "Badge");
        position = (position + 1) % people.size();
    }
}

}  // namespace tessel::lobby
