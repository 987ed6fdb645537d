#pragma once

#include "platform/sfs/SFSObject.h"
#include "platform/system/Callback.h"

namespace tessel {

/// A store that takes its share of "setnotifications" and then keeps itself current from the hub.
class INotification : public Tracked {
public:
    virtual ~INotification() = default;
    virtual void Parse(const SFSObject& data) = 0;
    /// Stops listening. What it holds stays readable.
    virtual void Dispose() = 0;
};

}  // namespace tessel
