#pragma once

#include <memory>

namespace tessel {

class SetUserProfileViewModel;

namespace social {

/// What the mini profile is opened with.
struct MiniProfileArgs {
    enum class TABS { INFO, AVATAR, MESSAGE, REPORT, PREMIUM_FEATURES };

    explicit MiniProfileArgs(int dbId, TABS tab = TABS::INFO, std::shared_ptr<SetUserProfileViewModel> profile = {})
        : DbId(dbId), Tab(tab), ProfileViewModel(std::move(profile)) {}

    int DbId;
    TABS Tab;
    /// A profile that is loaded already, if any.
    std::shared_ptr<SetUserProfileViewModel> ProfileViewModel;
};

}  // namespace social

}  // namespace tessel
