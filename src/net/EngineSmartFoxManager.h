#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"
#include "platform/sfs/Entities.h"

namespace tessel {

class AbstractSFSZoneRequest;
namespace sfs {
class SmartFox;
}

/// Holds the one client of the game server, pumps its events each fixed step, and is the gate for all requests.
class EngineSmartFoxManager : public SceneNode, public SingletonComponent<EngineSmartFoxManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null until the first connection attempt.
    static sfs::SmartFox* SmartFoxInstance();
    /// Silences and disconnects the client before it.
    static void RegisterSmartfox(std::shared_ptr<sfs::SmartFox> client);

    static bool IsConnected();
    /// Null without a client, too.
    static sfs::UserPtr MySelf();
    static sfs::RoomPtr LastJoinedRoom();

    /// False while disconnected, and for a throttled command that comes too soon.
    static bool Send(const AbstractSFSZoneRequest& request);
    /// Sends a keep-alive after a minute of silence. Long activities without traffic call it.
    static void RefreshIdleTime();

protected:
    void OnFixedStep() override;
    void OnAppQuit() override;
};

}  // namespace tessel
