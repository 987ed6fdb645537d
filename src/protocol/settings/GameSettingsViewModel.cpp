/*
 * Holds the configuration from one push of the server and answers the screens' questions about it.
 * The constructor fills the parts with empty objects and starts a provisional clock, and Parse
 * replaces them with what the server sent. OnParsed subscribes to purchases, online people and
 * wheel spins, which go on changing the parts, until Dispose ends that. The server's time is a
 * stamp paired with a reading of the device's running clock. Lookups that find nothing return an
 * empty value or null.
 */
#include "protocol/settings/GameSettingsViewModel.h"

#include "app/GameManager.h"
#include "net/CommandRegistry.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/discovery/DiscoveryFilterSettings.h"
#include "protocol/settings/SettingsParts.h"
#include "store/purchases/IAPManager.h"
#include "table/game/GamePlayControl.h"

namespace tessel {
namespace {

// Being a namespace-scope object, it registers the command during static initialization, with no
// call from elsewhere.
const CommandFamily family([](CommandRegistry& commands, SFSObserver& hub) {
    commands.AddResponse(ServerZoneCmds::SET_GAME_SETTINGS, hub.OnSetGameSettings);
});

// The fold makes one object per argument, each of its own type. make_shared needs the complete
// types, which the header only declares.
template <class... Parts>
void MakeEmpty(std::shared_ptr<Parts>&... parts) {
    ((parts = std::make_shared<Parts>()), ...);
}

/// A type that is not listed comes before all that are.
int DisplayPosition(PRODUCT_TYPES type) {
    using enum PRODUCT_TYPES;
    static constexpr std::array order{FREE_ZONE,      REMOVE_ADS,       PRIVATE_TABLE, EMOJI_GIF,
                                      EMOJI_STANDARD, EMOJI_STICKERS,   ADD_BUDDY,     DISCOVERY,
                                      WHO_VIEW,       PRIORITY_SUPPORT, SPECIAL_BADGES};
    const auto found = std::ranges::find(order, type);
    // The position is the index in the list: FREE_ZONE gives 0, REMOVE_ADS 1 and SPECIAL_BADGES
    // 10.
    return found == order.end() ? -1 : int(found - order.begin());
}

QString ImageOrFirst(const QStringList& images, qint64 index) {
    // value() accepts any index, negative ones too, and returns its second argument when there is
    // no such element.
    return images.value(index, images.value(0));
}

}  // namespace

GameSettingsViewModel::GameSettingsViewModel() {
    // A part whose getter dereferences its pointer must be listed here. The special leaderboard
    // and the online people are left out because null means there are none yet, and the discovery
    // filter is made on first use.
    MakeEmpty(gameTableSettings, knockoutConfig, marketSettings, promotionSettings, fortuneWheel, specialWheel,
              addictionCounter, inviteCode, invitationSettings, adConfigs, featureQualifications, challengeSettings,
              globalChatSettingsViewModel, sendChipSettings, appConfigs, clientTheme);
    // Stands in should the reading end before the server's time.
    SetServerTime(Clock::UtcMs());
}

GameSettingsViewModel::~GameSettingsViewModel() = default;

void GameSettingsViewModel::OnParsed() {
    SFSObserver& hub = SFSObserver::Instance();
    // First, so that the screens find a bought promotion ended.
    if (store::IAPManager* iap = GameManager::IAP()) {
        // The lambda holds a bare this, which is also the key by which Dispose removes it. Without
        // a purchase manager, promotions are not ended by this event.
        iap->OnPurchaseCompleteEvent.AddListenerToFirst(this, [this](const store::PurchaseCompleteArgs& purchase) {
            if (purchase.IsSuccess()) OnProductPurchased(purchase.ProductId);
        });
    }
    listening.Add(hub.OnSetOnlinePeople, this, &GameSettingsViewModel::OnSetOnlinePeople);
    // Placed in front, so that listeners behind it find the new items already loaded.
    listening.AddToFirst(hub.OnRunFortuneWheel, this, &GameSettingsViewModel::OnRunFortuneWheel);
}

void GameSettingsViewModel::Dispose() {
    for (const auto& gift : gifts) gift->Dispose();
    listening.Clear();
    // This listener was added to the event directly, not through listening, so Clear() does not
    // cover it.
    if (store::IAPManager* iap = GameManager::IAP()) iap->OnPurchaseCompleteEvent.RemoveListeners(this);
}

void GameSettingsViewModel::OnProductPurchased(const QString& productId) {
    marketSettings->EndPromotion(productId);
}

void GameSettingsViewModel::OnSetOnlinePeople(const std::shared_ptr<SetOnlinePeopleViewModel>& answer) {
    onlinePeople = answer;
}

void GameSettingsViewModel::OnRunFortuneWheel(const RunFortuneWheelResponse& spin) {
    fortuneWheel->LoadItems(spin.Items());
}

void GameSettingsViewModel::SetServerTime(qint64 time) {
    // Both stamps must be set together, since ServerTime() measures the time passed from the
    // second and adds it to the first.
    serverTime = time;
    serverTimeHandledRealTime = Clock::RealMs();
}

qint64 GameSettingsViewModel::ServerTime() const {
    // With 10,000 received at a real time of 500, a call at 800 gives 10,300.
    return serverTime + (Clock::RealMs() - serverTimeHandledRealTime);
}

qint64 GameSettingsViewModel::GetRemainingTime(qint64 dateUtc) const {
    // Read once, so that the comparison and the subtraction use the same moment and the result
    // cannot slip below 0.
    const qint64 now = ServerTime();
    return dateUtc > now ? dateUtc - now : 0;
}

QString GameSettingsViewModel::GetBotImage(int playerId) const {
    // Seat 1 takes index 0, and seat 0 gives -1 and so the first picture. The widening keeps the
    // subtraction from overflowing.
    return ImageOrFirst(botImages, qint64(playerId) - 1);
}

QString GameSettingsViewModel::GetTutorialImage(int id) const {
    // Unlike a seat, the id is used as the index itself, so it counts from 0.
    return ImageOrFirst(tutorialImages, id);
}

std::vector<ProductExchangeViewModel> GameSettingsViewModel::PremiumFeatures() const {
    // The keys are taken first, since the remaining times run on while sorting.
    const auto account = GameManager::Account();
    std::map<PRODUCT_TYPES, std::pair<qint64, int>> keys;
    for (const ProductExchangeViewModel& offer : premiumFeatures) {
        const PRODUCT_TYPES type = offer.ProductType();
        const qint64 owned = account ? account->GetProductRemainingTime(type) : 0;
        // The negated time puts the longest owned first, and the display position settles ties.
        // DISCOVERY with 5,000 left has (-5000, 7) and comes before unowned REMOVE_ADS at (0, 1)
        // and EMOJI_GIF at (0, 3). Without an account only the position decides.
        keys[type] = {-owned, DisplayPosition(type)};
    }

    std::vector<ProductExchangeViewModel> offers = premiumFeatures;
    // Offers of one type share a key and keep the server's order.
    std::ranges::stable_sort(offers, {}, [&](const auto& offer) { return keys[offer.ProductType()]; });
    return offers;
}

ProductExchangeViewModel GameSettingsViewModel::GetExchangeFeature(PRODUCT_TYPES type) const {
    const auto found = std::ranges::find(premiumFeatures, type, &ProductExchangeViewModel::ProductType);
    return found == premiumFeatures.end() ? ProductExchangeViewModel::GetEmptyProductExchange() : *found;
}

ProductExchangeViewModel GameSettingsViewModel::GetExchangeFeature(PRODUCT_TYPES type, EXCHANGE_PLACES place) const {
    for (const ProductExchangeViewModel& offer : premiumFeatures) {
        // An offer of the right type at another place does not count, so the result can be empty
        // although the other overload finds one.
        if (offer.ProductType() == type && offer.IsOfferedAt(place)) return offer;
    }
    return ProductExchangeViewModel::GetEmptyProductExchange();
}

std::vector<CardPackPtr> GameSettingsViewModel::CardPacks() const {
    return CardPacks(GamePlayControl::CurrentMainGameType());
}

std::vector<CardPackPtr> GameSettingsViewModel::CardPacks(MAIN_GAME_TYPES family) const {
    // A copy of the list, so the erasing leaves allCardPacks whole. The packs themselves are
    // shared.
    std::vector<CardPackPtr> packs = allCardPacks;
    std::erase_if(packs, [&](const CardPackPtr& pack) { return pack->PackType() != GetPackTypeByGame(family); });
    return packs;
}

std::shared_ptr<GiftViewModel> GameSettingsViewModel::GetGiftByGiftId(int giftId) const {
    const auto found = std::ranges::find(gifts, giftId, &GiftViewModel::Id);
    return found == gifts.end() ? nullptr : *found;
}

bool GameSettingsViewModel::SpecialWheelAvailable() const {
    // The market decides this, since specialWheel is an object even when nothing was sent for it.
    return marketSettings->GetProduct(PRODUCT_PLACES::IAP_FORTUNE_WHEEL) != nullptr;
}

const std::map<FeatureName, FeatureParameters>& GameSettingsViewModel::FeatureQualifications() const {
    return *featureQualifications;
}

BadgeData GameSettingsViewModel::GetBadgeInfo(int badgeId) const {
    const auto found = std::ranges::find(badges, badgeId, &BadgeData::ID);
    return found == badges.end() ? BadgeData() : *found;
}

QString GameSettingsViewModel::GetProfileBadge(int badgeId) const {
    return GetBadgeInfo(badgeId).ProfileBadgeUrl();
}

const DiscoveryFilterSettings& GameSettingsViewModel::DiscoveryFilter() {
    // Made at the first call, which is why this method is not const.
    if (!discoverySettings) MakeEmpty(discoverySettings);
    return *discoverySettings;
}

void GameSettingsViewModel::SetDiscoveryFilter(const DiscoveryFilterSettings& filter) {
    if (filter == DiscoveryFilter()) return;
    // A new object instead of a change in place, so whoever holds the earlier pointer keeps the
    // earlier values. References from DiscoveryFilter() do not outlast this line unless such a
    // pointer exists.
    discoverySettings = std::make_shared<DiscoveryFilterSettings>(filter);
    // Saved before the announcement, so listeners run after the filter was stored.
    discoverySettings->Save();
    OnDiscoveryFilterChange.Execute(discoverySettings);
}

}  // namespace tessel
