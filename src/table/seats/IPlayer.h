#pragma once

#include <QList>

#include "platform/sfs/Entities.h"
#include "platform/system/Callback.h"

// How chat, gifts, voice and invitations see the people at a table or a horse race.
namespace tessel {

class PlayerBase;
class SceneNode;

/// Someone who may speak.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    /// Null for an empty seat or a bot's.
    virtual sfs::UserPtr PlayerProp() const = 0;
    virtual void SetPlayerProp(const sfs::UserPtr& user) = 0;
    virtual SceneNode* VoicePlayer() const = 0;
};

/// Every place, also those that the current game leaves out.
class IPlayerManager {
public:
    virtual ~IPlayerManager() = default;

    virtual QList<IPlayer*> Players() = 0;
};

namespace social {

/// Seats to which people can be invited.
class IChallengeable {
public:
    virtual ~IChallengeable() = default;

    virtual QList<PlayerBase*> PlayerBases() = 0;
    virtual void SubOnPlayersUpdatedEvent(QObject* owner, Callback act) = 0;
    virtual void UnSubOnPlayersUpdatedEvent(QObject* owner) = 0;
};

}  // namespace social
}  // namespace tessel
