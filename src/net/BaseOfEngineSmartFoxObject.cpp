/*
 * Ties listeners for client events and server commands to the lifetime of this object. Each map
 * entry holds the tracker of one listener, so erasing the entry ends the listening, and so does
 * destroying the object.
 */
#include "net/BaseOfEngineSmartFoxObject.h"

#include "net/EngineSmartFoxManager.h"
#include "net/SFSObserver.h"
#include "platform/sfs/SmartFox.h"
#include "platform/system/Error.h"
#include "platform/system/Log.h"

namespace tessel {

void BaseOfEngineSmartFoxObject::AddEventListener(const QString& eventType, Listener listener,
                                                  bool forceToListenExtensionListener) {
    if (eventType == sfs::SFSEvent::EXTENSION_RESPONSE && !forceToListenExtensionListener) {
        return Log::Warning("This event not added . Use this Function : AddExtensionEventListener");
    }
    // A second listener for the same event type is ignored and the first stays, whereas a repeated
    // command throws.
    if (myEventListeners.contains(eventType)) return;
    sfs::SmartFox* smartFox = Require(EngineSmartFoxManager::SmartFoxInstance(), "The client");
    // Indexing creates the entry whose address is handed over. A std::map never moves its entries,
    // so that address holds while others come and go.
    smartFox->AddEventListener(eventType, &myEventListeners[eventType], std::move(listener));
}

void BaseOfEngineSmartFoxObject::RemoveEventListener(const QString& eventType) {
    myEventListeners.erase(eventType);
}

void BaseOfEngineSmartFoxObject::AddExtensionEventListener(const QString& cmd, Listener listener) {
    if (myExtensionEventListeners.contains(cmd)) throw Error("This object already listens to " + cmd);
    // Returns before an entry is made, so an empty listener does not block a later real one.
    if (!listener) return;
    SFSObserver::Instance().AddExtensionEventListener(cmd, &myExtensionEventListeners[cmd], std::move(listener));
}

void BaseOfEngineSmartFoxObject::RemoveExtensionEventListener(const QString& cmd) {
    myExtensionEventListeners.erase(cmd);
}

void BaseOfEngineSmartFoxObject::RemoveMyAllEventListeners() {
    myEventListeners.clear();
    myExtensionEventListeners.clear();
}

}  // namespace tessel
