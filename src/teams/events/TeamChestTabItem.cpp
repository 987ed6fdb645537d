/*
 * Runs the chest tab: a ladder of chests to claim, and the members ranked below it. UpdateList
 * requests the progress when none is held, and otherwise draws the ladder and loads the rows. A
 * claim starts in TeamChestItem, and its answer reaches both classes: the tab records the chest as
 * claimed and redraws or reports the failure, while the chest opens the reward screen. The claimed
 * ids live in the account's team configuration, where SetChestItem reads them.
 */
#include "teams/events/TeamChestTabItem.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/common/SignedIn.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamResults.h"
#include "protocol/teams/TeamViewModel.h"
#include "rewards/reward_claim/RewardClaimMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

namespace {

TeamConfigViewModel& Config() {
    return GameManager::Account()->TeamConfig();
}

}  // namespace

// An index past the art takes the nearest end: 7 gives the royal chest and -1 the plain one. For
// example, index 1 opened gives "items/chest_silver_open".
QString ChestSprite(int index, bool isClosed) {
    static const QStringList chests{"items/chest", "items/chest_silver", "items/chest_gold", "items/chest_royal"};
    return chests[std::clamp(index, 0, int(chests.size()) - 1)] + (isClosed ? "" : "_open");
}

std::optional<int> ContributionDividerIndex(const std::vector<TeamPerson>& people) {
    std::vector<const TeamPerson*> byCups;
    for (const TeamPerson& person : people) byCups.push_back(&person);
    // The stable sort keeps members with equal cups in list order, so the find below meets the
    // first member without cups as the list has them.
    std::ranges::stable_sort(byCups, std::greater{}, &TeamPerson::collectedCupCount);
    const auto firstWithout = std::ranges::find(byCups, 0, &TeamPerson::collectedCupCount);
    if (firstWithout == byCups.end()) return std::nullopt;
    // The pointer's distance from the start gives the place in the list as received, not in the
    // sorted copy. Cups of 5, 3, 0, 0 give 2. When the first member has none the index is 0 and no
    // line is drawn.
    const int index = int(*firstWithout - people.data());
    return index > 0 ? std::optional(index) : std::nullopt;
}

// One unit of the bar is one chest, and the fraction is the way between two thresholds. With
// chests at 10 and 30 cups, 5 cups give 0.5, 20 give 10 / 20 + 1 = 1.5, and 30 give 2. The
// thresholds must rise along the ladder, as the loop keeps the last one that is met.
double ChestSliderValue(const std::vector<TeamEventChestReward>& ladder, int teamCups) {
    int reached = -1;
    for (int index = 0; index < int(ladder.size()); ++index) {
        if (ladder[index].teamEventItemToCollect <= teamCups) reached = index;
    }
    const int next = reached + 1 < int(ladder.size()) ? reached + 1 : reached;
    const int from = reached < 0 ? 0 : ladder[reached].teamEventItemToCollect;
    const int to = next < 0 ? 0 : ladder[next].teamEventItemToCollect;
    // At the last chest both bounds are the same, and the max keeps the division from being by
    // zero.
    return double(teamCups - from) / std::max(to - from, 1) + reached + 1;
}

void TeamChestItem::OnCreated() {
    claimBtn->OnClick.AddListener(this, &TeamChestItem::OnClaim);
}

void TeamChestItem::OnActivated() {
    listening.Add(SFSObserver::Instance().OnTeamChestClaim, this, &TeamChestItem::OnTeamChestClaim);
}

void TeamChestItem::SetChestItem(const TeamEventChestReward& chestReward, int currentEventItemCount, bool canClaim) {
    chestId = chestReward.id;
    canClaimChests = canClaim;
    const auto& claimed = Config().userTeamEventChestClaimedIds;
    TeamChestState state = TeamChestState::CLAIMABLE;
    // A claimed id wins over the cup count. Reaching the threshold exactly is enough: 30 cups open
    // a chest that needs 30.
    if (std::ranges::find(claimed, chestId) != claimed.end()) {
        state = TeamChestState::CLAIMED;
    } else if (currentEventItemCount < chestReward.teamEventItemToCollect) {
        state = TeamChestState::LOCKED;
    }
    SetChestState(int(state));
    // Chest ids count from 1 and the art from 0. A locked chest looks closed, like a claimable
    // one.
    chestIcon->SetSprite(ChestSprite(chestId - 1, state != TeamChestState::CLAIMED));
    neededEventItemsTxt->SetText(QString::number(chestReward.teamEventItemToCollect));
    // canClaim does not switch the button off, so a member who may not claim can still press it
    // and OnClaim can tell them why.
    claimBtn->SetInteractable(state == TeamChestState::CLAIMABLE);
    FillRewards(rewards, chestReward.rewards, {});
}

void TeamChestItem::OnClaim() {
    if (!canClaimChests) {
        return InGameNotification::AddWithLocalizationUnique("TEAM_CHEST.NEED_TO_CONTRIBUTE", SOUNDS::NOTIFICATION_BAR);
    }
    // Taken before the request leaves, as the account may already hold the prize when the answer
    // arrives. OnTeamChestClaim hands both to the reward screen.
    chipsBeforeClaim = GameManager::Account()->Chip();
    moneyBeforeClaim = GameManager::Account()->TesselMoney();
    TeamChestClaimRequest(chestId).Send();
    // Stops a second press while the claim is on its way. SetChestItem decides about the button
    // again at the next redraw.
    claimBtn->SetInteractable(false);
}

void TeamChestItem::OnTeamChestClaim(const TeamChestClaimResponse& answer) {
    // Each active chest hears each answer, so the id picks the one that was claimed.
    if (answer.resultCode != TeamChestClaimResultCode::SUCCESS || answer.chestId != chestId) return;
    std::vector<ProductItem> shown;
    for (const EventReward* cell : rewards) {
        // A hidden cell still holds its last product, so having a product is not enough to count.
        if (cell->IsShown() && cell->ProdItem()) shown.push_back(*cell->ProdItem());
    }
    MenuManager::NavigateTo(
        Menus::RewardClaim,
        rewards::RewardClaimMenu::Args(shown, chipsBeforeClaim, moneyBeforeClaim, rewards::COLLECT_UI_TYPES::NONE));
}

void TeamChestListItem::Load(const TeamChestProgressResultModel& response, int index,
                             const lobby::AdditionalParams& params) {
    // Six parameters, in the order in which UpdateList lists them. The last three are read as int,
    // and a slot of another type makes the cast throw.
    if (params.size() < 6 || index < 0 || index >= int(response.people.size())) return;
    SetPrizePopoverParent(std::any_cast<QQuickItem*>(params[0]));
    const auto& rankingRewards = std::any_cast<const std::vector<TeamEventReward>&>(params[1]);
    const QString& cupAsset = std::any_cast<const QString&>(params[2]);
    const int contributors = std::any_cast<int>(params[3]);
    const int needed = std::any_cast<int>(params[4]);
    // With no divider the parameter is -1, which no valid index equals.
    SetIsBelowDivider(std::any_cast<int>(params[5]) == index);
    ClosePrizePopovers();

    // The place shown and its prize follow the position in the list, while the reward icon and the
    // choice of pop-up below use cupRank.
    const int rank = index + 1;
    const TeamPerson& person = response.people[index];
    const auto reward = std::ranges::find(rankingRewards, rank, &TeamEventReward::rank);
    nameTxt->SetText(person.name);
    rankText->SetText(QString::number(rank));
    itemCollectedText->SetText(QString::number(person.collectedCupCount));
    photo->SetArgs(person.photoUrl, person.dbId, person.badge, "Badge");
    collectibleIcon->SetIcon(cupAsset, "Icon");
    SetIsMine(person.dbId == SignedIn::DbId());
    SetRewardUpdater(-1);
    // Clears the cells first, as ShowReward runs only for a place that wins something.
    FillRewards(Cells(), {}, {});
    // The first three rows have their own medal and all later ones share the fourth.
    if (rankMedals.size() >= 4) SetRankMedalImage(rankMedals[std::min(index, 3)]);
    const bool hasReward = reward != rankingRewards.end();
    if (hasReward) ShowReward(reward->rewards, {});
    // Ranks 1 to 3 give 0 to 2, and rank 4 and beyond give 3.
    SetRewardIconUpdater(std::clamp(person.cupRank - 1, 0, 3));
    const bool locked = contributors < needed;
    SetIsLocked(locked && hasReward);
    const TeamPerson* me = response.Me();
    if (locked) {
        // Pop-up 1 is the one for locked rewards, whose text tells how many have contributed and
        // how many must.
        selectedPrizePopoverIndex = 1;
        if (contributionDetailText) {
            contributionDetailText->SetCountKeyAndParams(contributionDetailText->Key(), contributors,
                                                         {needed, contributors});
        }
    } else {
        // True for the player's own row and for members placed level or better. With the player at
        // rank 5, rank 3 gets pop-up 0 and rank 8 gets pop-up 2. When Me() is null, the rows of
        // others get 2.
        const bool isAhead = person.dbId == SignedIn::DbId() || (me && me->cupRank >= person.cupRank);
        selectedPrizePopoverIndex = isAhead ? 0 : 2;
    }
}

void TeamChestTabItem::OnShow() {
    BaseTeamEventsTabItem::OnShow();
    listening.Add(SFSObserver::Instance().OnTeamChestClaim, this, &TeamChestTabItem::OnTeamChestClaim);
    listening.Add(SFSObserver::Instance().OnTeamChestProgress, this, &TeamChestTabItem::OnSetTeamEventItems);
    UpdateList();
}

void TeamChestTabItem::OnHide() {
    BaseTeamEventsTabItem::OnHide();
    listening.Clear();
    response.reset();
}

void TeamChestTabItem::OnSetTeamEventItems(const std::shared_ptr<TeamChestProgressResultModel>& answer) {
    response = answer;
    UpdateList();
}

void TeamChestTabItem::UpdateList() {
    if (!IsQualified(FeatureName::TeamChest)) return;
    // Checked before the request, so a player without a team sends none.
    if (!GameManager::Account()->Team().HasTeam()) return uiUpdater->SetState(EventTabState::NO_MEMBER);
    if (!response) {
        uiUpdater->SetState(EventTabState::LOADING);
        SetRequestInProgress(true);
        TeamChestProgressRequest().Send();
        return;
    }
    SetRequestInProgress(false);
    if (response->people.empty()) return uiUpdater->SetState(EventTabState::LIST_EMPTY);
    uiUpdater->SetState(EventTabState::READY);
    DrawLadder();
    if (!loader) loader.emplace(podium, list, false);
    loader->SetInfinityResponse(response);
    const auto shown = response;
    const int fixedRows = loader->ItemCount();
    // A member counts as a contributor from the first cup. Load compares this number with the
    // minimum to lock the rewards.
    const int contributors = int(
        std::ranges::count_if(response->people, [](const TeamPerson& person) { return person.collectedCupCount > 0; }));
    loader->LoadItems(
        this, {}, [shown, fixedRows] { return shown->Me() && shown->MyRank() > fixedRows; },
        {static_cast<QQuickItem*>(popoverParent), Config().teamChestRankingRewards, Config().cupAsset, contributors,
         Config().teamChestMinContributionCount, ContributionDividerIndex(response->people).value_or(-1)});
}

// Needs a response, which both callers make sure of. Chest items are kept and reused: a shorter
// ladder switches the surplus off, and a longer one adds what is lacking. The list holds
// QPointers, which turn null when an item is destroyed, hence the null tests.
void TeamChestTabItem::DrawLadder() {
    const auto& ladder = Config().teamChestProgressRewards;
    sliderEventItemIcon->SetIcon(Config().cupAsset, "Icon");
    currentEventItemIcon->SetIcon(Config().cupAsset, "Icon");
    // One unit for each chest, the scale that ChestSliderValue counts in.
    chestSlider->SetRange(0, float(ladder.size()));
    for (int index = int(ladder.size()); index < chestItems.size(); ++index) {
        if (chestItems[index]) chestItems[index]->SetActive(false);
    }
    for (int index = 0; index < int(ladder.size()); ++index) {
        if (index >= chestItems.size())
            chestItems.append(Instantiate<TeamChestItem>(chestItemTemplate, chestListParent));
        if (!chestItems[index]) continue;
        chestItems[index]->SetActive(true);
        chestItems[index]->SetChestItem(ladder[index], response->teamCupCount, response->CanClaimChests());
    }
    chestSlider->SetValueWithoutNotify(float(ChestSliderValue(ladder, response->teamCupCount)));
    // The empty case comes first because back() on an empty ladder is undefined.
    currentEventItemsTxt->SetText(
        ladder.empty() ? Localization::GetText("UNKNOWN")
                       : QString("%1/%2").arg(response->teamCupCount).arg(ladder.back().teamEventItemToCollect));
}

void TeamChestTabItem::OnTeamChestClaim(const TeamChestClaimResponse& answer) {
    using enum TeamChestClaimResultCode;
    if (answer.resultCode == SUCCESS) {
        // Recorded before the redraw, which reads this list to show the chest as claimed. It is
        // recorded even when no response is held, so a later draw finds it.
        Config().userTeamEventChestClaimedIds.push_back(answer.chestId);
        if (response) DrawLadder();
        return;
    }
    // Any code other than the two named here is reported as too few cups.
    const QString key = answer.resultCode == FAIL                ? "TEAM_CHEST.CHEST_CLAIM_RESULT.FAIL"
                        : answer.resultCode == ALREADY_COLLECTED ? "TEAM_CHEST.CHEST_CLAIM_RESULT.ALREADY_COLLECTED"
                                                                 : "TEAM_CHEST.CHEST_CLAIM_RESULT.INSUFFICIENT_CUPS";
    InGameNotification::AddWithLocalization(key);
}

}  // namespace tessel::teams
