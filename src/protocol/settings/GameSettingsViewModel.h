#pragma once

#include <map>

#include "net/ServerResponse.h"

namespace tessel {

// Declared only: most screens include this header, and each adds the header of the part it reads.
enum class EXCHANGE_PLACES;  // protocol/products/ProductExchange.h
enum class FeatureName;      // protocol/settings/FeatureParameters.h
enum class MAIN_GAME_TYPES;
enum class PRODUCT_TYPES;
class AdConfigViewModel;              // protocol/settings/FeatureSettings.h
class AddictionCounterSettingsModel;  // protocol/settings/FeatureSettings.h
class BadgeData;
class BaseGlobalChatSettingsViewModel;  // protocol/settings/FeatureSettings.h
class BaseOfWheelConfigViewModel;       // protocol/rewards/FortuneWheel.h
class CardPackViewModel;
class ChallengeSettingsViewModel;  // protocol/settings/FeatureSettings.h
class ClientAppConfigsViewModel;
class ClientThemeViewModel;
class EmojiViewModel;
class FeatureParameters;
class FortuneWheelConfigViewModel;  // protocol/rewards/FortuneWheel.h
class GameTableSettingsViewModel;
class GiftViewModel;
class InvitationSettingsViewModel;  // protocol/settings/FeatureSettings.h
class InviteCodeConfigViewModel;    // protocol/settings/FeatureSettings.h
class KnockoutConfigViewModel;
class MarketSettingsViewModel;
class PrivateRoomPropertiesViewModel;  // protocol/settings/RoomProperties.h
class ProductExchangeViewModel;        // protocol/products/ProductExchange.h
class PromotionSettingsViewModel;      // protocol/products/MarketSettingsViewModel.h
class PublicRoomPropertiesViewModel;   // protocol/settings/RoomProperties.h
class RunFortuneWheelResponse;
class SendChipSettingsViewModel;  // protocol/settings/FeatureSettings.h
class SetOnlinePeopleViewModel;
class SpecialLeaderboardViewModel;  // protocol/settings/FeatureSettings.h
class TutorialViewModel;
struct DiscoveryFilterSettings;

/// All that the server configures, and its clock. Each "setgamesettings" makes a new one, so keep values or shared
/// pointers, not references. Whatever a failed reading did not reach is empty, never null.
class GameSettingsViewModel : public ServerResponse, public Tracked {
public:
    GameSettingsViewModel();
    GameSettingsViewModel(const GameSettingsViewModel&) = delete;
    ~GameSettingsViewModel() override;
    /// Stops listening. The values stay readable.
    void Dispose();

    /// The server's time in epoch milliseconds, whatever the device's clock says.
    qint64 ServerTime() const;
    /// Milliseconds until a server time, never below 0.
    qint64 GetRemainingTime(qint64 dateUtc) const;

    // Switches and limits.
    bool IsHorseRaceActive() const { return isHorseRaceActive; }
    bool IsSlotMachineActive() const { return isSlotMachineActive; }
    bool IsFootballBetsActive() const { return isFootballBetsActive; }
    bool IsScratchAndWinActive() const { return isScratchAndWinActive; }
    bool IsFortuneWheelActive() const { return isFortuneWheelActive; }
    bool IsPistiActive() const { return isPistiActive; }
    bool IsOkeyActive() const { return isOkeyActive; }
    bool IsOkey101Active() const { return isOkey101Active; }
    bool IsVoiceChatActive() const { return isVoiceChatActive; }
    bool IsGlobalChatActive() const { return isGlobalChatActive; }
    bool IsShowOnlineCount() const { return isShowOnlineCount; }
    int VoiceOutputVolume() const { return voiceOutputVolume; }
    int VoiceInputVolume() const { return voiceInputVolume; }
    int MaxBuddyLimit() const { return maxBuddyLimit; }
    int DeleteUserDay() const { return deleteUserDay; }

    // Tables.
    const std::vector<PublicRoomPropertiesViewModel>& PublicRooms() const { return publicRoomsProps; }
    const std::vector<PrivateRoomPropertiesViewModel>& PrivateRooms() const { return privateRoomProps; }
    const GameTableSettingsViewModel& GameTableSettings() const { return *gameTableSettings; }
    const KnockoutConfigViewModel& KnockoutConfig() const { return *knockoutConfig; }
    const QStringList& BotImages() const { return botImages; }
    const QStringList& TutorialImages() const { return tutorialImages; }
    /// Seats count from 1. An index out of range gives the first picture, and an empty list no address.
    QString GetBotImage(int playerId) const;
    QString GetTutorialImage(int id) const;

    // What is for sale.
    const MarketSettingsViewModel& MarketSettings() const { return *marketSettings; }
    const PromotionSettingsViewModel& PromotionSettings() const { return *promotionSettings; }
    /// Those the player owns longest come first.
    std::vector<ProductExchangeViewModel> PremiumFeatures() const;
    /// The empty offer when there is none.
    ProductExchangeViewModel GetExchangeFeature(PRODUCT_TYPES type) const;
    ProductExchangeViewModel GetExchangeFeature(PRODUCT_TYPES type, EXCHANGE_PLACES place) const;
    const std::vector<std::shared_ptr<CardPackViewModel>>& AllCardPacks() const { return allCardPacks; }
    /// The packs of the current table's family, or of the one named.
    std::vector<std::shared_ptr<CardPackViewModel>> CardPacks() const;
    std::vector<std::shared_ptr<CardPackViewModel>> CardPacks(MAIN_GAME_TYPES family) const;
    int DefaultCardPackId() const { return defaultCardPackId; }
    const std::vector<std::shared_ptr<GiftViewModel>>& Gifts() const { return gifts; }
    /// Null for an unknown id.
    std::shared_ptr<GiftViewModel> GetGiftByGiftId(int giftId) const;
    /// Ends the promotion that was bought.
    void OnProductPurchased(const QString& productId);

    // Rewards.
    const FortuneWheelConfigViewModel& FortuneWheel() const { return *fortuneWheel; }
    const BaseOfWheelConfigViewModel& SpecialWheel() const { return *specialWheel; }
    bool SpecialWheelAvailable() const;
    const AddictionCounterSettingsModel& AddictionCounter() const { return *addictionCounter; }
    const InviteCodeConfigViewModel& InviteCode() const { return *inviteCode; }
    const InvitationSettingsViewModel& InvitationSettings() const { return *invitationSettings; }
    const AdConfigViewModel& AdConfigs() const { return *adConfigs; }
    /// By level, then by falling priority.
    const std::vector<TutorialViewModel>& Tutorials() const { return tutorials; }
    /// Null while there is none.
    const std::shared_ptr<SpecialLeaderboardViewModel>& SpecialLeaderboard() const { return specialLeaderboard; }
    const std::map<FeatureName, FeatureParameters>& FeatureQualifications() const;

    // Other players.
    const ChallengeSettingsViewModel& ChallengeSettings() const { return *challengeSettings; }
    const BaseGlobalChatSettingsViewModel& GlobalChatSettingsViewModel() const { return *globalChatSettingsViewModel; }
    const SendChipSettingsViewModel& SendChipSettings() const { return *sendChipSettings; }
    const std::vector<EmojiViewModel>& Emojis() const { return emojis; }
    const std::vector<BadgeData>& Badges() const { return badges; }
    /// Empty for an unknown id.
    BadgeData GetBadgeInfo(int badgeId) const;
    QString GetProfileBadge(int badgeId) const;
    /// The last answer; null before the first.
    const std::shared_ptr<SetOnlinePeopleViewModel>& OnlinePeople() const { return onlinePeople; }
    const DiscoveryFilterSettings& DiscoveryFilter();
    /// Stores and announces a filter that differs from the current one.
    void SetDiscoveryFilter(const DiscoveryFilterSettings& filter);
    CmdAttribute<DiscoveryFilterSettings> OnDiscoveryFilterChange;

    // The app itself.
    ClientAppConfigsViewModel& AppConfigs() const { return *appConfigs; }
    const std::shared_ptr<ClientThemeViewModel>& ClientTheme() const { return clientTheme; }

private:
    void Parse(const SFSObject& data) override;
    void OnParsed() override;
    void OnSetOnlinePeople(const std::shared_ptr<SetOnlinePeopleViewModel>& answer);
    void OnRunFortuneWheel(const RunFortuneWheelResponse& spin);
    void SetServerTime(qint64 time);

    // The reading, in GameSettingsReading.cpp.
    void ReadMarketAndTables(const SFSObject& data);
    void ReadSwitches(const SFSObject& data);
    void ReadTutorialsAndWheels(const SFSObject& data);
    void ReadRooms(const SFSObject& data);
    void ReadCatalogues(const SFSObject& data);
    void ReadCardPacks(const SFSObject& data);
    void ReadFeatures(const SFSObject& data);
    void ReadSpecialLeaderboard(const SFSObject& data);
    void ReadQualifications(const SFSObject& data);
    void AddQualification(FeatureName feature, const FeatureParameters& parameters);

    Subscriptions listening;
    qint64 serverTime = 0;
    qint64 serverTimeHandledRealTime = 0;
    std::vector<ProductExchangeViewModel> premiumFeatures;
    std::shared_ptr<std::map<FeatureName, FeatureParameters>> featureQualifications;
    std::shared_ptr<DiscoveryFilterSettings> discoverySettings;
    bool isHorseRaceActive = false;
    bool isSlotMachineActive = false;
    bool isFootballBetsActive = false;
    bool isScratchAndWinActive = false;
    bool isFortuneWheelActive = false;
    bool isPistiActive = false;
    bool isOkeyActive = false;
    bool isOkey101Active = false;
    bool isVoiceChatActive = false;
    bool isGlobalChatActive = false;
    bool isShowOnlineCount = false;
    int voiceOutputVolume = 0;
    int voiceInputVolume = 0;
    int maxBuddyLimit = 0;
    int deleteUserDay = 0;
    std::vector<PublicRoomPropertiesViewModel> publicRoomsProps;
    std::vector<PrivateRoomPropertiesViewModel> privateRoomProps;
    std::shared_ptr<GameTableSettingsViewModel> gameTableSettings;
    std::shared_ptr<KnockoutConfigViewModel> knockoutConfig;
    QStringList botImages;
    QStringList tutorialImages;
    std::shared_ptr<MarketSettingsViewModel> marketSettings;
    std::shared_ptr<PromotionSettingsViewModel> promotionSettings;
    std::vector<std::shared_ptr<CardPackViewModel>> allCardPacks;
    int defaultCardPackId = 0;
    std::vector<std::shared_ptr<GiftViewModel>> gifts;
    std::shared_ptr<FortuneWheelConfigViewModel> fortuneWheel;
    std::shared_ptr<BaseOfWheelConfigViewModel> specialWheel;
    std::shared_ptr<AddictionCounterSettingsModel> addictionCounter;
    std::shared_ptr<InviteCodeConfigViewModel> inviteCode;
    std::shared_ptr<InvitationSettingsViewModel> invitationSettings;
    std::shared_ptr<AdConfigViewModel> adConfigs;
    std::vector<TutorialViewModel> tutorials;
    std::shared_ptr<SpecialLeaderboardViewModel> specialLeaderboard;
    std::shared_ptr<ChallengeSettingsViewModel> challengeSettings;
    std::shared_ptr<BaseGlobalChatSettingsViewModel> globalChatSettingsViewModel;
    std::shared_ptr<SendChipSettingsViewModel> sendChipSettings;
    std::vector<EmojiViewModel> emojis;
    std::vector<BadgeData> badges;
    std::shared_ptr<SetOnlinePeopleViewModel> onlinePeople;
    std::shared_ptr<ClientAppConfigsViewModel> appConfigs;
    std::shared_ptr<ClientThemeViewModel> clientTheme;
};

}  // namespace tessel
