/*
 * Runs the card page of the mini profile: it obtains a profile, passes it to the info and buddy
 * helpers, and turns clicks into requests or menu changes. Showing the page subscribes to the hub,
 * then takes the profile the screen holds or asks for one. Both routes meet in OnSetUserProfile,
 * and the click handlers read the profile back from profileInfoHelper.
 */
#include "social/mini_profile/InfoTab.h"

#include "net/SFSObserver.h"
#include "protocol/profiles/ProfileMessages.h"
#include "protocol/teams/TeamActionResultNotifier.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamResults.h"
#include "social/mini_profile/MiniProfile.h"
#include "social/statistics/StatisticsArgs.h"
#include "store/store_menu/StoreMenu.h"
#include "teams/team_menu/TeamMenu.h"
#include "teams/team_view/TeamViewMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

using store::StoreMenu;

void InfoTab::OnCreated() {
    iapButton->OnClick.AddListener(this, &InfoTab::OnIapBtnClicked);
    chipButton->OnClick.AddListener(this, &InfoTab::OnChipBtnClicked);
    moneyButton->OnClick.AddListener(this, &InfoTab::OnTesselMoneyBtnClicked);
    statsButton->OnClick.AddListener(this, &InfoTab::OnStatsBtnClicked);
    copyButton->OnClick.AddListener(this, &InfoTab::OnCopyTesselId);
    teamButton->OnClick.AddListener(this, &InfoTab::OnTeamButtonClicked);
    joinTeamButton->OnClick.AddListener(this, &InfoTab::OnJoinTeamButtonClicked);
    inviteTeamButton->OnClick.AddListener(this, &InfoTab::OnInviteTeamButtonClicked);
    cupButton->OnClick.AddListener(this, &InfoTab::OnCupButtonClicked);
    retryButton->OnClick.AddListener(this, &InfoTab::AskForTheProfile);
}

void InfoTab::OnShow() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBuddyAdd, this, &InfoTab::UpdateTitle);
    listening.Add(hub.OnBuddyRemove, this, &InfoTab::UpdateTitle);
    listening.Add(hub.OnSetUserProfile, this, &InfoTab::OnSetUserProfile);
    listening.Add(hub.OnInviteToTeam, this, &InfoTab::OnInviteToTeam);
    // A profile the screen already holds fills the card at once, with no request and no loading
    // state.
    if (miniProfile->CurrentProfile()) return OnSetUserProfile(miniProfile->CurrentProfile());
    AskForTheProfile();
}

void InfoTab::AskForTheProfile() {
    uiUpdater->SetState(BASE_UI_STATES::LOADING);
    GetUserProfileRequest(DbId()).Send();
}

void InfoTab::OnSetUserProfile(const std::shared_ptr<SetUserProfileViewModel>& profile) {
    if (!miniProfile->IsAnswerForShownPlayer(*profile)) return;
    uiUpdater->SetState(BASE_UI_STATES::READY);
    SetIsOwnProfile(profile->isItMe);
    profileInfoHelper->SetProfile(profile);
    profileBuddyOperations->OnActivate(profile, STORE_PATHS::ADD_BUDDY_IN_PROFILE);
    // Has to follow SetProfile, because it reads the profile back from profileInfoHelper and would
    // otherwise judge the previous one.
    UpdateTitle();
}

void InfoTab::UpdateTitle() {
    const auto& profile = profileInfoHelper->Profile();
    // Buddy events can arrive while the first profile is still loading; the title then waits for
    // OnSetUserProfile.
    if (profile) titleUpdater->SetState(profile->isItMe || profile->IsBuddy() ? 1 : 0);
}

void InfoTab::OnIapBtnClicked() {
    StoreMenu::OpenStore(STORE_PATHS::MINI_PROFILE, StoreMenu::TABS::CHIP);
}

void InfoTab::OnChipBtnClicked() {
    // The same tab as OnIapBtnClicked opens; only the path handed to the store differs.
    StoreMenu::OpenStore(STORE_PATHS::MINI_PROFILE_CHIP_BTN, StoreMenu::TABS::CHIP);
}

void InfoTab::OnTesselMoneyBtnClicked() {
    StoreMenu::OpenStore(STORE_PATHS::MINI_PROFILE_TESSEL_MONEY_BTN, StoreMenu::TABS::TESSEL_MONEY);
}

void InfoTab::OnStatsBtnClicked() {
    StatisticsArgs args(Profile().dbId);
    args.Profile = profileInfoHelper->Profile();
    MenuManager::NavigateTo(Menus::Statistics, args);
    miniProfile->ReturnPreviousMenu();
}

void InfoTab::OnCopyTesselId() {
    MiniProfile::CopyTesselId(Profile().dbId, "MINI_PROFILE.TQID_COPIED");
}

void InfoTab::OnTeamButtonClicked() {
    miniProfile->ReturnPreviousMenu();
    // Still readable after leaving the screen: MiniProfile drops its pointer when it hides, but
    // profileInfoHelper shares ownership of the profile.
    teams::TeamViewMenu::OpenMenu(Profile().teamId);
}

void InfoTab::OnJoinTeamButtonClicked() {
    teams::TeamMenu::OpenTeamMenu();
}

void InfoTab::OnInviteTeamButtonClicked() {
    // For one's own profile TeamState yields ShowTeam or JoinTeam, not InviteTeam, so getting here
    // means the card and its profile disagree.
    if (Profile().isItMe) throw Error("User cannot invite himself to a team.");
    // The button turns to invited once Send succeeds, without waiting for the server's answer.
    if (InviteToTeamRequest(Profile().dbId).Send()) profileInfoHelper->SetTeamButtonInvitationState(true);
}

void InfoTab::OnInviteToTeam(const InviteToTeamViewModel& answer) {
    const bool isInvited = TeamActionResultNotifier::NotifyUniqueExceptSuccess(answer.result);
    // Takes back the early change made on click. A success needs nothing more, since the button
    // already shows it.
    if (!isInvited) profileInfoHelper->SetTeamButtonInvitationState(false);
}

}  // namespace tessel::social
