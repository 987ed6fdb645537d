#pragma once

#include "app/pools/ObjectPool.h"
#include "platform/scene/widgets/ScrollView.h"
#include "protocol/products/ProductExchange.h"

namespace tessel::store {

/// One exchange button for each duration of an offer.
class TesselExchangeButtonGroup : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(buttonTemplate);
    SCENE_REF(QQuickItem, buttonParent);
    /// When given, it is swept once to show that it scrolls.
    SCENE_OPTIONAL(ScrollView, buttonScrollView);

public:
    struct Args {
        /// The game settings' offer of that type, which may be empty.
        Args(PRODUCT_TYPES productType, STORE_PATHS storePath);
        Args(const ProductExchangeViewModel& exchange, STORE_PATHS storePath)
            : Args(exchange.ProductType(), exchange.Durations(), storePath) {}
        Args(PRODUCT_TYPES productType, std::vector<ExchangeDuration> durations, STORE_PATHS storePath)
            : ProductType(productType), Durations(std::move(durations)), StorePath(storePath) {}

        PRODUCT_TYPES ProductType;
        std::vector<ExchangeDuration> Durations;
        /// Reported when the player has to go to the store for more money.
        STORE_PATHS StorePath;
        /// Which avatar or pack.
        std::optional<int> Id;
    };

    void Load(const Args& arg);

private:
    void HintAtScrolling();

    std::optional<ObjectPool> itemPool;
    bool isFirstOpen = true;
};

}  // namespace tessel::store
