#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"

namespace tessel {
class ProductExchangeRequest;
class ProductExchangeResponse;
}  // namespace tessel

namespace tessel::store {

/// Remembers the one exchange of tessel money that is in flight, and announces the server's answer.
class ExchangeController : public SceneNode, public SingletonComponent<ExchangeController> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the next answer is about. Null before the first exchange.
    static std::shared_ptr<ProductExchangeRequest> LastRequest();
    static bool IsInProgress();

protected:
    void OnStarted() override;

private:
    void OnSent(const ProductExchangeRequest& request);
    void OnAnswer(const ProductExchangeResponse& answer);
    void OnConnectionLost() { isInProgress = false; }

    std::shared_ptr<ProductExchangeRequest> lastRequest;
    bool isInProgress = false;
};

}  // namespace tessel::store
