#pragma once

#include <QString>
#include <any>
#include <map>

#include "platform/sfs/Entities.h"

namespace tessel::sfs {

/// One thing that the client reports: a type and its named parameters.
class BaseEvent {
public:
    using Parameters = std::map<QString, std::any>;

    explicit BaseEvent(QString type, Parameters parameters = {});
    static BaseEvent ExtensionResponse(const QString& cmd, const SFSObject& params);

    const QString& Type() const { return type; }
    bool Has(const QString& name) const { return Parameter(name) != nullptr; }

    /// Throws when the parameter is missing or is not exactly a T.
    template <class T>
    T Get(const QString& name) const {
        const T* value = std::any_cast<T>(Parameter(name));
        if (!value) ThrowUnreadable(name);
        return *value;
    }

    template <class T>
    std::optional<T> Find(const QString& name) const {
        return Has(name) ? std::optional<T>(Get<T>(name)) : std::nullopt;
    }

private:
    const std::any* Parameter(const QString& name) const;
    [[noreturn]] void ThrowUnreadable(const QString& name) const;

    QString type;
    Parameters parameters;
};

/// The event types, each with its parameters.
namespace SFSEvent {
/// bool "success"; QString "errorMessage" on failure
inline constexpr char CONNECTION[] = "connection";
/// QString "reason"
inline constexpr char CONNECTION_LOST[] = "connectionLost";
/// UserPtr "user", QString "zone"; SFSObject "data" when sent
inline constexpr char LOGIN[] = "login";
/// short "errorCode", QString "errorMessage", like every error event
inline constexpr char LOGIN_ERROR[] = "loginError";
inline constexpr char LOGOUT[] = "logout";
/// QString "cmd", SFSObject "params"
inline constexpr char EXTENSION_RESPONSE[] = "extensionResponse";
/// int "lagValue"
inline constexpr char PING_PONG[] = "pingPong";
/// as PUBLIC_MESSAGE, without "room"
inline constexpr char ADMIN_MESSAGE[] = "adminMessage";
/// as PUBLIC_MESSAGE, without "room"
inline constexpr char MODERATOR_MESSAGE[] = "moderatorMessage";
/// as PUBLIC_MESSAGE, without "room"
inline constexpr char PRIVATE_MESSAGE[] = "privateMessage";
/// UserPtr "sender", QString "message", "room"; SFSObject "data" when sent
inline constexpr char PUBLIC_MESSAGE[] = "publicMessage";
/// RoomPtr "room"
inline constexpr char ROOM_ADD[] = "roomAdd";
/// "room"
inline constexpr char ROOM_REMOVE[] = "roomRemove";
/// "room"
inline constexpr char ROOM_JOIN[] = "roomJoin";
inline constexpr char ROOM_JOIN_ERROR[] = "roomJoinError";
/// also QString "error"
inline constexpr char ROOM_CREATION_ERROR[] = "roomCreationError";
/// "room", QStringList "changedVars"
inline constexpr char ROOM_VARIABLES_UPDATE[] = "roomVariablesUpdate";
/// QString "groupId"
inline constexpr char ROOM_GROUP_SUBSCRIBE[] = "roomGroupSubscribe";
inline constexpr char ROOM_GROUP_SUBSCRIBE_ERROR[] = "roomGroupSubscribeError";
/// "groupId"
inline constexpr char ROOM_GROUP_UNSUBSCRIBE[] = "roomGroupUnsubscribe";
inline constexpr char ROOM_GROUP_UNSUBSCRIBE_ERROR[] = "roomGroupUnsubscribeError";
/// "user", "room"
inline constexpr char USER_ENTER_ROOM[] = "userEnterRoom";
/// "user", "room"
inline constexpr char USER_EXIT_ROOM[] = "userExitRoom";
/// "user", "changedVars"
inline constexpr char USER_VARIABLES_UPDATE[] = "userVariablesUpdate";
/// "user", "room", int "playerId"
inline constexpr char SPECTATOR_TO_PLAYER[] = "spectatorToPlayer";
}  // namespace SFSEvent

namespace SFSBuddyEvent {
inline constexpr char BUDDY_LIST_INIT[] = "buddyListInit";
/// BuddyPtr "buddy"
inline constexpr char BUDDY_ADD[] = "buddyAdd";
/// "buddy"
inline constexpr char BUDDY_REMOVE[] = "buddyRemove";
inline constexpr char BUDDY_ERROR[] = "buddyError";
/// bool "isItMe"; "buddy" unless it is me
inline constexpr char BUDDY_ONLINE_STATE_UPDATE[] = "buddyOnlineStateChange";
/// as above, and "changedVars"
inline constexpr char BUDDY_VARIABLES_UPDATE[] = "buddyVariablesUpdate";
}  // namespace SFSBuddyEvent

/// The "reason" of a lost connection.
namespace ClientDisconnectionReason {
inline constexpr char IDLE[] = "idle";
inline constexpr char KICK[] = "kick";
inline constexpr char BAN[] = "ban";
inline constexpr char MANUAL[] = "manual";
inline constexpr char UNKNOWN[] = "unknown";
}  // namespace ClientDisconnectionReason

}  // namespace tessel::sfs

namespace tessel {
using sfs::BaseEvent;
}
