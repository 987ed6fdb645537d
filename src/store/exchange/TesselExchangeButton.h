/*
 * Declares a button that holds one exchange request with its price, and keeps its visible state in
 * buttonUpdater rather than in a field.
 */
#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "protocol/products/ProductExchange.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel::store {

/// Buys one duration of a product with tessel money.
class TesselExchangeButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UIUpdaterByState, buttonUpdater);
    SCENE_REF(Label, amountText);
    SCENE_REF(Label, description);

public:
    NESTED_ENUM(EXCHANGE_BUTTON_STATES, LOADING, READY, UNAVAILABLE);

    void Load(const ProductExchangeRequest& exchange, qint64 price, STORE_PATHS path, const QString& descriptionText);
    void OnExchangeButtonClicked();
    EXCHANGE_BUTTON_STATES CurrentState() const { return EXCHANGE_BUTTON_STATES(buttonUpdater->State()); }

protected:
    void OnClicked() override { OnExchangeButtonClicked(); }
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void FollowController();
    void Buy();

    // Empty until the first Load; Buy does nothing without it.
    std::optional<ProductExchangeRequest> request;
    // Passed to the store when the balance is too small.
    STORE_PATHS storePath = STORE_PATHS::NONE;
    qint64 money = 0;
    // Filled on activation and cleared on deactivation, so a hidden button hears no events.
    Subscriptions listening;
};

}  // namespace tessel::store
