/*
 * Runs the football betting screen: it loads the matches, lists them by tab, places bets and shows
 * settled rewards. A tab change goes through UpdateConfig, which may request a new config, and
 * OnConfig passes the answer to the bet controller and refreshes. SetCurrentTab then builds
 * footballBets and footballBetsRewards, and Reload maps each row index onto those two lists. A bet
 * waits in currentBet from the click until its answer, when it is applied to the config already
 * held. Listeners live only while the screen is shown.
 */
#include "rewards/football/FootballBetsMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/utils/PlayerPrefsUtils.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/rewards/RewardClaims.h"
#include "protocol/rewards/RewardDetails.h"
#include "store/store_menu/StoreMenu.h"
#include "ui/dialogs/AreYouSureBox.h"
#include "ui/navigation/MenuManager.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {

namespace {

qint64 AccountChips() {
    // With no account the balance is zero, so a positive stake leads to the store and not to a
    // bet.
    return GameManager::Account() ? GameManager::Account()->Chip() : 0;
}

// The account's claimable list is shared with other features; these two types are the ones this
// screen shows.
bool IsFootballReward(const BaseOfRewardResponse& reward) {
    return reward.RewardType() == REWARD_CLAIM_TYPES::FOOTBALL_BETS_REFUND ||
           reward.RewardType() == REWARD_CLAIM_TYPES::FOOTBALL_BETS_REWARD;
}

}  // namespace

void FootballBetsMenu::OnCreated() {
    leaderboardBtn->OnClick.AddListener(this, &FootballBetsMenu::OnLeaderboardClicked);
}

void FootballBetsMenu::OnLeaderboardClicked() {
    MenuManager::NavigateTo(Menus::MiniGamesLeaderboard, LEADERBOARD_TYPES::FOOTBALL_BETS_YESTERDAY);
}

FootballBetsConfigViewModel* FootballBetsMenu::Config() const {
    // The cast is unchecked, so currentConfig must hold only the football config. The result is
    // null before a config arrives, and callers that can run that early must test it.
    return static_cast<FootballBetsConfigViewModel*>(currentConfig.get());
}

void FootballBetsMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    leftPanelScroll->SetVerticalPosition(0.5f);
    BaseOfMiniGameMenu::OnAfterShow(std::move(onComplete), param);
    // Added before the last tab is reopened, so that a change event raised by the reopening
    // reaches OnTabChange.
    listening.Add(uiTabManager->OnTabChangeEvent, this, &FootballBetsMenu::OnTabChange);
    uiTabManager->OpenLastSelectedIndex();
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnFootballBetsConfig, this, &FootballBetsMenu::OnFootballBetsConfig);
    listening.Add(hub.OnRunFootballBet, this, &FootballBetsMenu::OnRunFootballBet);
    listening.Add(hub.OnAddNewReward, this, &FootballBetsMenu::OnAddReward);
    // A new reward is told before the account lists it, so the list is read again once the account has it.
    listening.Add(hub.OnUserVariablesUpdate, this, &FootballBetsMenu::OnRewardsUpdate);
    GetRewards();
    AudioManager::SetMusic(SOUNDS::FOOTBALL_BETS);
}

void FootballBetsMenu::OnAfterHide(Callback onComplete) {
    BaseOfMiniGameMenu::OnAfterHide(std::move(onComplete));
    // Every show adds these listeners again; leaving them here would make each later visit handle
    // the same event more than once.
    listening.Clear();
    // An answer that never came, or comes after the screen is gone, must not block the next visit.
    isConfigRequestInProgress = false;
    AudioManager::SetDefaultMusic();
}

std::unique_ptr<AbstractSFSZoneRequest> FootballBetsMenu::ConfigRequest() const {
    return std::make_unique<FootballBetsConfigRequest>();
}

std::unique_ptr<BaseOfMiniGamePlayRequest> FootballBetsMenu::PlayRequest() const {
    // currentBet must hold a value by now; OnClickBet fills it before it calls SendPlayRequest.
    return std::make_unique<FootballBetsPlayRequest>(*currentBet);
}

// Decides whether the held config can still be used. While a request is open, further calls are
// dropped, so quick tab changes do not send several. A change of account, say from id 7 to 9,
// discards the config because it holds the first player's bets. For the same player, a config
// whose timer has run out is requested anew while the old list stays up; the remaining cases are
// left to the base class.
void FootballBetsMenu::UpdateConfig() {
    if (isConfigRequestInProgress) return;
    const int dbId = GameManager::Account() ? GameManager::Account()->DbId() : 0;
    if (dbId != lastUserDbID) {
        currentConfig.reset();
        return BaseOfMiniGameMenu::UpdateConfig();
    }
    if (currentConfig && !updateConfigTimer.IsBiggerThenZero()) return SendConfigRequest();
    BaseOfMiniGameMenu::UpdateConfig();
}

void FootballBetsMenu::SendConfigRequest() {
    // With matches on screen the list stays while the new ones load.
    if (currentConfig) {
        ConfigRequest()->Send();
    } else {
        BaseOfMiniGameMenu::SendConfigRequest();
    }
    isConfigRequestInProgress = true;
    // Remembers whose config was asked for; UpdateConfig compares it with the current account.
    lastUserDbID = GameManager::Account() ? GameManager::Account()->DbId() : 0;
}

void FootballBetsMenu::OnFootballBetsConfig(const std::shared_ptr<FootballBetsConfigViewModel>& config) {
    OnConfig(config);
}

void FootballBetsMenu::OnConfig(const std::shared_ptr<BaseOfMiniGameConfigViewModel>& config) {
    // Cleared before anything else, so even an inactive config lets the next request through.
    isConfigRequestInProgress = false;
    // Has to come first, because the lines below read the new values through Config().
    BaseOfMiniGameMenu::OnConfig(config);
    // Restarted only once it has run out, so an answer that arrives early does not extend a
    // running countdown.
    if (!updateConfigTimer.IsBiggerThenZero()) updateConfigTimer.SetRemainingTime(Config()->footballBetConfigUpdate);
    if (!config->isActive) return;
    // The second value is a share of the balance at this moment: 0.1 with 50,000 chips gives
    // 5,000.
    betController->SetBetAmounts(Config()->betAmounts, Config()->betPercentage * double(AccountChips()));
    yesterdayGivenRewardText->SetText(ProductStringUtils::ChipToString(Config()->yesterdayTotalReward));
    Refresh();
}

// Rebuilds footballBets for a tab and returns the number of rows to show. The config must be
// present. The list shares the config's match objects and leaves the config's own order alone. The
// sorts are stable, so matches that tie keep the order they have in the config.
int FootballBetsMenu::SortFootballBets(FOOTBALL_BETS_TAB tab) {
    const FootballBetsConfigViewModel& config = *Config();
    footballBets.clear();
    const auto take = [&](auto keep) {
        for (const auto& match : config.footballBets)
            if (keep(*match)) footballBets.push_back(match);
    };
    const auto limit = [&](int count) {
        // Only ever shortens the list: a limit of 10 cuts 12 matches to 10 and leaves 4 as they
        // are. A negative limit counts as 0, since converting it to size_t would give a huge
        // number and cut nothing.
        footballBets.resize(std::min(footballBets.size(), size_t(std::max(0, count))));
    };
    switch (tab) {
        case FOOTBALL_BETS_TAB::TOP_MATCHES:
            take([](const FootballBetDataModel& match) { return match.TotalBetCount() > 0; });
            std::ranges::stable_sort(footballBets, std::greater(),
                                     [](const auto& match) { return match->TotalBetCount(); });
            limit(config.topMatchesMatchCount);
            break;
        case FOOTBALL_BETS_TAB::TOP_BETS:
            take([](const FootballBetDataModel& match) { return match.TotalBetAmount() > 0; });
            std::ranges::stable_sort(footballBets, std::greater(),
                                     [](const auto& match) { return match->TotalBetAmount(); });
            limit(config.topBetsMatchCount);
            break;
        case FOOTBALL_BETS_TAB::TODAY_MATCHES:
            take([](const FootballBetDataModel&) { return true; });
            std::ranges::stable_sort(footballBets, {}, [](const auto& match) { return match->matchStartDateMS; });
            break;
        case FOOTBALL_BETS_TAB::MY_BETS:
            take([this](const FootballBetDataModel& match) {
                return UserBetsOn(match.id) && match.MatchState() != MATCH_STATE::CANCELED;
            });
            // Pairs compare the state's number first and the start time second, so matches are
            // grouped by state and run from earliest to latest within each group.
            std::ranges::stable_sort(footballBets, {}, [](const auto& match) {
                return std::pair(int(match->MatchState()), match->matchStartDateMS);
            });
            // Reward rows come before the matches and count too: 2 rewards and 3 matches make 5
            // rows.
            return int(footballBetsRewards.size() + footballBets.size());
    }
    return int(footballBets.size());
}

void FootballBetsMenu::SetCurrentTab(FOOTBALL_BETS_TAB tab) {
    if (!Config()) return;
    // The account's list is sorted first and then copied, so the rewards take over its order. This
    // must precede SortFootballBets, whose row count for this tab includes them.
    if (tab == FOOTBALL_BETS_TAB::MY_BETS && GameManager::Account()) {
        GameManager::Account()->SortClaimableRewards();
        GetRewards();
    }
    const int rows = SortFootballBets(tab);
    // Set before Setup, because Reload reads currentTab to decide what a row index means.
    currentTab = tab;
    footballMatchesState->SetState(rows > 0 ? READY : NO_MATCH);
    const bool withHeader = tab == FOOTBALL_BETS_TAB::TOP_MATCHES || tab == FOOTBALL_BETS_TAB::TOP_BETS;
    // Only the two top tabs show the info header in their rows, so only they need the extra
    // height.
    infinityScrollView->SetRowSize(baseHeight + (withHeader ? infoHeaderHeight : 0));
    infinityScrollView->Setup<FootballBetItem>(
        rows, [this](int index, FootballBetItem& row) { Reload(index, row); }, isTabChanged);
    // Only the first Setup after a tab change is told about it; later refreshes of the same tab
    // pass false.
    isTabChanged = false;
}

// Returns null when the player has no bet on the match. The pointer leads into the config's own
// list, so it must not be kept past a change of that list or config.
const UserFootballBetDataModel* FootballBetsMenu::UserBetsOn(int matchId) const {
    const auto& bets = Config()->userFootballBets;
    const auto found = std::ranges::find(bets, matchId, &UserFootballBetDataModel::footballBetId);
    return found == bets.end() ? nullptr : &*found;
}

void FootballBetsMenu::Reload(int index, FootballBetItem& item) {
    int matchIndex = index;
    if (currentTab == FOOTBALL_BETS_TAB::MY_BETS) {
        if (index < int(footballBetsRewards.size())) return item.SetData(footballBetsRewards[index]);
        // Skips the reward rows: with 2 rewards, row 3 is match 1.
        matchIndex -= int(footballBetsRewards.size());
    }
    // A row asked for outside the current list is left as it is.
    if (matchIndex < 0 || matchIndex >= int(footballBets.size())) return;
    const auto& match = footballBets[matchIndex];
    item.SetData(
        match, UserBetsOn(match->id), currentTab,
        [this](const std::shared_ptr<FootballBetDataModel>& chosen, FOOTBALL_BET_TYPE side) {
            OnClickBet(chosen, side);
        },
        Guarded(this, [this] { Refresh(); }));
}

void FootballBetsMenu::OnTabChange(int index) {
    // A tab index with no matching enum value is ignored, leaving the current tab as it was.
    const auto tab = EnumFromInt<FOOTBALL_BETS_TAB>(index);
    if (!tab) return;
    currentTab = *tab;
    isTabChanged = true;
    UpdateConfig();
}

// Takes a tap on an outcome to a sent bet. The stake is the controller's selected step; too few
// chips lead to the store, and otherwise the bet goes out at once or after a confirmation,
// depending on the saved preference.
void FootballBetsMenu::OnClickBet(const std::shared_ptr<FootballBetDataModel>& match, FOOTBALL_BET_TYPE side) {
    if (!Config() || !match) return;
    const int stakeIndex = betController->CurrentIndex();
    const auto& steps = betController->BetAmounts();
    // Covers an empty step list as well as an index outside it.
    if (stakeIndex < 0 || stakeIndex >= int(steps.size())) return;
    const qint64 stake = steps[stakeIndex];
    // The bet carries the index of the stake, not the amount: with steps of 1,000, 5,000 and
    // 10,000, index 1 stands for 5,000. It is stored before the dialog opens, because the
    // confirmation only triggers SendPlayRequest, which builds its request from currentBet.
    currentBet.emplace(Config()->configIndex, match->id, stakeIndex, side);
    if (AccountChips() < stake) {
        MenuManager::NavigateTo(Menus::Store,
                                store::StoreMenu::Args(STORE_PATHS::FOOTBALL_BETS_INSUFFIENCT_CHIP,
                                                       Localization::GetText("FOOTBALL_BETS.INSUFFICIENT_CHIP")));
        return;
    }
    if (PlayerPrefsUtils::GetBool(dontAskAgainKey, false)) return SendPlayRequest();
    AreYouSureBox::Args ask{
        .Title = Localization::GetText("FOOTBALL_BETS.BET_INFO_TITLE"),
        .Message = Localization::GetText(
            "FOOTBALL_BETS.BET_INFO_MESSAGE",
            {ProductStringUtils::ChipToString(stake), Localization::GetText("FOOTBALL_BETS." + EnumName(side))}),
        .CheckBoxMsg = Localization::GetText("FOOTBALL_BETS.BET_INFO_DONT_ASK_MSG"),
        .OnCloseAction = Guarded(this,
                                 [this](bool clickedYes, bool isChecked) {
                                     if (!clickedYes) return;
                                     // Saved only after a yes; ticking the box and then declining
                                     // does not turn the question off.
                                     if (isChecked) PlayerPrefsUtils::SetBool(dontAskAgainKey, true);
                                     SendPlayRequest();
                                 }),
        .ShowCheckBox = true,
    };
    MenuManager::NavigateTo(Menus::AreYouSureBox, ask);
}

void FootballBetsMenu::OnRunFootballBet(const std::shared_ptr<FootballBetsResponseViewModel>& answer) {
    OnResponse(answer);
}

void FootballBetsMenu::OnResponse(const std::shared_ptr<BaseOfMiniGameResponseViewModel>& response) {
    BaseOfMiniGameMenu::OnResponse(response);
    // A successful bet is applied to the config at hand, so the list can show it without loading a
    // new one. The match is found by id, as the config may have been replaced since the click.
    if (response->resultCode == MINIGAME_RESULTCODE::SUCCESSFUL && currentBet && Config()) {
        auto& matches = Config()->footballBets;
        const auto match = std::ranges::find(matches, currentBet->matchID, [](const auto& entry) { return entry->id; });
        const auto& steps = Config()->betAmounts;
        // The match may have been settled and dropped meanwhile.
        if (match != matches.end() && currentBet->betAmountIndex < int(steps.size()))
            Config()->PlayBet(**match, currentBet->betType, steps[currentBet->betAmountIndex]);
        Refresh();
    }
    // Runs for every result code, so the buttons also come back after a refused bet.
    SetButtonStatus(true, true);
}

// Rebuilt from scratch each time, so repeated calls add no duplicates, and without an account the
// list ends up empty.
void FootballBetsMenu::GetRewards() {
    footballBetsRewards.clear();
    if (!GameManager::Account()) return;
    for (const RewardPtr& reward : GameManager::Account()->ClaimableRewards())
        if (IsFootballReward(*reward)) footballBetsRewards.push_back(reward);
}

void FootballBetsMenu::OnAddReward() {
    GetRewards();
    if (!Config()) return;
    // A match that now has a reward leaves the config; otherwise MY_BETS could list it twice, once
    // as a reward and once as a match. Rewards without football details match nothing and remove
    // nothing.
    std::erase_if(Config()->footballBets, [this](const auto& match) {
        return std::ranges::any_of(footballBetsRewards, [&match](const RewardPtr& reward) {
            const auto* details = reward->DetailsAs<FootballBetsRewardDetails>();
            return details && details->MatchID() == match->id;
        });
    });
    Refresh();
}

void FootballBetsMenu::OnRewardsUpdate(const UserVariableUpdateViewModel& update) {
    // Changes to other variables, or to other users, do not touch the list.
    if (update.IsMyChangeOf("rewards")) OnAddReward();
}

void FootballBetsMenu::SetButtonStatus(bool gameButtonsOn, bool headerButtons) {
    BaseOfMiniGameMenu::SetButtonStatus(gameButtonsOn, headerButtons);
    // The match list follows only the game flag; the header flag matters to the base class alone.
    footballMatchesCanvasGroup->SetInteractable(gameButtonsOn);
}

}  // namespace tessel::rewards
