#pragma once

#include "protocol/teams/TeamChatMessages.h"
#include "protocol/teams/TeamPeople.h"

namespace tessel {

class InviteToTeamRequest;
class JoinTeamViewModel;
class SetTeamRequest;
class SetTeamRequestViewModel;
class TeamConfigViewModel;
class UserVariableUpdateViewModel;

/// The player's side of the team between screens: membership, chat and join requests. It listens ahead of the screens,
/// so that they find it up to date.
class TeamViewModel : public Tracked {
public:
    /// `config` is the account's, which also owns this.
    explicit TeamViewModel(TeamConfigViewModel& config);
    void Dispose() { listening.Clear(); }

    /// Reads team and role from the player's own variables.
    void Refresh();
    /// Forgets chat, join requests and everything unread.
    void Clear();

    int TeamId() const { return teamId; }
    TEAM_ROLE TeamRole() const { return teamRole; }
    bool HasTeam() const { return teamId > 0; }
    TeamConfigViewModel& Config() const { return config; }
    /// Never null.
    const std::shared_ptr<SetTeamChatViewModel>& Chat() const { return chat; }
    const TeamJoinRequests& JoinRequests() const { return joinRequests; }
    bool AnyNewMessage() const { return isThereAnyNewMessage || NotificationCount() > 0; }
    int NotificationCount() const;

private:
    void Subscribe();
    void OnConfigPushed(const TeamConfigViewModel& pushed);
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void OnHistory(const std::shared_ptr<SetTeamChatViewModel>& history) { chat = history; }
    void OnChatLine(const std::shared_ptr<TeamChatViewModel>& line);
    void OnAid(const std::shared_ptr<TeamAidViewModel>& aid);
    void AddAid(const std::shared_ptr<TeamAidViewModel>& aid);
    void MarkChatRead();
    void OnMembersFetched(const GetTeamPeopleViewModel& answer);
    void OnJoinRequest(const std::shared_ptr<TeamJoinRequestedPerson>& request) { joinRequests.push_back(request); }
    void OnJoinRequestResult(const SetTeamRequestViewModel& answer);
    void OnJoinRequestAnswerSent(const SetTeamRequest& request);
    void OnInvitationSent(const InviteToTeamRequest& request);
    void MarkAnswered(int requestId);
    void OnJoinTeam(const JoinTeamViewModel& answer);

    TeamConfigViewModel& config;
    int teamId = 0;
    TEAM_ROLE teamRole = TEAM_ROLE::NOT_MEMBER;
    bool isThereAnyNewMessage = false;
    std::shared_ptr<SetTeamChatViewModel> chat = std::make_shared<SetTeamChatViewModel>();
    TeamJoinRequests joinRequests;
    Subscriptions listening;
};

}  // namespace tessel
