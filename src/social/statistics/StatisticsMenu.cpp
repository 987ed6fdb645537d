/*
 * Loads a pair of profiles and spreads them over the comparison rows and the two profile headers.
 * OnAfterShow either shows the player's own profile at once or sends a request, whose answer comes
 * back through OnProfileComparison. Both ways end in SetProfile, which keeps the pair for later
 * redraws. Picking a buddy or retrying goes through GetComparison again.
 */
#include "social/statistics/StatisticsMenu.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/profiles/ProfileMessages.h"
#include "store/store_menu/StoreMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

void OpenStore(STORE_PATHS path, store::StoreMenu::TABS tab) {
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(path, tab));
}

}  // namespace

void StatisticsMenu::OnCreated() {
    otherUserHeaderBtn->OnClick.AddListener(this, &StatisticsMenu::OnTapToChooseBtnClicked);
    storeChipBtn->OnClick.AddListener(this, &StatisticsMenu::OnStoreChipBtnClicked);
    storeTesselMoneyBtn->OnClick.AddListener(this, &StatisticsMenu::OnStoreTesselMoneyBtnClicked);
    profileStoreBtn->OnClick.AddListener(this, &StatisticsMenu::OnProfileStoreBtnClicked);
    retryButton->OnClick.AddListener(this, &StatisticsMenu::AskAgain);
}

void StatisticsMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    const Args& args = RequireParam<Args>(param);
    SFSObserver& hub = SFSObserver::Instance();
    // Subscribed before GetComparison sends its request, so that the answer cannot come unheard.
    listening.Add(hub.OnProfileComparison, this, &StatisticsMenu::OnProfileComparison);
    listening.Add(hub.OnUserVariablesUpdate, this, &StatisticsMenu::OnUserVariablesUpdate);
    shownMy = shownOther = nullptr;
    // The player's own profile needs no request. Another player's is asked for by DbId even when
    // args.Profile is set.
    if (args.Profile && args.Profile->isItMe) {
        SetProfile(args.Profile, nullptr);
    } else {
        GetComparison(args.DbId);
    }
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void StatisticsMenu::OnAfterHide(Callback onComplete) {
    BaseOfMenu::OnAfterHide(std::move(onComplete));
    listening.Clear();
    mainUIUpdater->SetForceState(UI_STATES::NONE);
}

void StatisticsMenu::GetComparison(int dbId) {
    // Kept so that the retry button can ask for the same player again.
    comparedDbId = dbId;
    mainUIUpdater->SetForceState(UI_STATES::LOADING);
    GetProfileComparisonRequest(dbId).Send();
}

void StatisticsMenu::OnProfileComparison(const GetProfileComparisonResponse& answer) {
    SetProfile(std::make_shared<SetUserProfileViewModel>(answer.my),
               std::make_shared<SetUserProfileViewModel>(answer.other));
}

void StatisticsMenu::SetProfile(const Profile& my, Profile other) {
    mainUIUpdater->SetForceState(UI_STATES::READY);
    const bool mayPick = GameManager::Account()->CanAddBuddy();
    Scene::SetActive(otherUserDropDownImg, mayPick);
    otherUserHeaderBtn->SetInteractable(mayPick);
    // With no second profile the player stands beside themselves, so the rows below can rely on
    // both pointers.
    if (!other) other = my;
    // When OnUserVariablesUpdate calls, my is a reference to shownMy itself, so shownMy must not
    // be reset before this point.
    shownMy = my;
    shownOther = other;
    for (StatisticItem* item : statisticItems) {
        if (item) item->UpdateField(*my, *other);
    }
    myProfile->SetProfile(my);
    PROFILE_STATE state = PROFILE_STATE::PROFILE;
    // The pair is the player twice: the second side then invites to pick a buddy, or shows
    // LINK_ACCOUNT with the name hidden if CanAddBuddy is false. otherProfile is not filled in
    // either case.
    if (other->isItMe) {
        state = mayPick ? PROFILE_STATE::TAP_TO_CHOOSE : PROFILE_STATE::LINK_ACCOUNT;
        Scene::SetActive(otherUserName, mayPick);
    } else {
        Scene::SetActive(otherUserName, true);
        profileBuddyOperations->OnActivate(other, STORE_PATHS::ADD_BUDDY_IN_STATISTICS);
        otherProfile->SetProfile(other);
    }
    otherProfileUIUpdater->SetForceState(state);
    lastProfileState = state;
}

// Works as a toggle: the first tap opens the buddy selection, a second one restores the state that
// SetProfile chose last.
void StatisticsMenu::OnTapToChooseBtnClicked() {
    if (ProfileState() != PROFILE_STATE::BUDDY_SELECTION) {
        buddySelection->SetOnSelected(
            Guarded(this, [this](const std::shared_ptr<TesselBuddy>& buddy) { GetComparison(buddy->DbId()); }));
        otherProfileUIUpdater->SetForceState(PROFILE_STATE::BUDDY_SELECTION);
        return;
    }
    otherProfileUIUpdater->SetForceState(lastProfileState);
    if (lastProfileState == PROFILE_STATE::PROFILE && shownOther) otherProfile->SetProfile(shownOther);
}

void StatisticsMenu::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    // Nothing is shown while the comparison is on its way.
    if (update.IsMyChangeOf("account_linking") && shownMy && State() == UI_STATES::READY) {
        // SetProfile asks CanAddBuddy anew, so the same pair is enough to switch picking on or
        // off. It also closes an open buddy selection, since it forces the profile state.
        SetProfile(shownMy, shownOther);
    }
}

void StatisticsMenu::OnStoreChipBtnClicked() {
    OpenStore(STORE_PATHS::STATISTICS_CHIP_BTN, store::StoreMenu::TABS::CHIP);
}

void StatisticsMenu::OnStoreTesselMoneyBtnClicked() {
    OpenStore(STORE_PATHS::STATISTICS_TESSEL_MONEY_BTN, store::StoreMenu::TABS::TESSEL_MONEY);
}

void StatisticsMenu::OnProfileStoreBtnClicked() {
    OpenStore(STORE_PATHS::STATISTICS_PROFILE_STORE_BTN, store::StoreMenu::TABS::CHIP);
}

}  // namespace tessel::social
