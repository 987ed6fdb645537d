#include "store/startup/FirebaseAppHelper.h"

#include "platform/system/Log.h"

namespace tessel::store::FirebaseAppHelper {
namespace {

struct Gate : Tracked {
    /// Not empty exactly while a check runs.
    std::vector<IDependencyCheck::Done> waiting;
    bool isDependencyReady = false;
};

PerRun<Gate> gate;

void OnCheckDependencyComplete(DependencyStatus status) {
    gate->isDependencyReady = status == DependencyStatus::Available;
    if (gate->isDependencyReady) IDependencyCheck::Instance().LogErrorsOnly();
    for (const auto& callback : std::exchange(gate->waiting, {})) Log::Guard([&] { callback(status); });
    if (!gate->isDependencyReady) Log::Error("Could not resolve all Firebase dependencies: " + EnumName(status));
}

}  // namespace

void CheckAndFixDependenciesAsync(IDependencyCheck::Done callback) {
    if (IsDependencyReady()) return callback(DependencyStatus::Available);
    gate->waiting.push_back(std::move(callback));
    if (gate->waiting.size() == 1) IDependencyCheck::Instance().CheckAndFix(Guarded(&*gate, OnCheckDependencyComplete));
}

bool IsDependencyReady() {
    return gate->isDependencyReady;
}

}  // namespace tessel::store::FirebaseAppHelper
