/*
 * Carries a request from its command, parameters and room to the client, then tells the hub's echo
 * listeners. The zone form has no room, while the game form takes the last joined one and goes
 * nowhere without it.
 */
#include "net/AbstractSFSZoneRequest.h"

#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "net/ServerZoneCmds.h"
#include "platform/sfs/Requests.h"

namespace tessel {
namespace {

// The shared pointer is taken by value, so the coroutine keeps the request alive through the wait.
Routine SendAfter(std::shared_ptr<AbstractSFSZoneRequest> request, float delayTime) {
    co_await WaitSeconds(delayTime);
    request->Send();
}

}  // namespace

sfs::Message AbstractSFSZoneRequest::ToBaseRequest() const {
    return sfs::ExtensionRequest(CMD(), Params(), Room());
}

bool AbstractSFSZoneRequest::Send() {
    if (!EngineSmartFoxManager::Send(*this)) return false;
    // Comes after the send succeeds, so listeners never hear of a dropped request.
    FireObserverToSend();
    return true;
}

void AbstractSFSZoneRequest::SendWithDelay(std::shared_ptr<AbstractSFSZoneRequest> request, float delayTime) {
    // With no manager to run the coroutine, the request is dropped silently.
    if (auto* manager = EngineSmartFoxManager::Instance())
        manager->StartCoroutine(SendAfter(std::move(request), delayTime));
}

void AbstractSFSZoneRequest::FireObserverToSend() {
    SFSObserver::Instance().OnRequestSend(*this);
}

sfs::RoomPtr AbstractSFSGameRequest::Room() const {
    return EngineSmartFoxManager::LastJoinedRoom();
}

bool AbstractSFSGameRequest::Send() {
    return Room() && AbstractSFSZoneRequest::Send();
}

QString EmptyRequest::CMD() const {
    return ServerZoneCmds::EMPTY_REQUEST;
}

}  // namespace tessel
