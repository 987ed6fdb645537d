/*
 * Reads the app settings that the server sends, with defaults for most of what it leaves out.
 * Parse runs one helper for each group; those for addresses and frame rates take some fallbacks
 * from the shared GameConfigs and write results back to it. The rating rules and the pop-up list
 * are read by objects of their own. The time of the last account linking offer is kept apart from
 * all this, in the player preferences.
 */
#include "protocol/settings/ClientAppConfigsViewModel.h"

#include "app/GameManager.h"
#include "app/config/GameConfigs.h"
#include "app/utils/PlayerPrefsUtils.h"
#include "net/SFSUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel {
namespace {

constexpr char linkOfferTimeKey[] = "account_link_offer";
constexpr qint64 shortestPromotionMs = 3'000;

}  // namespace

bool RateSettingsViewModel::IsRatingAvailable() const {
    const auto account = GameManager::Account();
    // Without an account this is false, which turns off both the standalone rating prompt and the
    // news feed item.
    return account && account->CanShowRating();
}

void RateSettingsViewModel::Parse(const SFSObject& data) {
    priority = ReadOr(data, "priority", 4);
    minRate = ReadOr(data, "minRate", 6);
    showStandAlone = ReadOr(data, "canShowStandalone", false);
    useNativeReviewOnAndroid = ReadOr(data, "useNativeReviewOnAndroid", false);
}

bool ClientAppConfigsViewModel::ShowStandaloneAccountLinking() const {
    // The interval is 12 hours unless the server sets another. Exactly 12 hours is not yet enough;
    // it has to be more.
    return Clock::UtcMs() - PlayerPrefsUtils::GetLong(linkOfferTimeKey) > accountLinkingShowInterval;
}

void ClientAppConfigsViewModel::SetShowStandaloneAccountLinking(bool isShown) const {
    // False leaves the stored time alone, so it does not bring the next offer forward.
    if (isShown) PlayerPrefsUtils::SetLong(linkOfferTimeKey, Clock::UtcMs());
}

void ClientAppConfigsViewModel::Parse(const SFSObject& data) {
    ParseAddresses(data);
    ParseFrameRates(data);
    ParsePrompts(data);
    // This list has no default, unlike the prompts above. The sibling apps and the activation time
    // are read only after it.
    logKeys = data.Require<std::vector<int>>("logKeys");
    ParseSiblingApps(data);
    delayedActivationTime = ReadOr(data, "dat", 0);
}

void ClientAppConfigsViewModel::ParseAddresses(const SFSObject& data) {
    GameConfigs& configs = GameConfigs::Instance();
    fbFeedDialogImgUrl = ReadOr(data, "fbFeedDialogImgUrl", "");
    fbAppPagePageId = ReadOr(data, "fbAppPageId", "");
    // The fallback is the address already in GameConfigs, so writing the result back below changes
    // nothing when the server sends none.
    privacyURL = ReadOr(data, "privacyURL", configs.PrivacyURL());
    faqUrl = ReadOr(data, "faqURL", "");
    termOfUseURL = ReadOr(data, "termsOfUseURL", configs.TermOfUseURL());
    website = ReadOr(data, "webSiteURL", "");

    // storeSpecifics holds one object per store, and only the entry of this app's own store is
    // used.
    const auto ownStore = ReadOr<SFSObject>(ReadOr<SFSObject>(data, "storeSpecifics"), configs.StoreAsKey());
    appUrl = ReadOr(ownStore, "appURL", "");
    mainLobbyShowCasesBundles = ReadOr<QStringList>(ownStore, "mlb");

    shareURL = ReadOr(data, "shareURL", "");
    twitterPageURL = ReadOr(data, "twitterPageURL", "");
    instagramPageUrl = ReadOr(data, "instagramPageURL", "");

    configs.SetPrivacyURL(privacyURL);
    configs.SetTermOfUseURL(termOfUseURL);
    configs.SetAppUrl(appUrl);
}

void ClientAppConfigsViewModel::ParseFrameRates(const SFSObject& data) {
    GameConfigs& configs = GameConfigs::Instance();
    minFrameRate = ReadOr(data, "minFrameRate", configs.MinFrameRate());
    maxFrameRate = ReadOr(data, "maxFrameRate", configs.MaxFrameRate());
    configs.SetMinFrameRate(minFrameRate);
    configs.SetMaxFrameRate(maxFrameRate);
}

void ClientAppConfigsViewModel::ParsePrompts(const SFSObject& data) {
    // The floor applies to whatever is sent: 1'000 becomes 3'000, as do 0 and negative values.
    // With nothing sent it is 30'000.
    promotionChangeInterval = std::max(ReadOr<qint64>(data, "promotionRotationInterval", 30'000), shortestPromotionMs);
    canShowFBLikePopup = ReadOr(data, "canShowFBLikePopup", false);
    fbLikePopupInterval = ReadOr<qint64>(data, "fbLikePopupInterval", 6'000'000);
    rewardedVideoStoreIndex = ReadOr(data, "rewardedVideoStoreIndex", 9999);
    inHouseAdIAP = ReadOr(data, "inHouseAdIAP", false);
    rateSettings.Load(ReadOr<SFSObject>(data, "rating"));
    autoLbConfig.LoadConfig(data);
    accountLinkingShowInterval = ReadOr<qint64>(data, "accountLinkingShowInterval", 43'200'000);
}

void ClientAppConfigsViewModel::ParseSiblingApps(const SFSObject& data) {
    for (const sfs::SFSValue& element : ReadOr<SFSArray>(data, "au")) {
        const auto& app = element.As<SFSObject>();
        const int appId = app.Get<int>("i");
        // emplace keeps the first address of a number and reports whether the number was new. A
        // repeated number therefore ends the parse instead of replacing the address.
        const bool isNew = appUrls.emplace(appId, app.Get<QString>("u")).second;
        if (!isNew) throw Error(QString("App %1 is listed twice").arg(appId));
    }
}

}  // namespace tessel
