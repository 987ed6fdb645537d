#pragma once

#include <memory>

namespace tessel {
class SetUserProfileViewModel;
}

namespace tessel::social {

/// Whose statistics are compared with the player's.
struct StatisticsArgs {
    explicit StatisticsArgs(int dbId) : DbId(dbId) {}

    int DbId;
    /// A profile that is loaded already, if any.
    std::shared_ptr<SetUserProfileViewModel> Profile;
};

}  // namespace tessel::social
