/*
 * Declares the in-house ad panel and the results that it reports. A caller creates it with Init,
 * listens to its events, calls Load and, once that succeeds, Show. The three state flags tell what
 * may come next, and the end of a show lowers them all, so the cycle starts again with Load.
 */
#pragma once

#include "platform/scene/widgets/Button.h"
#include "store/ads/in_house/IInHouseAd.h"
#include "store/ads/objects/AdEventArgs.h"
#include "store/cards/StoreCountableItem.h"
#include "store/exchange/TesselExchangeButtonGroup.h"

namespace tessel {
class GameSettingsViewModel;
}

namespace tessel::store {

using InHouseAdLoadCompleteArgs = AdLoadCompleteArgs;

struct InHouseAdShowCompleteArgs : AdShowCompleteArgs {
    // True for a click on the ad or a sent exchange, false for the close button.
    bool IsClicked = false;
};

/// The ad for one of the app's own products, which fills in when the ad network has nothing.
class InHouseAd : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::Button, closeBtn);
    SCENE_REF(QQuickItem, adParent);
    SCENE_REF(tessel::store::StoreCountableItem, storeItem);
    /// Holds the three below.
    SCENE_REF(QQuickItem, exchangeParent);
    SCENE_REF(tessel::store::TesselExchangeButtonGroup, exchangeButtonGroup);
    SCENE_REF(Picture, featureIcon);
    SCENE_REF(LocalizationText, featureText);
    // Seconds from the start of a show until the close button works.
    SCENE_VALUE(float, buttonEnableTime, 1);

public:
    static InHouseAd* Init(const IInHouseAd& inHouseAdObj);

    /// Completes before it returns. Every show needs a load of its own.
    void Load(const QString& adPlace);
    void Show();
    void Hide();
    void OnAdClicked() { FinishShow(true); }

    bool IsAdOnScreen() const { return isAdOnScreen; }
    bool IsAdLoaded() const { return isAdLoaded; }
    bool IsAdLoadInProgress() const { return isAdLoadInProgress; }
    // Counts the shows that really opened, not the calls to Show.
    int ShowedCount() const { return showedCount; }

    // Fires inside Load, so a listener has to be added before the call to hear its result.
    Event<InHouseAdLoadCompleteArgs> OnAdLoadCompleteEvent;
    Event<> OnAdOnScreenEvent;
    Event<InHouseAdShowCompleteArgs> OnAdShowCompleteEvent;

protected:
    void OnCreated() override;
    // The panel starts out of sight whenever its node becomes active, until Show is called.
    void OnActivated() override { Hide(); }

private:
    bool LoadOffer();
    bool LoadProduct(const GameSettingsViewModel& settings);
    bool LoadExchange(const GameSettingsViewModel& settings);
    Routine EnableCloseSoon();
    void OnCancelBtnClicked();
    void OnProductExchangeSend();
    void FinishShow(bool isClicked);

    QString place;
    int showedCount = 0;
    bool isAdOnScreen = false;
    bool isAdLoaded = false;
    bool isAdLoadInProgress = false;
};

}  // namespace tessel::store
