/*
 * Lets one ad object stand for several, each bound to its own place, by looking up the place in a
 * map and passing the call on.
 */
#pragma once

#include <map>

#include "store/ads/objects/BaseOfAd.h"

// For a network that needs one object per place: these forward each operation to that place's object.

namespace tessel::store {

template <class Format, class T>
class AdWithPlace : public Format {
protected:
    // Goes through the place object's _Load, so that its own state checks and logging apply as
    // well.
    void Load(const QString& place) override { networks.at(place)->_Load(place); }
    void Show(const QString& place) override { networks.at(place)->_Show(place); }

    // A subclass has to fill this before use, since at() throws for an unknown place.
    std::map<QString, std::shared_ptr<T>> networks;
};

template <class T>
using BaseOfInterstitialWithPlace = AdWithPlace<BaseOfInterstitial, T>;

template <class T>
class BaseOfBannerWithPlace : public AdWithPlace<BaseOfBanner, T> {
public:
    void Hide(const QString& place) override { this->networks.at(place)->Hide(place); }

protected:
    // The place object refuses if its banner is not on screen, and that answer is dropped here.
    void Destroy(const QString& place) override { this->networks.at(place)->_Destroy(place); }
};

template <class T>
class BaseOfNativeAdWithPlace : public AdWithPlace<BaseOfNativeAd, T> {
public:
    void Register(const QString& place, QQuickItem* view, const QList<Button*>& buttons) override {
        this->networks.at(place)->Register(place, view, buttons);
    }
    void Destroy(const QString& place) override { this->networks.at(place)->Destroy(place); }
};

}  // namespace tessel::store
