#pragma once

#include "protocol/common/IInfinityResponse.h"
#include "protocol/teams/TeamPeople.h"

namespace tessel {

/// One row of the battle ranking.
struct TeamEventItemViewModel {
    static TeamEventItemViewModel From(const SFSObject& data);

    TeamModel team;
    int rank = 0;
    int collectedCupCount = 0;
};

/// A page of the battle ranking, best first.
class SetTeamBattleBoardViewModel : public ServerResponse, public IInfinityResponse<TeamEventItemViewModel> {
public:
    /// Null when the player's team is not on the page.
    const TeamEventItemViewModel* MyTeam() const { return HighlightAvailable() ? &teams[myPlace - 1] : nullptr; }

    const std::vector<TeamEventItemViewModel>& InfinityItems() const override { return teams; }
    bool HighlightAvailable() const override { return myPlace > 0; }
    int HighlightIndex() const override { return myPlace; }

    std::vector<TeamEventItemViewModel> teams;

private:
    void Parse(const SFSObject& data) override;

    int myPlace = 0;
};

/// What each member has added to the team's chests, the unranked last.
class TeamChestProgressResultModel : public ServerResponse, public IInfinityResponse<TeamPerson> {
public:
    /// Null when the player is not listed.
    const TeamPerson* Me() const;
    /// Counted from 0; -1 when the player is not listed.
    int MyRank() const;
    /// Only a member who collected a cup may claim.
    bool CanClaimChests() const { return Me() && Me()->collectedCupCount > 0; }

    const std::vector<TeamPerson>& InfinityItems() const override { return people; }
    bool HighlightAvailable() const override { return true; }
    int HighlightIndex() const override { return MyRank(); }

    std::vector<TeamPerson> people;
    int teamCupCount = 0;

private:
    void Parse(const SFSObject& data) override;
};

}  // namespace tessel
