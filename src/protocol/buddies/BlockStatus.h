#pragma once

#include "platform/system/NamedEnum.h"

namespace tessel {

/// What one player has set on another.
NAMED_ENUM(BLOCK_STATUS, UNBLOCK = 0, MUTE = 1, BLOCK = 2, REPORT = 3);

namespace BlockStatus {
/// A muted player is not blocked.
inline bool IsBlocked(BLOCK_STATUS status) {
    return status > BLOCK_STATUS::MUTE;
}
}  // namespace BlockStatus

}  // namespace tessel
