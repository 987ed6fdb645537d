#include "social/news/NewsFeedKnockout.h"

#include "app/GameManager.h"
#include "app/utils/DateUtils.h"
#include "net/actions/SFSActions.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::social {

void NewsFeedKnockout::OnActivated() {
    BaseOfNewsFeed::OnActivated();
    const auto settings = GameManager::OnlineGameSettings();
    const qint64 msLeft = settings ? settings->KnockoutConfig().RemainingTime().RemainingTime() : 0;
    if (msLeft <= 0) return remainingTime->SetText({});
    remainingTimer.Start(double(msLeft));
    gameTypeIcon->SetSprite(GameManager::UiCommonSprites()->GetGameTypeIcon(settings->KnockoutConfig().GameType()));
}

void NewsFeedKnockout::OnDeactivated() {
    BaseOfNewsFeed::OnDeactivated();
    remainingTimer.Stop();
}

void NewsFeedKnockout::OnTick() {
    remainingTime->SetText(DateUtils::ToStringDayOrHHMMSS(remainingTimer.ToTimeSpan()));
}

void NewsFeedKnockout::OnActionBtnClicked() {
    SFSActions::Execute(SFSObject{{"evt", "knockout"}});
    BaseOfNewsFeed::OnActionBtnClicked();
}

}  // namespace tessel::social
