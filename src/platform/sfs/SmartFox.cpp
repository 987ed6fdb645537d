#include "platform/sfs/SmartFox.h"

namespace tessel::sfs {

// TODO(net): the socket and the codec behind this face.
class SmartFox::Link {
public:
    std::map<QString, Event<BaseEvent>> listeners;
    sfs::BuddyManager buddies;
};

SmartFox::SmartFox() : link(std::make_shared<Link>()) {}
SmartFox::~SmartFox() = default;
void SmartFox::Disconnect() {}
bool SmartFox::IsConnected() const {
    return false;
}
bool SmartFox::Send(Message) {
    return false;
}
Event<BaseEvent>& SmartFox::Listeners(const QString& type) {
    return link->listeners[type];
}
void SmartFox::RemoveAllEventListeners() {}
UserPtr SmartFox::MySelf() const {
    return nullptr;
}
RoomPtr SmartFox::LastJoinedRoom() const {
    return nullptr;
}
const BuddyManager& SmartFox::BuddyManager() const {
    return link->buddies;
}
void SmartFox::SetErrorMessage(int, const QString&) {}

}  // namespace tessel::sfs
