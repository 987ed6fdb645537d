/*
 * Shows the day's leaders in a fixed set of faces. Activation either sends a request under a
 * loading look or passes the kept answer through OnSetLeaderBoard, the path that a fresh one
 * takes. A request reported as unanswered clears its time, so it doesn't hold back the next one.
 */
#include "lobby/strips/MainLobbyLeaderboardComponent.h"

#include "net/SFSObserver.h"
#include "platform/system/Clock.h"
#include "protocol/leaderboards/LeaderboardMessages.h"
#include "social/mini_profile/MiniProfileArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

void MainLobbyLeaderboardItem::SetItem(const LeaderboardPerson& person) {
    profileImage->SetArgs(person.profilePhoto, person.dbId, person.displayBadge, "Badge");
    dbId = person.dbId;
}

void MainLobbyLeaderboardItem::OnClicked() {
    if (dbId) return MenuManager::NavigateTo(Menus::MiniProfile, social::MiniProfileArgs(*dbId));
    MenuManager::NavigateTo(Menus::Leaderboard, LEADERBOARD_TYPES::DAILY);
}

void MainLobbyLeaderboardComponent::OnActivated() {
    listening.Add(SFSObserver::Instance().OnSetLeaderBoard, this, &MainLobbyLeaderboardComponent::OnSetLeaderBoard);
    listening.Add(uiUpdater->OnUnanswered, this, &MainLobbyLeaderboardComponent::OnUnanswered);
    // With a limit of 15 seconds, a return after 10 uses the kept answer and one after 20 asks
    // again.
    if (!lastRequestTime || Clock::RealSeconds() - *lastRequestTime > canSendRequestAfterSeconds) {
        uiUpdater->SetState(LOOKS::LOADING);
        GetLeaderBoardRequest(LEADERBOARD_TYPES::DAILY, 0, int(leaderboardItems.size())).Send();
        lastRequestTime = Clock::RealSeconds();
    } else if (lastLeaderboard) {
        // With a recent request but no answer kept, neither branch runs and the look stays as it
        // was.
        OnSetLeaderBoard(lastLeaderboard);
    }
}

void MainLobbyLeaderboardComponent::OnSetLeaderBoard(const std::shared_ptr<SetLeaderBoardViewModel>& board) {
    // Boards of other types must not replace the kept one.
    if (board->leaderBoardType != LEADERBOARD_TYPES::DAILY) return;
    lastLeaderboard = board;
    if (board->people.empty()) return uiUpdater->SetState(LOOKS::EMPTY);

    uiUpdater->SetState(LOOKS::LIST);
    // With five faces and three people, the last two faces are hidden; people beyond the last face
    // are left out.
    for (int place = 0; place < leaderboardItems.size(); ++place) {
        const bool isTaken = place < std::ssize(board->people);
        leaderboardItems[place]->SetActive(isTaken);
        if (isTaken) leaderboardItems[place]->SetItem(board->people[place]);
    }
}

}  // namespace tessel::lobby
