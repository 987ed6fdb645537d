/*
 * Formats ad results for the log and settles when a rewarded show lets its place move on.
 */
#include "store/ads/objects/AdEventArgs.h"

#include "platform/system/Json.h"

namespace tessel::store {

QString AdLoadCompleteArgs::ToString() const {
    // Both values go in with one call, so a percent sign in the place is not taken for a marker.
    return QString("[AdLoadCompleteArgs: IsSuccess=%1, Place=%2]").arg(Json::TextOf(IsSuccess), Place);
}

// An earned reward overrides the last argument: true with false still gives CanGoNextNetwork true,
// and only false with false gives false.
RewardedVideoShowCompleteArgs::RewardedVideoShowCompleteArgs(bool isCompleted, const QString& place,
                                                             AD_NETWORKS adNetwork, bool canGoNextNetwork)
    : AdShowCompleteArgs{place},
      IsCompleted(isCompleted),
      AdNetwork(adNetwork),
      CanGoNextNetwork(isCompleted || canGoNextNetwork) {}

QString RewardedVideoShowCompleteArgs::ToString() const {
    return QString("IsCompleted: %1 , AdNetwork: %2 , CanGoNextNetwork: %3, %4")
        .arg(Json::TextOf(IsCompleted), EnumName(AdNetwork), Json::TextOf(CanGoNextNetwork),
             AdShowCompleteArgs::ToString());
}

}  // namespace tessel::store
