#pragma once

#include <map>

#include "net/ServerResponse.h"
#include "protocol/settings/AutoLbConfig.h"

namespace tessel {

/// When and how to ask for a rating.
class RateSettingsViewModel : public ServerResponse {
public:
    /// Of the news feed's rating item.
    int Priority() const { return priority; }
    /// From this many stars on, the store's review page follows.
    int MinRate() const { return minRate; }
    bool UseNativeReviewOnAndroid() const { return useNativeReviewOnAndroid; }

    bool IsRatingAvailable() const;
    bool ShowStandalone() const { return showStandAlone && IsRatingAvailable(); }
    void SetShowStandalone(bool value) { showStandAlone = value; }
    bool ShowNewsfeed() const { return !showStandAlone && IsRatingAvailable(); }

private:
    void Parse(const SFSObject& data) override;

    int priority = 0;
    int minRate = 0;
    bool useNativeReviewOnAndroid = false;
    bool showStandAlone = false;
};

/// What the server may change about the app without a new build. Reading it also updates the GameConfigs.
class ClientAppConfigsViewModel : public ServerResponse {
public:
    /// The store pages of the sibling apps, by their TESSEL_APP numbers.
    const std::map<int, QString>& AppUrls() const { return appUrls; }
    int MinFrameRate() const { return minFrameRate; }
    int MaxFrameRate() const { return maxFrameRate; }
    const QString& FBFeedDialogImgUrl() const { return fbFeedDialogImgUrl; }
    const QString& FBAppPagePageId() const { return fbAppPagePageId; }
    const QString& PrivacyURL() const { return privacyURL; }
    const QString& FAQ_Url() const { return faqUrl; }
    const QString& TermOfUseURL() const { return termOfUseURL; }
    const QString& Website() const { return website; }
    const QString& AppUrl() const { return appUrl; }
    const QString& ShareURL() const { return shareURL; }
    const QString& TwitterPageURL() const { return twitterPageURL; }
    const QString& InstagramPageUrl() const { return instagramPageUrl; }
    bool CanShowFBLikePopup() const { return canShowFBLikePopup; }
    /// The in-house advert offers a store product, not an exchange.
    bool InHouseAdIAP() const { return inHouseAdIAP; }
    const RateSettingsViewModel& RateSettings() const { return rateSettings; }
    RateSettingsViewModel& RateSettings() { return rateSettings; }
    int RewardedVideoStoreIndex() const { return rewardedVideoStoreIndex; }
    const tessel::AutoLbConfig& AutoLbConfig() const { return autoLbConfig; }
    tessel::AutoLbConfig& AutoLbConfig() { return autoLbConfig; }
    /// The game log lines that are written while online.
    const std::vector<int>& LogKeys() const { return logKeys; }
    const QStringList& MainLobbyShowCasesBundles() const { return mainLobbyShowCasesBundles; }

    // In milliseconds.
    qint64 PromotionChangeInterval() const { return promotionChangeInterval; }
    qint64 FbLikePopupInterval() const { return fbLikePopupInterval; }
    qint64 AccountLinkingShowInterval() const { return accountLinkingShowInterval; }
    int DelayedActivationTime() const { return delayedActivationTime; }

    /// Whether the last offer to link the account is long enough ago.
    bool ShowStandaloneAccountLinking() const;
    /// True notes that the offer has just been made.
    void SetShowStandaloneAccountLinking(bool isShown) const;

private:
    void Parse(const SFSObject& data) override;
    void ParseAddresses(const SFSObject& data);
    void ParseFrameRates(const SFSObject& data);
    void ParsePrompts(const SFSObject& data);
    void ParseSiblingApps(const SFSObject& data);

    std::map<int, QString> appUrls;
    int minFrameRate = 0;
    int maxFrameRate = 0;
    QString fbFeedDialogImgUrl;
    QString fbAppPagePageId;
    QString privacyURL;
    QString faqUrl;
    QString termOfUseURL;
    QString website;
    QString appUrl;
    QString shareURL;
    QString twitterPageURL;
    QString instagramPageUrl;
    bool canShowFBLikePopup = false;
    bool inHouseAdIAP = false;
    RateSettingsViewModel rateSettings;
    int rewardedVideoStoreIndex = 0;
    tessel::AutoLbConfig autoLbConfig;
    std::vector<int> logKeys;
    QStringList mainLobbyShowCasesBundles;
    qint64 promotionChangeInterval = 0;
    qint64 fbLikePopupInterval = 0;
    qint64 accountLinkingShowInterval = 0;
    int delayedActivationTime = 0;
};

}  // namespace tessel
