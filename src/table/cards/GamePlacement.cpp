/*
 * Both calls log an error and change nothing; to drop an offset here, pass std::nullopt to
 * SetOffSet.
 */
#include "table/cards/GamePlacement.h"

#include "platform/system/Log.h"

namespace tessel {

void VirtualGamePlacement::SetActive(bool) {
    Log::Error("You cannot use SetAvtive on VirtualGamePlacement.");
}

void VirtualGamePlacement::ResetOffset() {
    Log::Error("You cannot use ResetOffset on VirtualGamePlacement.");
}

}  // namespace tessel
