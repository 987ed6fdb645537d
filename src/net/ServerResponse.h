#pragma once

#include "app/channels/CmdAttribute.h"
#include "platform/sfs/BaseEvent.h"

namespace tessel {

/// The base of every parsed message. It is constructed with its defaults and then loaded: see MakeResponse.
class ServerResponse : public EventArgs {
public:
    /// Both throw when the message has to be abandoned.
    void Load(const BaseEvent& event);
    void Load(const SFSObject& data);

protected:
    /// Parses the event's "params" when it has any.
    virtual void ParseEvent(const BaseEvent& event);
    virtual void Parse(const SFSObject& data) {}
    /// Runs after either parse: the place to subscribe.
    virtual void OnParsed() {}
};

/// A T parsed from an event or a parameter object.
template <class T, class Source>
std::shared_ptr<T> MakeResponse(const Source& source) {
    auto response = std::make_shared<T>();
    response->Load(source);
    return response;
}

/// The same by value, for the small parts of a message.
template <class T>
T ParseAs(const SFSObject& data) {
    T response;
    response.Load(data);
    return response;
}

/// Makes an empty response of a type chosen at run time.
using ResponseFactory = std::shared_ptr<ServerResponse> (*)();

/// Every channel's own type must be buildable, so that a message is read even before a table has said how.
template <class T>
ResponseFactory FactoryOf() {
    static_assert(!std::is_abstract_v<T>, "A channel's type must be buildable as it stands");
    return []() -> std::shared_ptr<ServerResponse> { return std::make_shared<T>(); };
}

}  // namespace tessel
