#pragma once

#include "app/vocabulary/Tutorials.h"
#include "net/ServerResponse.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

/// A tutorial that the server offers, and what finishing it pays.
class TutorialViewModel : public ServerResponse {
public:
    int Id() const { return id; }
    TUTORIAL_TYPES TutorialType() const { return TUTORIAL_TYPES(id); }
    const std::vector<ProductItem>& Reward() const { return reward; }
    /// The level from which it is offered, and its rank among those of that level.
    int Level() const { return level; }
    int Priority() const { return priority; }

private:
    void Parse(const SFSObject& data) override;

    int id = 0;
    std::vector<ProductItem> reward;
    int level = 0;
    int priority = 0;
};

}  // namespace tessel
