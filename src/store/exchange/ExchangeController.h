#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/SingletonComponent.h"

namespace tessel {
class ProductExchangeRequest;
class ProductExchangeResponse;
}  // namespace tessel

namespace tessel::store {

/// Remembers the one exchange of tessel money that is in flight, and announces the server's answer. An exchange stays
/// in flight until its answer comes or the line is lost: the server may have taken the money, so it is never given up
/// while the line lives. A line that keeps the answer too long is given up instead, and the reconnect flow follows.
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
    void OnConnectionLost();
    void OnUnanswered();

    std::shared_ptr<ProductExchangeRequest> lastRequest;
    bool isInProgress = false;
    Timer answerPatience;
};

}  // namespace tessel::store
