#pragma once

#include "store/cards/StoreItem.h"
#include "ui/pictures/GifImage.h"

namespace tessel::lobby {

/// A product in the tournament's list of offers, with its picture.
class KnockoutStoreItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::store::StoreItem, storeItem);
    SCENE_REF(GifImage, giftImage);
    /// Stands in until the product's picture has come.
    SCENE_VALUE(QString, defaultSprite);

public:
    const ProductPtr& Product() const { return storeItem->Product(); }
    GifImage* GiftImage() const { return giftImage; }
    void SetProduct(const ProductPtr& product);
};

}  // namespace tessel::lobby
