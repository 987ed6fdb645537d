#pragma once

#include "platform/services/DependencyCheck.h"

/// Runs the dependency check once for the whole app, and queues everybody who needs it until it ends.
namespace tessel::store::FirebaseAppHelper {

/// Calls back at once when the check has succeeded. After a failed one, the next caller starts another.
void CheckAndFixDependenciesAsync(IDependencyCheck::Done callback);
bool IsDependencyReady();

}  // namespace tessel::store::FirebaseAppHelper
