/*
 * Imitates the ad network with a sandbox view, so that the ad flow runs without a real one. Each
 * request is recorded first, and an error text from the record turns it into a failure. Answers go
 * out later through the same callbacks as a real network's. A successful load puts the unit in the
 * ready set, and a show takes it out again.
 */
#include "store/ads/network/LocalAdNetwork.h"

#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "store/ads/network/SandboxAd.h"

namespace tessel::store {
namespace {

AdInfo InfoOf(IAdNetworkService::Format format, const QString& adUnitId, const QString& placement = {}) {
    const bool isRewarded = format == IAdNetworkService::Format::Rewarded;
    return {"Sandbox", adUnitId, isRewarded ? "REWARDED" : "INTER", isRewarded ? 0.012 : 0.005, "estimated", placement};
}

}  // namespace

IAdNetworkService& IAdNetworkService::LocalProvider() {
    return Local<LocalAdNetwork>();
}

void LocalAdNetwork::InitializeSdk() {
    if (Record("InitializeSdk").isEmpty()) AnswerLater([this] { isInitialized = true; });
}

void LocalAdNetwork::Load(Format format, const QString& adUnitId) {
    // The error is fixed when the request is made, not when the answer goes out.
    AnswerLater([=, this, error = Record("Load", adUnitId)] {
        if (!error.isEmpty()) return CallbacksOf(format).OnLoadFailed.Execute(adUnitId, error);
        ready.insert({format, adUnitId});
        CallbacksOf(format).OnLoaded.Execute(adUnitId, InfoOf(format, adUnitId));
    });
}

void LocalAdNetwork::Show(Format format, const QString& adUnitId, const QString& placement) {
    // Erasing uses up the load, so a second show without a new load fails. When the record gives
    // an error, the erase is skipped and the unit stays ready.
    const bool canShow = Record("Show", placement).isEmpty() && ready.erase({format, adUnitId}) > 0;
    AnswerLater([=, this] {
        const AdInfo ad = InfoOf(format, adUnitId, placement);
        canShow ? Present(format, ad) : CallbacksOf(format).OnDisplayFailed.Execute(adUnitId, ad);
    });
}

void LocalAdNetwork::Present(Format format, const AdInfo& ad) {
    // Copies the ad info, since the caller's object is gone by the time the player closes the
    // view.
    const auto onClosed = [=, this](bool isEarned) {
        // The reward has to precede OnHidden, where the rewarded adapter reports its result.
        if (isEarned) CallbacksOf(format).OnReceivedReward.Execute(ad.adUnitIdentifier, ad);
        CallbacksOf(format).OnHidden.Execute(ad.adUnitIdentifier, ad);
    };
    auto* view = Instantiate<SandboxAd>("Prefabs/SandboxAd", Stage::Current().Layer("Overlay"));
    view->Play(format == Format::Rewarded, Guarded(this, onClosed));
    CallbacksOf(format).OnDisplayed.Execute(ad.adUnitIdentifier, ad);
    CallbacksOf(format).OnRevenuePaid.Execute(ad.adUnitIdentifier, ad);
}

}  // namespace tessel::store
