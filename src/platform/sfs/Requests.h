#pragma once

#include "platform/sfs/Entities.h"
#include "platform/sfs/Message.h"

/// What can be handed to `SmartFox::Send`.
namespace tessel::sfs {

Message LoginRequest(const QString& userName, const QString& password, const QString& zone,
                     const SFSObject& parameters = {});
Message LogoutRequest();
/// Without a room it goes to the zone's extension.
Message ExtensionRequest(const QString& cmd, const SFSObject& parameters, const RoomPtr& room = nullptr);
/// Without a room, these two mean the room joined last.
Message LeaveRoomRequest(const RoomPtr& room = nullptr);
Message PublicMessageRequest(const QString& text, const std::optional<SFSObject>& data = {},
                             const RoomPtr& room = nullptr);

}  // namespace tessel::sfs
