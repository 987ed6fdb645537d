#pragma once

#include "app/vocabulary/Tutorials.h"
#include "protocol/products/ProductItem.h"

namespace tessel::tutorials {

/// What the server pays for finishing that tutorial; nothing if it does not list it.
std::vector<ProductItem> RewardOf(TUTORIAL_TYPES type);

}  // namespace tessel::tutorials
