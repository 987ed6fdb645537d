#pragma once

#include <memory>

#include "platform/system/PerRun.h"

namespace tessel {

/// The local provider of that type for this run. Tests reach it here, to steer it and to read its calls.
template <class Provider>
Provider& Local() {
    static PerRun<Provider> provider;
    return *provider;
}

/// The base of an outside service's interface. The app calls `IFoo::Instance()`, and gets the local provider until a
/// vendor's is installed. The interface names that provider by defining `static IFoo& LocalProvider()`.
template <class Interface>
class OutsideService {
public:
    virtual ~OutsideService() = default;

    static Interface& Instance() { return Installed() ? *Installed() : Interface::LocalProvider(); }
    static void Install(std::shared_ptr<Interface> provider) { Installed() = std::move(provider); }

private:
    static std::shared_ptr<Interface>& Installed() {
        static PerRun<std::shared_ptr<Interface>> installed;
        return *installed;
    }
};

}  // namespace tessel
