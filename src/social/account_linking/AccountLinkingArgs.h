#pragma once

#include "app/vocabulary/Login.h"

namespace tessel::social {

/// What the account-linking screen is opened with.
struct AccountLinkingArgs {
    std::vector<LOGIN_TYPES> excludeLoginTypes;
};

}  // namespace tessel::social
