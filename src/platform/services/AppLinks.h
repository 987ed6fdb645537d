#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"
#include "platform/system/Event.h"

namespace tessel {

/// Tells of the links that open the app.
class IAppLinks : public OutsideService<IAppLinks> {
public:
    static IAppLinks& LocalProvider();

    /// Raised with the link's whole text.
    Event<QString> OnLinkReceived;
};

class LocalAppLinks : public IAppLinks, public LocalService {
public:
    /// As if the player had followed the link.
    void Inject(const QString& link);
};

}  // namespace tessel
