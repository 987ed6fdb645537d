#pragma once

#include <map>

#include "app/timers/CountdownTimer.h"
#include "net/ServerResponse.h"

namespace tessel {

// Declared only: most screens include this header, and each adds the header of the part it reads.
enum class BLOCK_STATUS;
enum class PRODUCT_TYPES;
enum class REWARD_CLAIM_TYPES;
enum class TUTORIAL_TYPES;
class AddictionCounterResponse;
class BaseOfRewardResponse;  // protocol/rewards/RewardClaims.h
class BuddyEventViewModel;
class ClaimRewardResultResponse;
class DailyRewardViewModel;  // protocol/rewards/DailyReward.h
class FacebookInvitationDataViewModel;
class KnockOutUserVariables;
class LuckyChestResponse;
class MissionFactory;
class PermissionsViewModel;  // protocol/account/AccountMessages.h
class RecentPlayedViewModel;
class TeamConfigViewModel;
class TeamViewModel;
class TesselBuddy;
class Timer;
class UserVariableUpdateViewModel;
class VideoSeriesResponse;

/// The signed-in player, built from "setaccountdata" and the own user's variables and then kept current.
/// It listens ahead of the screens, so they find it updated. What it hands out by reference may be replaced by the next
/// message, and is empty, never null, when the reading failed before it.
class AccountViewModel : public ServerResponse, public Tracked {
public:
    using RewardPtr = std::shared_ptr<BaseOfRewardResponse>;
    /// Server times at which owned avatars or packs expire, by their ids.
    using FinishTimes = std::map<int, qint64>;

    AccountViewModel();
    AccountViewModel(const AccountViewModel&) = delete;
    ~AccountViewModel() override;
    /// Stops listening. The last values stay readable.
    void Dispose();

    // Who the player is.
    int DbId() const { return dbId; }
    const QString& DbIdAsString() const { return dbIdAsString; }
    const QString& Name() const { return name; }
    const QString& ProfilePhoto() const { return profilePhoto; }
    const QString& DisplayBadge() const { return displayBadge; }
    int Level() const { return level; }
    qint64 Chip() const { return chip; }
    qint64 TesselMoney() const { return tesselMoney; }
    const QString& Email() const { return email; }
    const PermissionsViewModel& Permissions() const { return *permissions; }
    const QString& InviteCode() const { return inviteCode; }
    bool CanShowRating() const { return canShowRating; }
    int GamesCompletedToday() const { return gamesCompletedToday; }
    int GamesFinishedCount() const { return gamesFinishedCount; }

    // Linked sign-ins.
    const QString& LinkedFacebookId() const { return linkedFacebookId; }
    const QString& LinkedPlayGamesId() const { return linkedPlayGamesId; }
    const QString& LinkedAppleId() const { return linkedAppleId; }
    const QString& LinkedGuestId() const { return linkedGuestId; }
    bool IsLinkedFacebook() const { return !linkedFacebookId.isEmpty(); }
    bool IsLinkedPlayGames() const { return !linkedPlayGamesId.isEmpty(); }
    bool IsLinkedApple() const { return !linkedAppleId.isEmpty(); }
    bool IsLinkedGuest() const { return !linkedGuestId.isEmpty(); }
    bool IsLinkedAnySocialPlatform() const { return IsLinkedFacebook() || IsLinkedPlayGames() || IsLinkedApple(); }

    // Where the player sits.
    static sfs::UserPtr MySelf();
    static sfs::RoomPtr LastJoinedRoom();
    /// Also true offline.
    static bool IsMyselfPlayer();
    static bool IsMySelfPlayerOrDefault(bool defaultValue);
    static bool IsMySelfSpectator();
    /// -1 away from the tables.
    static int MyPlayerId();
    /// A running game that the player left.
    int IncompleteRoomId() const { return incompleteRoomId; }
    void SetIncompleteRoomId(int value) { incompleteRoomId = value; }
    bool HasIncompleteGame() const { return incompleteRoomId > 0; }
    /// Null without an entry.
    const std::shared_ptr<KnockOutUserVariables>& Knockout() const { return knockout; }
    bool IsKnockoutAvailable() const { return knockout != nullptr; }
    bool IsWaitingDeleteKnockout() const { return isWaitingDeleteKnockout; }

    // Premium features.
    /// In milliseconds. Packs and avatars are owned one by one, so they need an id.
    qint64 GetProductRemainingTime(PRODUCT_TYPES type, std::optional<int> id = {}) const;
    static qint64 GetRemainingTime(int id, const FinishTimes& finishTimes);
    /// Owned, or free for everyone.
    bool CanUseProduct(PRODUCT_TYPES type) const;
    bool CanDiscoveryDisplay() const;
    bool CanUseWhoView() const;
    bool CanRemoveAd() const;
    bool CanAddBuddy() const;
    bool CanUsePrivateRoom() const;
    const FinishTimes& Avatars() const { return avatars; }
    const FinishTimes& CardPacks() const { return cardPacks; }
    qint64 Megaphone() const { return megaphone; }
    int DiscoveryLimit() const { return discoveryLimit; }
    void SetDiscoveryLimit(int value) { discoveryLimit = value; }
    const CountdownTimer& DiscoveryResetTime() const { return discoveryResetTime; }

    // Rewards.
    const std::vector<RewardPtr>& ClaimableRewards() const { return claimableRewards; }
    std::vector<RewardPtr> GetRewardsByType(REWARD_CLAIM_TYPES type) const;
    std::vector<RewardPtr> GetUnclaimedRewardsByType(REWARD_CLAIM_TYPES type) const;
    RewardPtr GetFirstClaimableRewardByType(REWARD_CLAIM_TYPES type) const;
    bool HasClaimableReward(REWARD_CLAIM_TYPES type) const { return GetFirstClaimableRewardByType(type) != nullptr; }
    RewardPtr KnockoutReward() const;
    bool HasKnockoutReward() const { return KnockoutReward() != nullptr; }
    /// The chips that this buddy sent, claimed or not.
    RewardPtr GetGiftReward(int dbId) const;
    /// Unclaimed first, then the newest.
    void SortClaimableRewards();
    DailyRewardViewModel& DailyReward() const { return *dailyReward; }
    VideoSeriesResponse& VideoSeries() const { return *videoSeries; }
    const LuckyChestResponse& LuckyChest() const { return *luckyChest; }
    tessel::MissionFactory& MissionFactory() const { return *missionFactory; }

    // The wheels.
    const CountdownTimer& FortuneWheelNextSpin() const { return fortuneWheelNextSpin; }
    const CountdownTimer& SpecialWheelNextSpin() const { return specialWheelNextSpin; }
    /// Bought spins.
    int FortuneWheelIAP() const { return fortuneWheelIAP; }
    bool FortuneWheelClaimed() const { return fortuneWheelClaimed; }
    void SetFortuneWheelClaimed(bool value) { fortuneWheelClaimed = value; }
    bool HasFortuneWheel() const { return !fortuneWheelNextSpin.IsBiggerThenZero() && !fortuneWheelClaimed; }
    bool HasSpecialWheel() const { return !specialWheelNextSpin.IsBiggerThenZero(); }

    // The bonus for time played. Its timer runs only at a table.
    Timer& AddictionCounterTimer() const { return *addictionCounterTimer; }
    void SetAddictionCounterRemainingTime(int ms);
    int AddictionCounterIndex() const { return addictionCounterIndex; }
    /// A claim was sent and not yet answered.
    bool IsAddictionCounterInProgress() const { return isAddictionCounterInProgress; }

    // Tutorials.
    const std::vector<TUTORIAL_TYPES>& FinishedTutorials() const { return finishedTutorials; }
    bool IsTutorialFinished(TUTORIAL_TYPES type) const;
    bool IsTutorialAvailable(TUTORIAL_TYPES type) const;
    /// Tells the server and analytics, once for each type.
    void FinishTutorial(TUTORIAL_TYPES type, const QString& state, bool isFinished);

    // Other players.
    const std::vector<std::shared_ptr<TesselBuddy>>& Buddies() const { return buddies; }
    /// For the screens that sort the list, whose order the others then see.
    std::vector<std::shared_ptr<TesselBuddy>>& Buddies() { return buddies; }
    static bool IsBuddiesInitialized();
    static bool IsBuddyListFull();
    int OnlineBuddyCount() const;
    int OfflineBuddyCount() const { return int(buddies.size()) - OnlineBuddyCount(); }
    /// Null for a stranger.
    std::shared_ptr<TesselBuddy> GetBuddy(int dbId) const;
    std::vector<int> GetAllBuddyIds() const;
    const QStringList& FBBuddiesIDs() const { return fbBuddiesIDs; }
    /// Null until someone sets it.
    const std::shared_ptr<FacebookInvitationDataViewModel>& FBInvitation() const { return fbInvitation; }
    void SetFBInvitation(std::shared_ptr<FacebookInvitationDataViewModel> value) { fbInvitation = std::move(value); }
    /// Null until they are fetched, and again after each game.
    const std::shared_ptr<RecentPlayedViewModel>& RecentPlayedPlayers() const { return recentPlayedPlayers; }
    const std::map<int, BLOCK_STATUS>& BlockedUsers() const { return blockedUsers; }
    BLOCK_STATUS GetUserBlockStatus(int dbId) const;
    /// A blocked player is muted too.
    bool IsUserMuted(int dbId) const;
    bool IsUserBlocked(int dbId) const;
    const std::map<int, int>& SendChipUsers() const { return sendChipUsers; }
    /// -1 for someone who is not listed.
    int GetSendChipUserState(int dbId) const;
    /// Enough games were completed today to send chips.
    bool SendChipMinGame() const { return sendChipMinGame; }
    const std::vector<int>& ReportedGlobalMessages() const { return reportedGlobalMessages; }
    /// The player's own chat ban in milliseconds, as it was sent, and what is left of it.
    qint64 Muted() const { return muted; }
    qint64 UserMutedTime() const { return mutedTimer.RemainingTime(); }
    bool IsMuted() const { return mutedTimer.IsBiggerThenZero(); }

    // The team.
    TeamConfigViewModel& TeamConfig() const { return *teamConfig; }
    /// Made, and listening, from the first call on.
    TeamViewModel& Team();

private:
    // Reading the push and the variables, in AccountReaders.cpp.
    void Parse(const SFSObject& data) override;
    void ParseProfile(const SFSObject& data);
    void ParseAddiction(const SFSObject& data);
    void ParseCollectibles(const SFSObject& data);
    void ParseInvitation(const SFSObject& data);
    void InitInventory();
    void InitSocial();
    void InitBuddyModel();
    void RegisterUserVariableActions();
    void UpdateCommonUserData();
    void RefreshLinkingData();
    void RefreshKnockout();
    void UpdateSpecialFeatureTimer(PRODUCT_TYPES type);
    void UpdateDiscovery();
    void ParseFinishedTutorials();
    void UpdateMuted();
    void UpdateBlockedUsers();
    void UpdateSendChipUsers();
    void UpdateFBBuddies();
    void UpdateRewards(bool fire);
    void OnRewardAppeared(const RewardPtr& reward, bool fire);
    void UpdateMissionProgresses(bool notify);
    void UpdateFortuneWheel();
    void UpdateSpecialWheel();
    void UpdateSpecialWheelCount();

    // Following the hub, in AccountListeners.cpp.
    void OnParsed() override { ActivateListeners(); }
    void ActivateListeners();
    void ListenToRewards();
    void ListenToTables();
    void ListenToSocial();
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel& update);
    void StartBonusTimer();
    void OnSetBonus(const AddictionCounterResponse& bonus);
    void OnAddNewReward(const RewardPtr& reward);
    void OnClaimRewardResult(const ClaimRewardResultResponse& result);
    void OnBuddyAdd(const BuddyEventViewModel& change);
    void OnBuddyRemove(const BuddyEventViewModel& change);
    void RefreshBuddy(const BuddyEventViewModel& change);
    void Track(const RewardPtr& reward);

    /// Owns every listener, so that dropping it ends them all.
    std::unique_ptr<Tracked> listening;
    std::map<QString, Callback> userVariableActions;
    std::map<PRODUCT_TYPES, CountdownTimer> premiumFeatureTimers;
    /// Every reward handed out that someone still holds, also from lists since replaced.
    std::vector<std::weak_ptr<BaseOfRewardResponse>> heldRewards;
    std::shared_ptr<TeamViewModel> team;
    CountdownTimer mutedTimer;
    int dbId = 0;
    QString dbIdAsString;
    QString name;
    QString profilePhoto;
    QString displayBadge;
    int level = 0;
    qint64 chip = 0;
    qint64 tesselMoney = 0;
    QString email;
    std::shared_ptr<PermissionsViewModel> permissions;
    QString inviteCode;
    bool canShowRating = false;
    int gamesCompletedToday = 0;
    int gamesFinishedCount = 0;
    QString linkedFacebookId;
    QString linkedPlayGamesId;
    QString linkedAppleId;
    QString linkedGuestId;
    int incompleteRoomId = 0;
    std::shared_ptr<KnockOutUserVariables> knockout;
    bool isWaitingDeleteKnockout = false;
    FinishTimes avatars;
    FinishTimes cardPacks;
    qint64 megaphone = 0;
    int discoveryLimit = 0;
    CountdownTimer discoveryResetTime;
    std::vector<RewardPtr> claimableRewards;
    std::shared_ptr<DailyRewardViewModel> dailyReward;
    std::shared_ptr<VideoSeriesResponse> videoSeries;
    std::shared_ptr<LuckyChestResponse> luckyChest;
    std::shared_ptr<tessel::MissionFactory> missionFactory;
    CountdownTimer fortuneWheelNextSpin;
    CountdownTimer specialWheelNextSpin;
    int fortuneWheelIAP = 0;
    bool fortuneWheelClaimed = false;
    std::shared_ptr<Timer> addictionCounterTimer;
    int addictionCounterIndex = 0;
    bool isAddictionCounterInProgress = false;
    std::vector<TUTORIAL_TYPES> finishedTutorials;
    std::vector<std::shared_ptr<TesselBuddy>> buddies;
    QStringList fbBuddiesIDs;
    std::shared_ptr<FacebookInvitationDataViewModel> fbInvitation;
    std::shared_ptr<RecentPlayedViewModel> recentPlayedPlayers;
    std::map<int, BLOCK_STATUS> blockedUsers;
    std::map<int, int> sendChipUsers;
    bool sendChipMinGame = false;
    std::vector<int> reportedGlobalMessages;
    qint64 muted = 0;
    std::shared_ptr<TeamConfigViewModel> teamConfig;
};

}  // namespace tessel
