/*
 * Fills one row of the missions list and answers its buttons. Load stores a mission and UpdateItem
 * redraws the picture, text, progress and prizes from it, so the same row can serve one mission
 * after another. With more than two prizes they go into a pop-up, which moves to another parent
 * while it is open. Refilling the row, deactivating it and switching the gift off all go through
 * ClosePrizePopover, which brings the pop-up back.
 */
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
/// Between the gift and its pop-up, in canvas units.
constexpr double popoverGap = 6;

}  // namespace

void MissionListItem::OnCreated() {
    goButton->OnClick.AddListener(this, &MissionListItem::OnGoButtonClick);
    collectButton->OnClick.AddListener(this, &MissionListItem::OnCollectButtonClick);
    prizeToggle->OnValueChanged.AddListener(this, &MissionListItem::OnPrizeToggle);
    // Taken before the pop-up is first moved, because ClosePrizePopover needs the original parent
    // to put it back.
    popoverHome = prizePopover->parentItem();
}

// Without a parent for the pop-up, it opens inside the row instead.
void MissionListItem::Load(MissionPtr shown, QQuickItem* popoverParent) {
    mission = std::move(shown);
    prizePopoverParent = popoverParent;
    UpdateItem();
}

void MissionListItem::UpdateItem() {
    if (!mission) return;
    // A row that the list fills again may show another mission.
    ClosePrizePopover();
    ShowPicture();
    descriptionText->SetKeyAndParams(mission->DescriptionLocalizationKey(), mission->LocalizationParameters());
    // The range is set before ShowProgress writes values into it, and a target of 0 still gives a
    // range from 0 to 1 rather than an empty one.
    completeRatioSlider->SetRange(0, float(std::max<qint64>(mission->Target(), 1)));
    ShowProgress();
    ShowRewards();
}

void MissionListItem::ShowPicture() {
    const QString type = EnumName(mission->Type());
    // An entry has to match both the type's name and the detail. When none does, the sprite is
    // left as it was and only hasMissionIcon turns false.
    const auto found = std::ranges::find_if(missionSprites, [&](const SpriteByMissionType* entry) {
        return entry->missionType == type && entry->detail == mission->SpriteDetail();
    });
    SetHasMissionIcon(found != missionSprites.end());
    if (hasMissionIcon) missionIcon->SetSprite((*found)->sprite);
}

void MissionListItem::ShowProgress() {
    const auto& reward = mission->RewardForClaim();
    Scene::SetActive(progressContainer, !mission->IsCompleted());
    // A claimed reward outranks completion. A completed mission whose reward has not arrived or is
    // still unclaimed shows as Completed.
    if (reward && reward->IsClaimed()) {
        SetCompletion(int(MissionCompletion::RewardCollected));
    } else {
        SetCompletion(int(mission->IsCompleted() ? MissionCompletion::Completed : MissionCompletion::NotCompleted));
    }
    if (mission->IsCompleted()) return;
    Scene::SetActive(sliderFillArea, mission->Progress() > 0);
    const QString target = QString::number(mission->Target());
    // A fill still running from an earlier call would go on writing its own values into the
    // slider, so it is stopped first. With progress 5 of 20 the text runs from 0/20 to 5/20, and a
    // value of 3.7 on the way reads 3/20 because the fraction is cut off.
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
    adaptiveIconCells.clear();
    // The cells are emptied before the search below, which takes only cells that are not shown
    // yet.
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
        for (const ProductItem& prize : prizes) {
            // Each prize takes the first free cell of its own product type, so two prizes of one
            // type need two such cells. A prize that finds no free cell is passed over.
            const auto cell = std::ranges::find_if(multipleRewards, [&](const teams::EventReward* candidate) {
                return candidate->RewardType() == RewardMultiplicity::Multiple &&
                       candidate->ProductType() == prize.ProductType() && !candidate->IsShown();
            });
            if (cell == multipleRewards.end()) continue;
            (*cell)->SetItem(&prize, badgeOf(prize), "Badge");
            if ((*cell)->IsAdaptiveIcon() && !adaptiveIconCells.contains(*cell)) adaptiveIconCells.append(*cell);
        }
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

void MissionListItem::OnPrizeToggle(bool isOn) {
    if (!isOn) return ClosePrizePopover();
    // Shown first, so that it is measured with only the prizes it holds.
    Scene::SetActive(prizePopover, true);
    SetPrizePopoverParent();
}

void MissionListItem::SetPrizePopoverParent() {
    // The QPointer reads null once the given parent is destroyed, and the pop-up then falls back
    // to its home.
    QQuickItem* parent = prizePopoverParent ? prizePopoverParent.data() : popoverHome.data();
    if (!parent) return;
    // The layout has to be settled now, since the height and width are read just below.
    Scene::ForceLayout(prizePopover);
    // Left of the gift and level with it, but inside the list, also beside its first and last rows.
    const QRectF gift = prizeToggle->mapRectToItem(parent, prizeToggle->boundingRect());
    const double height = prizePopover->height();
    // In a parent 400 high, a pop-up of 120 beside a gift centred at 30 would start at -30 and is
    // moved to 0; centred at 380 it would start at 320 and is moved to 280. The inner max keeps
    // the upper bound from falling below 0 when the pop-up is taller than its parent, as
    // std::clamp needs ordered bounds.
    const double top = std::clamp(gift.center().y() - height / 2, 0.0, std::max(0.0, parent->height() - height));
    prizePopover->setParentItem(parent);
    prizePopover->setPosition({gift.left() - popoverGap - prizePopover->width(), top});
    prizePopover->setZ(30);
    for (teams::EventReward* cell : adaptiveIconCells) cell->TrySetIcon();
}

void MissionListItem::ClosePrizePopover() {
    Scene::SetActive(prizePopover, false);
    if (popoverHome && prizePopover->parentItem() != popoverHome) prizePopover->setParentItem(popoverHome);
    // Set without notifying, because OnPrizeToggle would answer the change by calling this method
    // again.
    prizeToggle->SetIsOnWithoutNotify(false);
}

void MissionListItem::OnGoButtonClick() {
    if (mission) mission->GoToMission();
}

void MissionListItem::OnCollectButtonClick() {
    // The server grants the reward a moment after the last step; until then there is nothing to collect.
    if (!mission || !mission->RewardForClaim() || mission->RewardForClaim()->IsClaimed()) return;
    // One claim at a time: a tap during another claim is dropped.
    if (RewardClaimMenu::RewardClaimInProgress()) return;
    MenuManager::NavigateTo(Menus::RewardClaim,
                            RewardClaimMenu::Args(mission->RewardForClaim(), RewardClaimMenu::COLLECT_UI_TYPES::NONE));
}

}  // namespace tessel::rewards
