#include "rewards/missions/MissionListItem.h"

#include "app/GameManager.h"
#include "platform/scene/animation/Tween.h"
#include "protocol/rewards/RewardClaims.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::rewards {
namespace {

constexpr float fillSeconds = 0.887f;

}  // namespace

void MissionListItem::OnCreated() {
    goButton->OnClick.AddListener(this, &MissionListItem::OnGoButtonClick);
    collectButton->OnClick.AddListener(this, &MissionListItem::OnCollectButtonClick);
}

void MissionListItem::Load(MissionPtr shown) {
    mission = std::move(shown);
    UpdateItem();
}

void MissionListItem::UpdateItem() {
    if (!mission) return;
    ShowPicture();
    descriptionText->SetKeyAndParams(mission->DescriptionLocalizationKey(), mission->LocalizationParameters());
    completeRatioSlider->SetRange(0, float(std::max<qint64>(mission->Target(), 1)));
    ShowProgress();
    ShowRewards();
}

void MissionListItem::ShowPicture() {
    const QString type = EnumName(mission->Type());
    const auto found = std::ranges::find_if(missionSprites, [&](const SpriteByMissionType* entry) {
        return entry->missionType == type && entry->detail == mission->SpriteDetail();
    });
    SetHasMissionIcon(found != missionSprites.end());
    if (hasMissionIcon) missionIcon->SetSprite((*found)->sprite);
}

void MissionListItem::ShowProgress() {
    const auto& reward = mission->RewardForClaim();
    Scene::SetActive(progressContainer, !mission->IsCompleted());
    if (reward && reward->IsClaimed()) {
        SetCompletion(int(MissionCompletion::RewardCollected));
    } else {
        SetCompletion(int(mission->IsCompleted() ? MissionCompletion::Completed : MissionCompletion::NotCompleted));
    }
    if (mission->IsCompleted()) return;
    Scene::SetActive(sliderFillArea, mission->Progress() > 0);
    const QString target = QString::number(mission->Target());
    Tweens::KillAll(completeRatioSlider);
    const auto show = [this, target](float value) {
        completeRatioSlider->SetValue(value);
        completeRatioText->SetText(QString("%1/%2").arg(qint64(value)).arg(target));
    };
    show(0);
    Tweens::Value(completeRatioSlider, 0, float(mission->Progress()), fillSeconds, show).SetEase(Ease::OutCubic);
}

void MissionListItem::ShowRewards() {
    SetRewardLayout(-1);
    SetHasBadgePrize(false);
    for (teams::EventReward* cell : multipleRewards) cell->SetItem(nullptr);
    Scene::SetActive(rewardContainer, mission->HasReward());
    const std::vector<ProductItem>& prizes = mission->Rewards();
    if (prizes.empty()) return;
    const auto settings = GameManager::OnlineGameSettings();
    const auto badgeOf = [&](const ProductItem& prize) {
        return settings ? settings->GetProfileBadge(prize.ProductId()) : QString();
    };
    if (prizes.size() > 2) {
        SetRewardLayout(int(RewardMultiplicity::Multiple));
        QList<teams::EventReward*> withBadges;
        for (const ProductItem& prize : prizes) {
            const auto cell = std::ranges::find_if(multipleRewards, [&](const teams::EventReward* candidate) {
                return candidate->RewardType() == RewardMultiplicity::Multiple &&
                       candidate->ProductType() == prize.ProductType() && !candidate->IsShown();
            });
            if (cell == multipleRewards.end()) continue;
            (*cell)->SetItem(&prize, badgeOf(prize), "Badge");
            if ((*cell)->IsAdaptiveIcon() && !withBadges.contains(*cell)) withBadges.append(*cell);
        }
        for (teams::EventReward* cell : withBadges) cell->TrySetIcon();
        return;
    }
    SetRewardLayout(int(RewardMultiplicity::Single));
    const ProductItem& first = prizes[0];
    SetHasBadgePrize(first.ProductType() == PRODUCT_TYPES::SPECIAL_BADGES);
    if (hasBadgePrize) {
        primaryRewardAdaptiveIcon->SetIcon(badgeOf(first), "Badge");
    } else {
        primaryRewardIcon->SetSprite(UICommonSprites::GetSpriteByProduct(productSprites, first.ProductType()));
    }
    primaryRewardText->SetMarkup(first.ToStringProductValue(true, false, false));
    Scene::SetActive(secondaryRewardContainer, prizes.size() == 2);
    if (prizes.size() == 2) secondaryRewardText->SetMarkup(prizes[1].ToStringProductValue(true, true, true));
}

void MissionListItem::OnGoButtonClick() {
    if (mission) mission->GoToMission();
}

void MissionListItem::OnCollectButtonClick() {
    // The server grants the reward a moment after the last step; until then there is nothing to collect.
    if (!mission || !mission->RewardForClaim() || mission->RewardForClaim()->IsClaimed()) return;
    if (RewardClaimMenu::RewardClaimInProgress()) return;
    MenuManager::NavigateTo(Menus::RewardClaim,
                            RewardClaimMenu::Args(mission->RewardForClaim(), RewardClaimMenu::COLLECT_UI_TYPES::NONE));
}

}  // namespace tessel::rewards
