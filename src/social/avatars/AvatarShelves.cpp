/*
 * Builds the picker's lists by copying avatars out of the catalogue, which stays unchanged. A
 * category is filtered and sorted by one combined key, while the recent list is gathered in steps
 * and then cut to the server's limit.
 */
#include "social/avatars/AvatarShelves.h"

#include <algorithm>
#include <map>

namespace tessel::social::AvatarShelves {

Avatars OfCategory(const Avatars& catalogue, AVATAR_CATEGORY category, const QString& wornUrl,
                   const RentLeft& rentLeft) {
    Avatars shelf;
    // Read once, since the time left shrinks while the sort runs.
    std::map<int, qint64> rents;
    for (const AvatarViewModel& avatar : catalogue) {
        if (avatar.category != category) continue;
        shelf.push_back(avatar);
        rents[avatar.id] = rentLeft(avatar.id);
    }
    // Smaller keys come first and false precedes true, so the worn avatar leads. Negating the time
    // puts a rent of 5000 ms (-5000) before one of 1000 ms (-1000), and both before an unrented
    // one at 0.
    std::ranges::stable_sort(shelf, {}, [&](const AvatarViewModel& avatar) {
        return std::tuple(avatar.url != wornUrl, -rents[avatar.id], !avatar.IsFree(),
                          avatar.IsFree() ? avatar.order : 0);
    });
    return shelf;
}

Avatars Recent(const GetAvatarListResponse& catalogue, const std::vector<int>& usedIds, const RentLeft& rentLeft) {
    const Avatars& all = catalogue.avatars;
    Avatars shelf;
    for (const int id : usedIds) {
        const auto used = std::ranges::find(all, id, &AvatarViewModel::id);
        if (used != all.end()) shelf.push_back(*used);
    }
    for (const AvatarViewModel& avatar : all) {
        const bool isListed = std::ranges::count(shelf, avatar.id, &AvatarViewModel::id) > 0;
        if (!isListed && rentLeft(avatar.id) > 0) shelf.push_back(avatar);
    }

    const auto firstDefault = std::ranges::find_if(all, &AvatarViewModel::IsDefault);
    if (std::ranges::any_of(shelf, &AvatarViewModel::IsDefault)) {
        std::ranges::stable_sort(shelf, {}, &AvatarViewModel::category);
    } else if (firstDefault != all.end()) {
        // Put in front, the default outlasts the cut below unless the limit is 0.
        shelf.insert(shelf.begin(), *firstDefault);
    }
    // A negative limit counts as 0; converted to size_t unclamped, it would become huge and cut
    // nothing.
    shelf.resize(std::min<size_t>(shelf.size(), std::max(catalogue.maxRecentlyCount, 0)));
    return shelf;
}

}  // namespace tessel::social::AvatarShelves
