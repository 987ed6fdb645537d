#pragma once

class QQmlComponent;
class QQuickItem;

namespace tessel::store {

/// Tells the ad layer what the app's own ad looks like and where it goes.
class IInHouseAd {
public:
    virtual ~IInHouseAd() = default;
    virtual QQmlComponent* InHouseAdTemplate() const = 0;
    virtual QQuickItem* InHouseAdParent() const = 0;
};

}  // namespace tessel::store
