#pragma once

#include "app/pools/ObjectPool.h"
#include "store/cards/StoreItem.h"
#include "ui/pictures/GifImage.h"

namespace tessel::store {

/// A card with the product's picture.
class StoreCountableItem : public StoreItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(GifImage, gifImage);
    /// Stand in for a picture that does not come, by the card's place in its list.
    SCENE_VALUE(QStringList, defaultIcons);
    /// A tagged product gets the richer background.
    SCENE_STATE(bool, isTagged, SetIsTagged, false);

public:
    /// SetProduct, then SetArg.
    void Fill(const ProductPtr& productItem, int index = 0);
    virtual void SetArg(int index, const QString& assetUrl, STORE_ITEM_PRODUCT_TAGS productTag);
};

/// A card that also shows the items after the first, as a bonus.
class StoreChipItem : public StoreCountableItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(itemTemplate);
    SCENE_REF(QQuickItem, itemParent);

public:
    void SetArg(int index, const QString& assetUrl, STORE_ITEM_PRODUCT_TAGS productTag) override;

protected:
    void OnCreated() override;

private:
    std::optional<ObjectPool> itemPool;
};

}  // namespace tessel::store
