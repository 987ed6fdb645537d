#pragma once

#include <optional>

#include "app/vocabulary/Products.h"

namespace tessel::rewards {

NAMED_ENUM(FORTUNE_WHEEL_TYPE, FREE = 0, SPECIAL = 1);

/// What the fortune wheel is opened with.
struct FortuneWheelArgs {
    explicit FortuneWheelArgs(STORE_PATHS path) : Path(path) {}
    FortuneWheelArgs(FORTUNE_WHEEL_TYPE wheelType, STORE_PATHS path) : Path(path), WheelType(wheelType) {}

    STORE_PATHS Path;
    std::optional<FORTUNE_WHEEL_TYPE> WheelType;
};

}  // namespace tessel::rewards
