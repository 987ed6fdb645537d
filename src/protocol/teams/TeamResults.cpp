/*
 * Fills the team answers that carry more than a result code: two let the base read "r" first, the
 * chest answer reads both its fields itself.
 */
#include "protocol/teams/TeamResults.h"

namespace tessel {

void SetTeamRequestViewModel::Parse(const SFSObject& data) {
    BaseOfTeamActResult::Parse(data);
    requestId = data.Get<int>("i");
}

void SendTeamAidViewModel::Parse(const SFSObject& data) {
    BaseOfTeamActResult::Parse(data);
    availableToSend = data.Find<bool>("a");
}

void TeamChestClaimResponse::Parse(const SFSObject& data) {
    chestId = data.Get<int>("c");
    resultCode = TeamChestClaimResultCode(data.Get<int>("r"));
}

}  // namespace tessel
