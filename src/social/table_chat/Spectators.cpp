/*
 * Keeps the spectator strip in step with the room. Entering, leaving and a spectator's taking a
 * seat all lead to the same full rebuild, which also runs once on activation to catch those
 * already there. Outside a room the list is empty and the strip is hidden.
 */
#include "social/table_chat/Spectators.h"

#include "social/table_chat/SpectatorItem.h"

#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "net/UserParser.h"

namespace tessel::social {

void Spectators::OnActivated() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnUserEnterRoom, this, &Spectators::UpdateSpectators);
    listening.Add(hub.OnUserExitRoom, this, &Spectators::UpdateSpectators);
    listening.Add(hub.OnSpectatorToPlayer, this, &Spectators::UpdateSpectators);
    UpdateSpectators();
}

void Spectators::UpdateSpectators() {
    spectators = EngineSmartFoxManager::LastJoinedRoom() ? RoomParser::MyCurrentRoomSpectatorList()
                                                         : std::vector<sfs::UserPtr>();
    // The cells read the member list by index when they are filled, so it must be replaced before
    // this call.
    spectatorScrollView->Setup<SpectatorItem>(
        spectators.size(), [this](int index, SpectatorItem& cell) { cell.SetUserProp(spectators.at(index)); });
    SetHasSpectators(!spectators.empty());
    Scene::SetActive(spectatorsRect, !spectators.empty());
}

}  // namespace tessel::social
