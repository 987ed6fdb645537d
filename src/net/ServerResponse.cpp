/*
 * Loads a response in two steps, the virtual parse and then OnParsed, so a parse that throws skips
 * OnParsed.
 */
#include "net/ServerResponse.h"

namespace tessel {

void ServerResponse::Load(const BaseEvent& event) {
    ParseEvent(event);
    OnParsed();
}

void ServerResponse::Load(const SFSObject& data) {
    Parse(data);
    OnParsed();
}

void ServerResponse::ParseEvent(const BaseEvent& event) {
    if (const std::optional<SFSObject> data = event.Find<SFSObject>("params")) Parse(*data);
}

}  // namespace tessel
