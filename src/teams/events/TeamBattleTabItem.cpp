/*
 * Shows the battle board and fills its rows. UpdateList is the centre: with no board held it sends
 * a request and returns, and the answer, stored by OnSetTeamEventItems, runs it again to load the
 * rows. A pushed configuration also goes through it. Hiding the tab drops the board, so the next
 * show asks for a new one.
 */
#include "teams/events/TeamBattleTabItem.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/common/SignedIn.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamRequests.h"

namespace tessel::teams {

namespace {

// Null when no reward carries this rank. The pointer leads into the caller's vector and is good
// only as long as that vector is.
const TeamEventReward* RewardOf(const std::vector<TeamEventReward>& rewards, int rank) {
    const auto found = std::ranges::find(rewards, rank, &TeamEventReward::rank);
    return found == rewards.end() ? nullptr : &*found;
}

}  // namespace

void TeamBattleListItem::Load(const SetTeamBattleBoardViewModel& response, int index,
                              const lobby::AdditionalParams& params) {
    // UpdateList passes the pop-ups' parent, the battle rewards and the cup asset in this order. A
    // slot of another type makes its cast throw std::bad_any_cast.
    if (index < 0 || index >= int(response.teams.size()) || params.size() < 3) return;
    const TeamEventItemViewModel& row = response.teams[index];
    SetPrizePopoverParent(std::any_cast<QQuickItem*>(params[0]));
    const auto& battleRewards = std::any_cast<const std::vector<TeamEventReward>&>(params[1]);
    const QString& cupAsset = std::any_cast<const QString&>(params[2]);
    ClosePrizePopovers();
    const TeamEventReward* reward = RewardOf(battleRewards, row.rank);

    // Stays -1 when the place wins no badge, and the photo then gets an empty frame.
    int badgeId = -1;
    if (reward) {
        const auto badge = std::ranges::find(reward->rewards, PRODUCT_TYPES::SPECIAL_BADGES, &ProductItem::ProductType);
        if (badge != reward->rewards.end()) badgeId = badge->ProductId();
    }
    const QString frame = badgeId < 0 ? QString() : SignedIn::ProfileBadgeUrl(badgeId);
    nameTxt->SetText(row.team.name);
    rankText->SetText(QString::number(row.rank));
    itemCollectedText->SetText(QString::number(row.collectedCupCount));
    photo->SetArgs(row.team.id, row.team.logoUrl, frame, "Badge");
    collectibleIcon->SetIcon(cupAsset, "Icon");
    SetIsMine(response.MyTeam() && response.MyTeam()->team.id == row.team.id);

    // Neither layout. A row without a reward keeps -1, as ShowReward does not run for it.
    SetRewardUpdater(-1);
    if (row.rank >= 1 && row.rank <= 3 && rankMedals.size() >= 3) SetRankMedalImage(rankMedals[row.rank - 1]);
    if (!reward) return FillRewards(Cells(), {}, {});
    ShowReward(reward->rewards, frame);
}

void TeamBattleListItem::PlaySound() {
    AudioManager::Play(SOUNDS::LEADERBOARD_PODIUM);
}

void TeamBattleTabItem::OnShow() {
    BaseTeamEventsTabItem::OnShow();
    listening.Add(SFSObserver::Instance().OnSetTeamBattle, this, &TeamBattleTabItem::OnSetTeamEventItems);
    listening.Add(SFSObserver::Instance().OnTeamConfigReceived, this, &TeamBattleTabItem::OnConfigPushed);
    UpdateList();
}

void TeamBattleTabItem::OnHide() {
    BaseTeamEventsTabItem::OnHide();
    listening.Clear();
    response.reset();
    list->Clear();
}

void TeamBattleTabItem::OnSetTeamEventItems(const std::shared_ptr<SetTeamBattleBoardViewModel>& answer) {
    response = answer;
    UpdateList();
}

void TeamBattleTabItem::UpdateList() {
    // Below the required level nothing is requested and the state stays as it was.
    if (!IsQualified(FeatureName::TeamBattle)) return;
    if (!response) {
        uiUpdater->SetState(EventTabState::LOADING);
        SetRequestInProgress(true);
        TeamBattleBoardRequest(CurrentIndex(), pageSize).Send();
        return;
    }
    SetRequestInProgress(false);
    if (response->teams.empty()) return uiUpdater->SetState(EventTabState::LIST_EMPTY);
    uiUpdater->SetState(EventTabState::READY);
    if (!loader) loader.emplace(podium, list, true);
    loader->SetInfinityResponse(response);
    // The predicate holds its own pointer to the board, as OnHide may reset the member first. It
    // is true when the player's team ranks past the counted rows: with 3 rows, rank 4 passes and
    // rank 3 does not.
    const auto shown = response;
    const int fixedRows = loader->ItemCount();
    loader->LoadItems(this, {}, [shown, fixedRows] { return shown->MyTeam() && shown->MyTeam()->rank > fixedRows; },
                      {static_cast<QQuickItem*>(popoverParent), TeamConfig().teamBattleRewards, TeamConfig().cupAsset});
    SetRequestInProgress(false);
}

}  // namespace tessel::teams
