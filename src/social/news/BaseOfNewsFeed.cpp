#include "social/news/BaseOfNewsFeed.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/utils/SceneUtils.h"
#include "net/actions/SFSActions.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/news/NewsFeedRequests.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

void BaseOfNewsFeed::OnCreated() {
    if (button) button->OnClick.AddListener(this, &BaseOfNewsFeed::OnActionBtnClicked);
}

void BaseOfNewsFeed::OnActivated() {
    SetRibbon();
    if (!audioName.isEmpty() && AudioManager::Instance())
        AudioManager::Instance()->SetAudioSource(audioSource, audioName);
}

void BaseOfNewsFeed::OnDeactivated() {
    if (!audioName.isEmpty() && AudioManager::Instance()) AudioManager::Instance()->SetAudioSource(audioSource, false);
}

void BaseOfNewsFeed::SetNewsFeed(const NewsEntry& entry) {
    newsFeed = entry;
    UpdateButton();
    SetRibbon();
    StringUtils::SetTextNewsFeed(subject, nullptr, entry->Subject());
    StringUtils::SetTextNewsFeed(message, nullptr, entry->Message());
}

void BaseOfNewsFeed::ClearTexts() {
    for (Label* label : {subject, message}) {
        if (label) label->SetText({});
    }
}

void BaseOfNewsFeed::SetRibbon() {
    Scene::SetActive(newRibbon, newsFeed && !newsFeed->DidRead());
}

RewardPtr BaseOfNewsFeed::Reward() const {
    const auto account = GameManager::Account();
    if (!account) return nullptr;
    const auto found = std::ranges::find(account->ClaimableRewards(), newsFeed->RewardId(), &BaseOfRewardResponse::Id);
    return found != account->ClaimableRewards().end() ? *found : nullptr;
}

bool BaseOfNewsFeed::IsClaimed() const {
    return newsFeed->HasReward() && (!Reward() || Reward()->IsClaimed());
}

void BaseOfNewsFeed::UpdateButton() {
    if (!button) return;
    button->SetActive(hasOwnAction || newsFeed->HasAction() || newsFeed->HasReward());
    button->SetInteractable(!IsClaimed());
    if (!buttonText) return;
    if (!newsFeed->ActionText().isEmpty() && !IsClaimed()) return buttonText->SetText(newsFeed->ActionText());
    const char* key = IsClaimed()             ? "REWARD_CLAIM.COLLECTED_BTN"
                      : newsFeed->HasReward() ? "REWARD_CLAIM.COLLECT_BTN"
                                              : "SOCIALIZING.GO";
    buttonText->SetMarkup(Localization::GetText(key));
}

bool BaseOfNewsFeed::ClaimReward() {
    using rewards::RewardClaimMenu;
    if (IsClaimed() || RewardClaimMenu::RewardClaimInProgress()) return false;
    MenuManager::NavigateTo(Menus::RewardClaim, RewardClaimMenu::Args(Reward(), rewards::COLLECT_UI_TYPES::NONE));
    UpdateButton();
    return true;
}

void BaseOfNewsFeed::OnActionBtnClicked() {
    // The action may close the screen and with it this view's entry.
    const NewsEntry entry = newsFeed;
    if (!entry) return;
    if (checkClickAction && entry->HasReward()) {
        if (!ClaimReward()) return;
    } else if (checkClickAction && entry->HasAction()) {
        SFSActions::Execute(*entry->Action());
    }
    NewsFeedClickedRequest(entry, ActionClickDetail()).Send();
}

}  // namespace tessel::social
