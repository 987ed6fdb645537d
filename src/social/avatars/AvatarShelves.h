#pragma once

#include "protocol/profiles/AvatarMessages.h"

#include <functional>

/// Which avatars each tab of the picker lists, and in what order.

namespace tessel::social::AvatarShelves {

using Avatars = std::vector<AvatarViewModel>;
/// The milliseconds for which the avatar of an id is still rented.
using RentLeft = std::function<qint64(int id)>;

/// The one that is worn, then the rented by time left, then the free by their order, then the rest.
Avatars OfCategory(const Avatars& catalogue, AVATAR_CATEGORY category, const QString& wornUrl,
                   const RentLeft& rentLeft);
/// The most used, the rented and a default one.
Avatars Recent(const GetAvatarListResponse& catalogue, const std::vector<int>& usedIds, const RentLeft& rentLeft);

}  // namespace tessel::social::AvatarShelves
