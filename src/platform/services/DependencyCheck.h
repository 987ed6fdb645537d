#pragma once

#include "platform/services/LocalService.h"
#include "platform/services/OutsideService.h"
#include "platform/system/NamedEnum.h"

namespace tessel {

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
           UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableOther);

/// Tells whether the device has what remote configuration, analytics, links and push stand on.
class IDependencyCheck : public OutsideService<IDependencyCheck> {
public:
    using Done = std::function<void(DependencyStatus)>;

    static IDependencyCheck& LocalProvider();

    virtual void CheckAndFix(Done done) = 0;
    /// Quiets the services' own logging.
    virtual void LogErrorsOnly() = 0;
};

/// A failure of "CheckAndFix" may name a DependencyStatus.
class LocalDependencyCheck : public IDependencyCheck, public LocalService {
public:
    void CheckAndFix(Done done) override;
    void LogErrorsOnly() override {}
};

}  // namespace tessel
