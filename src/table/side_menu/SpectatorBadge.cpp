/*
 * Keeps the badge at the length of the current room's spectator list, recounting on room events
 * while the node is active.
 */
#include "table/side_menu/SpectatorBadge.h"

#include "net/ClientEvents.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"

namespace tessel {

void SpectatorBadge::OnActivated() {
    // Without a badge nothing is subscribed.
    if (!spectatorBadge) return;
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnUserEnterRoom, this, &SpectatorBadge::OnUserEnterExit);
    listening.Add(hub.OnUserExitRoom, this, &SpectatorBadge::OnUserEnterExit);
    listening.Add(hub.OnSpectatorToPlayer, this, &SpectatorBadge::UpdateSpectatorBadge);
    // The events report only later changes, so the present count is fetched once here.
    UpdateSpectatorBadge();
}

void SpectatorBadge::OnUserEnterExit(const UserEnterExitRoomViewModel& e) {
    if (e.user && !e.user->IsItMe()) UpdateSpectatorBadge();
}

void SpectatorBadge::UpdateSpectatorBadge() {
    if (spectatorBadge) spectatorBadge->SetCount(std::ssize(RoomParser::MyCurrentRoomSpectatorList()));
}

}  // namespace tessel
