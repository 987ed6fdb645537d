#pragma once

#include <QImage>

#include "store/ads/settings/AdPlace.h"

namespace tessel::store {

struct AdLoadCompleteArgs {
    bool IsSuccess = false;
    QString Place;

    QString ToString() const;
};

using InterstitialLoadCompleteArgs = AdLoadCompleteArgs;
using RewardedVideoLoadCompleteArgs = AdLoadCompleteArgs;

struct BannerLoadCompleteArgs : AdLoadCompleteArgs {
    AD_NETWORKS Network{};
};

struct NativeAdLoadCompleteArgs : AdLoadCompleteArgs {
    AD_NETWORKS Network{};
    QString Title, SocialContext, CallToAction, IconImageURL, CoverImageURL;
    QImage IconImage, CoverImage;
};

struct AdShowCompleteArgs {
    QString Place;

    QString ToString() const { return "Place: " + Place; }
};

struct InterstitialShowCompleteArgs : AdShowCompleteArgs {
    bool IsClicked = false;
    AD_NETWORKS Network{};
    /// Whether the wait overlay was put up for this ad.
    bool UsingLoading = false;
};

struct RewardedVideoShowCompleteArgs : AdShowCompleteArgs {
    RewardedVideoShowCompleteArgs(bool isCompleted, const QString& place, AD_NETWORKS adNetwork, bool canGoNextNetwork);

    QString ToString() const;

    /// The reward was earned.
    bool IsCompleted;
    AD_NETWORKS AdNetwork;
    /// The show counts, and the place moves on.
    bool CanGoNextNetwork;
};

}  // namespace tessel::store
