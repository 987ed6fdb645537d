#pragma once

#include "platform/scene/Routine.h"

namespace tessel::Localization {

/// Fetches new languages and a newer table of the current one from the web API, and keeps them on the device.
/// Throws before the first table is in.
Routine SyncWithServer();

}  // namespace tessel::Localization
