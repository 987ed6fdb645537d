#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/sfs/BaseEvent.h"

namespace tessel {

/// An optional base for a component that listens to the client's raw events instead of the hub's typed channels.
/// It keeps one listener for each event type and one for each command.
class BaseOfEngineSmartFoxObject : public SceneNode {
public:
    using Listener = std::function<void(const BaseEvent&)>;

    void AddEventListener(const QString& eventType, Listener listener, bool forceToListenExtensionListener = false);
    void RemoveEventListener(const QString& eventType);
    /// Throws when this object listens to the command already.
    void AddExtensionEventListener(const QString& cmd, Listener listener);
    void RemoveExtensionEventListener(const QString& cmd);
    void RemoveMyAllEventListeners();

private:
    // Each listener lives as long as its entry here.
    std::map<QString, Tracked> myEventListeners;
    std::map<QString, Tracked> myExtensionEventListeners;
};

}  // namespace tessel
