#include "table/seats/TeamItem.h"

#include "protocol/settings/BadgeData.h"

namespace tessel {

void TeamItem::Configure(int teamId, const QString& teamName, const QString& logoUrl, int badgeId) {
    SetHasTeam(teamId >= 1 && !logoUrl.isEmpty());
    // Without a team the cache is emptied, or the seat's next player would inherit it.
    cached = hasTeam ? Team{teamId, teamName, logoUrl, badgeId} : Team();
    if (!hasTeam) return;
    teamNameText->SetText(cached.name);
    teamPhoto->SetArgs(cached.id, cached.logoUrl, BadgeData::Find(cached.badgeId).ProfileBadgeUrl());
}

}  // namespace tessel
