/*
 * Builds request messages without touching the connection. What only the session knows, such as
 * the password's digest or the room joined last, is filled in when the connection writes the
 * message.
 */
#include "platform/sfs/Requests.h"

#include "platform/sfs/Protocol.h"

namespace tessel::sfs {

Message LoginRequest(const QString& userName, const QString& password, const QString& zone,
                     const SFSObject& parameters) {
    return {Controller::System,
            Action::Login,
            {{Key::zone, zone}, {Key::userName, userName}, {Key::password, password}, {Key::parameters, parameters}}};
}

Message LogoutRequest() {
    return {Controller::System, Action::Logout};
}

Message ExtensionRequest(const QString& cmd, const SFSObject& parameters, const RoomPtr& room) {
    // The room is put even when there is none, as -1, because the connection completes only
    // requests to the system controller.
    return {Controller::Extension,
            Action::CallExtension,
            {{Key::command, cmd}, {Key::room, room ? room->Id() : noRoom}, {Key::parameters, parameters}}};
}

Message LeaveRoomRequest(const RoomPtr& room) {
    Message request{Controller::System, Action::LeaveRoom};
    // The key is left out rather than set to -1: its absence is what makes the connection fill in
    // the room joined last.
    if (room) request.parameters.Put(Key::room, room->Id());
    return request;
}

Message PublicMessageRequest(const QString& text, const std::optional<SFSObject>& data, const RoomPtr& room) {
    SFSObject parameters{{Key::messageKind, quint8(MessageKind::Public)}, {Key::messageText, text}};
    if (data) parameters.Put(Key::parameters, *data);
    if (room) parameters.Put(Key::room, room->Id());
    return {Controller::System, Action::GenericMessage, parameters};
}

}  // namespace tessel::sfs
