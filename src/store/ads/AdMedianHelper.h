#pragma once

#include "platform/scene/SceneNode.h"
#include "store/ads/in_house/IInHouseAd.h"
#include "store/ads/objects/AdEventArgs.h"

namespace tessel {
struct MenuChangeArgs;
}

namespace tessel::store {

/// The app's side of the ad layer: gives it its settings, and decides when a player sees an interstitial.
class AdMedianHelper : public SceneNode, public IInHouseAd {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, inHouseAdTemplate, "Prefabs/InHouseAd");
    SCENE_REF(QQuickItem, inHouseAdParent);

public:
    static constexpr char AD_SETTINGS_KEY[] = "ad_settings";

    /// True when a show was requested; the ad layer may still refuse it.
    bool TryToShowInterstitial(const QString& place, bool checkEnteredBefore);
    void LoadInterstitial(const QString& place);
    void LoadRewardedVideo(const QString& place);
    bool CanShowAds() const;

    /// Asks the web API for the settings instead of the remote configuration, up to three times.
    Routine FetchSettings();

    QQmlComponent* InHouseAdTemplate() const override;
    QQuickItem* InHouseAdParent() const override { return inHouseAdParent; }

protected:
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    static QString AdSettings();
    static void SetAdSettings(const QString& json);
    void Init();
    bool IsGoodMoment(bool checkEnteredBefore) const;

    void OnMenuChange(const MenuChangeArgs& change);
    void OnStartNewGame();
    void OnFinishGame();
    void OnLogin() { entredGameTableBefore = false; }
    void OnInterstitialLoadComplete(const InterstitialLoadCompleteArgs& load);
    void OnInterstitialShowComplete(const InterstitialShowCompleteArgs& show);

    Subscriptions listening;
    /// Since the last attempt or sign-in.
    bool entredGameTableBefore = true;
    bool gameFinished = false;
};

}  // namespace tessel::store
