#include "social/news/NewsFeedRateUsMarket.h"

#include "app/GameManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/config/GameConfigs.h"
#include "app/toasts/InGameNotification.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/common/SignedIn.h"
#include "social/mini_profile/MiniProfile.h"
#include "ui/utils/UserUtils.h"

namespace tessel::social {
namespace {

QString OwnNumber() {
    const auto account = GameManager::Account();
    return account ? QString::number(UserUtils::TesselId(account->DbId())) : QString();
}

}  // namespace

void NewsFeedRateUsMarket::OnCreated() {
    BaseOfNewsFeed::OnCreated();
    copyButton->OnClick.AddListener(this, &NewsFeedRateUsMarket::OnCopyTesselId);
}

void NewsFeedRateUsMarket::OnActivated() {
    BaseOfNewsFeed::OnActivated();
    tesselText->SetParams({OwnNumber()});
    isRateOnStoreInProgress = false;
}

void NewsFeedRateUsMarket::SetNewsFeed(const NewsEntry& entry) {
    BaseOfNewsFeed::SetNewsFeed(entry);
    button->SetInteractable(!entry->IsClicked());
}

void NewsFeedRateUsMarket::OnActionBtnClicked() {
    NativeUtilsFactory::OpenUrl(GameConfigs::Instance().AppUrl(), OPEN_URL_TYPES::NEW_TAB);
    button->SetInteractable(false);
    isRateOnStoreInProgress = true;
    BaseOfNewsFeed::OnActionBtnClicked();
}

void NewsFeedRateUsMarket::OnAppFocus(bool hasFocus) {
    if (hasFocus && std::exchange(isRateOnStoreInProgress, false))
        InGameNotification::AddWithLocalization("RATE_US_THANKS");
}

void NewsFeedRateUsMarket::OnCopyTesselId() {
    MiniProfile::CopyTesselId(SignedIn::DbId(), "MINI_PROFILE.TQID_COPIED");
}

}  // namespace tessel::social
