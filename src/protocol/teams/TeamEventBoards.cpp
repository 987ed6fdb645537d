/*
 * Reads the two event rankings, sorts them by rank and finds the player's team or the player in
 * them. Both sorts are stable, so equal ranks stay in the server's order.
 */
#include "protocol/teams/TeamEventBoards.h"

#include "net/SFSUtils.h"
#include "protocol/common/SignedIn.h"

namespace tessel {

TeamEventItemViewModel TeamEventItemViewModel::From(const SFSObject& data) {
    return {
        .team = TeamModel(data.Require<SFSObject>("t")),
        .rank = data.Get<int>("r"),
        .collectedCupCount = data.Get<int>("c"),
    };
}

void SetTeamBattleBoardViewModel::Parse(const SFSObject& data) {
    teams = SFSUtils::GetArray(data.Get<SFSArray>("t"), TeamEventItemViewModel::From);
    std::ranges::stable_sort(teams, {}, &TeamEventItemViewModel::rank);

    const auto mine = std::ranges::find(teams, SignedIn::TeamId(), [](const auto& row) { return row.team.id; });
    // Stored from 1 so that 0 can mean absent: a team at index 2 gives 3, and MyTeam subtracts 1
    // again. Reordering teams later would make it point to another row.
    myPlace = mine == teams.end() ? 0 : int(mine - teams.begin()) + 1;
}

const TeamPerson* TeamChestProgressResultModel::Me() const {
    const auto me = std::ranges::find(people, SignedIn::DbId(), &TeamPerson::dbId);
    return me == people.end() ? nullptr : &*me;
}

int TeamChestProgressResultModel::MyRank() const {
    const TeamPerson* me = Me();
    // Me points into the vector's own storage, so the distance from its start is the index.
    return me ? int(me - people.data()) : -1;
}

void TeamChestProgressResultModel::Parse(const SFSObject& data) {
    people = SFSUtils::GetArray(data.Get<SFSArray>("p"), ParseAs<TeamPerson>);
    std::ranges::stable_sort(people, {}, [](const TeamPerson& member) {
        const bool isUnranked = member.cupRank <= 0;
        // False sorts before true, so ranks 2, 0, 1 become 1, 2, 0.
        return std::pair(isUnranked, member.cupRank);
    });
    teamCupCount = data.Get<int>("c");
}

}  // namespace tessel
