#pragma once

#include "app/localization/TextParam.h"
#include "net/ServerResponse.h"
#include "protocol/products/ProductItem.h"

namespace tessel {

class BaseOfRewardResponse;

NAMED_ENUM(MissionCategory, OneTime = 0, TimeLimited = 1);
NAMED_ENUM(MissionProgressType, Count = 0, Amount = 1);
NAMED_ENUM(MissionType, InstallApp = 0, PlayGame = 1, WinGame = 2, PlayHorseRace = 3, WinHorseRace = 4, PlaySlot = 5,
           WinSlot = 6, PlayScratch = 7, WinScratch = 8, SendAid = 9, SendGift = 10, SpinFortuneWheel = 11,
           SpinSpecialWheel = 12, PlayKnockout = 13, Purchase = 14);

/// A task from the server: its target, its period, its prizes and how far the player has come.
class BaseMission : public ServerResponse {
public:
    int Id() const { return id; }
    MissionCategory Category() const { return category; }
    MissionProgressType ProgressType() const { return progressType; }
    qint64 Progress() const { return progress; }
    void SetProgress(qint64 value) { progress = value; }
    qint64 Target() const { return target; }
    /// Server times, in epoch milliseconds.
    qint64 StartDate() const { return startDate; }
    qint64 EndDate() const { return endDate; }
    const std::vector<ProductItem>& Rewards() const { return rewards; }
    int Priority() const { return priority; }
    /// Null until the server has granted the reward.
    const std::shared_ptr<BaseOfRewardResponse>& RewardForClaim() const { return rewardForClaim; }
    void SetRewardForClaim(std::shared_ptr<BaseOfRewardResponse> value) { rewardForClaim = std::move(value); }

    /// Negative once the end has passed.
    qint64 RemainingTime() const;
    bool IsCompleted() const { return progress >= target; }
    bool IsExpired() const;
    bool IsStarted() const;
    bool HasReward() const { return !rewards.empty(); }
    bool ProgressAsCount() const { return progressType == MissionProgressType::Count; }

    virtual MissionType Type() const = 0;
    virtual QString DescriptionLocalizationKey() const = 0;
    TextParams LocalizationParameters() const { return LocalizationParamAsList(); }
    QString Description() const;
    /// Picks the mission's picture, together with its type.
    virtual int SpriteDetail() const { return -1; }
    /// Opens the place where the mission is played.
    virtual void GoToMission() const = 0;

    /// Queues a toast, once for each key.
    static void ShowNotification(const QString& notificationKey);

protected:
    static constexpr char TargetLocalizationKeyForCountProgressType[] = "MISSION.PARAMETER.TIMES";

    void Parse(const SFSObject& data) override;
    virtual TextParams LocalizationParamAsList() const = 0;
    virtual QString TargetParameterKey() const;
    /// At a table it also tells the player to finish the game first.
    static bool IsUserInGameTable();

private:
    int id = 0;
    MissionCategory category{};
    MissionProgressType progressType{};
    qint64 progress = 0;
    qint64 target = 0;
    qint64 startDate = 0;
    qint64 endDate = 0;
    std::vector<ProductItem> rewards;
    int priority = 0;
    std::shared_ptr<BaseOfRewardResponse> rewardForClaim;
};

using IMission = BaseMission;
using MissionPtr = std::shared_ptr<IMission>;

}  // namespace tessel
