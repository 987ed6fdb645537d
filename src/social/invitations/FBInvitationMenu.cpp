/*
 * Loads friends page by page, filters them into a grid of cells and sends the chosen ones an app
 * request. Load picks the state and starts the query; each page joins facebookFriends,
 * OnLoadCompleteSuccessful passes those not yet invited to invitableFriends, and
 * OnSearchTextChanged narrows these to showingFriendList, from which GetItem makes cells. The
 * selection lives in the toggles, and the count and the invite button are worked out from them
 * after a change. OnAfterShow adds the listeners for server answers and OnAfterHide drops them.
 */
#include "social/invitations/FBInvitationMenu.h"

#include "social/invitations/FBInvitationButton.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/logging/Logger.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/StringUtils.h"
#include "net/SFSObserver.h"
#include "net/facebook/FacebookAuthenticator.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/invitations/InvitationMessages.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

constexpr char friendsPermission[] = "user_friends";
constexpr char friendsQuery[] = "me/invitable_friends";

/// The account's record of invitations, made when first needed.
FacebookInvitationDataViewModel& InvitationData() {
    // The returned reference points into the account's own record, so changes made through it stay
    // there.
    const auto account = Require(GameManager::Account(), "The account");
    if (!account->FBInvitation()) account->SetFBInvitation(std::make_shared<FacebookInvitationDataViewModel>());
    return *account->FBInvitation();
}

}  // namespace

// Shared by the single button and the menu, so both send the same text. It needs an account, whose
// name fills the message.
QString FBInvitationButton::InviteMessage() {
    return Localization::GetText("FB_INVITE_MESSAGE", {GameManager::Account()->Name()});
}

int FBInvitationMenu::InvitationCountForReward() {
    const auto settings = GameManager::OnlineGameSettings();
    const int needed = settings ? settings->InvitationSettings().FriendCountForReward() : 50;
    // With 50 needed and 12 not yet claimed, 38 remain; with 60 unclaimed the result is 0, not
    // -10.
    return std::max(0, needed - InvitationData().notClaimedInvitationCount);
}

void FBInvitationMenu::OnCreated() {
    performedItemList->SetHandler(this);
    inviteBtn->OnClick.AddListener(this, &FBInvitationMenu::OnInviteBtnClicked);
    clearBtn->OnClick.AddListener(this, &FBInvitationMenu::OnClearTextBtnClicked);
    permissionBtn->OnClick.AddListener(this, &FBInvitationMenu::GetFBPermissionBtnClicked);
    loginBtn->OnClick.AddListener(this, &FBInvitationMenu::OnLoginBtnClicked);
    searchInputField->OnValueChanged.AddListener(this, &FBInvitationMenu::OnSearchTextChanged);
}

void FBInvitationMenu::OnStarted() {
    Measure();
}

void FBInvitationMenu::Measure() {
    // A view 800 wide with cells of 150 gives 5 per row, as the fraction is cut off. The lower
    // bound of 1 on cellWidth prevents a division by zero.
    scrollWidth = float(scrollViewPortRect->width());
    // Until the grid has a width, one cell counts as a row.
    oneRowItemCount = std::max(1, int(scrollWidth / std::max(cellWidth, 1.f)));
}

void FBInvitationMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnSetInvitation, this, &FBInvitationMenu::InvitationCompleteWithSuccess);
    listening.Add(hub.OnSetInvitedFriendReward, this, &FBInvitationMenu::InvitationCompleteWithSuccess);
    // Friends kept from an earlier showing belong to one Facebook user; after a change of user
    // they must go before Load would reuse them.
    if (facebookFriends && facebookFriends->userId != FacebookAuthenticator::UserId()) {
        facebookFriends.reset();
        invitableFriends.clear();
    }
    // Without notice, because the list is about to be rebuilt by Load and a search here would run
    // on old data.
    searchInputField->SetTextWithoutNotify({});
    Scene::SetActive(clearBtn, false);
    // No cells exist yet, and an empty set counts as all selected, so the menu opens with select
    // all on and new cells take that over.
    OnSelectedFriendChange(false);

    remainingInvitationCountText->SetCountKeyAndParams(remainingInvitationCountText->Key(), InvitationCountForReward(),
                                                       {InvitationCountForReward()});
    const auto settings = GameManager::OnlineGameSettings();
    rewardText->SetText("$" + StringUtils::ToPlainNumber(settings ? settings->InvitationSettings().FriendReward() : 0));
    Measure();
    performedItemList->SetActive(true);
    showingFriendList.clear();
    // Added at each showing, unlike the listeners of OnCreated, because OnAfterHide clears this
    // whole set.
    listening.Add(selectAllToggle->OnValueChanged, this, &FBInvitationMenu::OnSelectAllToggleValueChange);
    Load();
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    // A reward already on record when the menu opens gets the same notice as one that arrives
    // while it is open.
    if (InvitationData().fbInvitationReward) InvitationCompleteWithSuccess();
}

// Keeps facebookFriends on purpose of the next Load, which rebuilds the other lists from it
// without asking for the first page again.
void FBInvitationMenu::OnAfterHide(Callback onComplete) {
    listening.Clear();
    friendInvitationItems.clear();
    invitableFriends.clear();
    showingFriendList.clear();
    invitationInProgressList.clear();
    performedItemList->Clear();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

void FBInvitationMenu::Load() {
    if (!FacebookAuthenticator::IsLoggedIn()) return uiUpdater->SetState(UI_STATES::NEED_FB_LOGIN);
    // Pages from an earlier showing are shown at once, while loading goes on from where it
    // stopped.
    if (facebookFriends) {
        if (facebookFriends->IsNextPageAvaiable()) RunInviteFriendQuery(facebookFriends->next);
        return OnLoadCompleteSuccessful();
    }
    uiUpdater->SetState(UI_STATES::LOADING);
    // The permission is checked before the query, so that a missing one leads to its own state and
    // not to a connection error.
    FacebookAuthenticator::FetchUserPermissions(Guarded(this, [this](const FBPermissionsResponseView& answer) {
        if (!answer.IsSuccess()) return uiUpdater->SetState(UI_STATES::CONNECTION_ERROR);
        if (!answer.IsGranted(friendsPermission)) return uiUpdater->SetState(UI_STATES::NEED_FB_PERMISSION);
        RunInviteFriendQuery();
    }));
}

void FBInvitationMenu::RunInviteFriendQuery(const QString& next) {
    // Lets one query run at a time: exchange sets the flag and returns its old value, so a second
    // call leaves while the first is pending.
    if (std::exchange(isQueryContinue, true)) return;
    IFacebookSdk::FormData form{{"limit", QString::number(loadFriendFromFacebookLimit)},
                                {"fields", "picture.width(75).height(75),first_name,name"}};
    if (!next.isEmpty()) form.insert("after", next);
    // Taken at the start of the query and stored with the page, for the comparison in OnAfterShow.
    const QString userId = FacebookAuthenticator::UserId();
    FacebookAuthenticator::API(
        friendsQuery, IFacebookSdk::HttpMethod::GET,
        Guarded(this,
                [this, userId](const FBBridgeAPIResponse& answer) {
                    // Must be reset before anything else, or the call for the next page below
                    // would be turned away by the flag.
                    isQueryContinue = false;
                    std::optional<FacebookFriendsViewModel> page;
                    if (answer.IsSuccess()) {
                        try {
                            // An unreadable answer throws and leaves page empty, so it is handled
                            // like a failed request.
                            page.emplace(answer.RawResult(), userId);
                        } catch (const std::exception&) {
                        }
                    }
                    if (!page) {
                        // A later page that fails leaves the friends already loaded on screen;
                        // only a failed first page shows the error.
                        if (facebookFriends) return;
                        Logger::LogError("The invitable friends could not be read: " + answer.Error());
                        return uiUpdater->SetState(UI_STATES::CONNECTION_ERROR);
                    }
                    facebookFriends ? facebookFriends->PushFriendList(*page) : void(facebookFriends = *page);
                    // The page is kept even when the menu has been closed meanwhile, but paging
                    // stops until Load resumes it.
                    if (!IsMenuOnScreen()) return;
                    OnLoadCompleteSuccessful();
                    if (facebookFriends->IsNextPageAvaiable()) RunInviteFriendQuery(facebookFriends->next);
                }),
        form);
}

void FBInvitationMenu::OnLoadCompleteSuccessful() {
    const QStringList& invited = InvitationData().invitedFriendList;
    // Runs over all pages again after each new one, so friends already listed must be skipped. The
    // invited are matched by name because the record holds names, not ids.
    for (const Friend& person : facebookFriends->friends) {
        const bool isListed = std::ranges::count(invitableFriends, person.id, &Friend::id) > 0;
        if (!invited.contains(person.name) && !isListed) invitableFriends.push_back(person);
    }
    // The order matters: without any friends invitableFriends is empty too, and the second test
    // would report that all were invited.
    if (facebookFriends->friends.empty()) return uiUpdater->SetState(UI_STATES::NO_FB_FRIEND);
    if (invitableFriends.empty()) return uiUpdater->SetState(UI_STATES::NO_INVITABLE_FRIEND_TODAY);
    uiUpdater->SetState(UI_STATES::READY);
    OnSearchTextChanged({});
}

void FBInvitationMenu::OnSearchTextChanged(const QString& text) {
    showingFriendList.clear();
    for (const Friend& person : invitableFriends) {
        if (text.isEmpty() || person.firstName.contains(text, Qt::CaseInsensitive)) showingFriendList.push_back(person);
    }
    // Cells outside the search are hidden, not destroyed, so their selection survives: a friend
    // ticked before a search is still ticked and still invited after it.
    for (const auto& [id, cell] : friendInvitationItems) {
        if (cell) cell->SetActive(std::ranges::count(showingFriendList, id, &Friend::id) > 0);
    }
    performedItemList->Refresh();
    Scene::SetActive(clearBtn, !text.isEmpty());
}

QQuickItem* FBInvitationMenu::GetItem(int index) {
    // The index counts within the filtered list, so the same friend can have different indices;
    // cells are therefore found by id.
    const Friend& person = showingFriendList.at(index);
    auto found =
        std::ranges::find(friendInvitationItems, person.id, &std::pair<QString, QPointer<FBInvitationItem>>::first);
    FBInvitationItem* cell = found != friendInvitationItems.end() ? found->second.data() : nullptr;
    if (!cell) {
        cell = Instantiate<FBInvitationItem>(fbInvitationTemplate, performedItemList->Content());
        // Set before the listener is added and before SetFriend, which copies the toggle into the
        // cell's own selected state.
        cell->ToggleComp().SetIsOnWithoutNotify(selectAllToggle->IsOn());
        cell->ToggleComp().OnValueChanged.AddListener(this, &FBInvitationMenu::OnSelectedFriendChange);
        cell->SetFriend(person);
        friendInvitationItems.emplace_back(person.id, cell);
        // Run after the cell is in the list, so that the totals include it.
        OnSelectedFriendChange(cell->IsSelected());
    }
    // Marks the first cell of every second row, whose effect spans the whole width. With 5 cells
    // per row these are the indices 0, 10 and 20.
    cell->SetBgEffect(index % (2 * OneRowItemCount()) == 0, scrollWidth);
    return cell;
}

// True when there are no cells, and cells already destroyed do not count against it.
bool FBInvitationMenu::IsAllSelected() const {
    return std::ranges::all_of(friendInvitationItems,
                               [](const auto& entry) { return !entry.second || entry.second->IsSelected(); });
}

void FBInvitationMenu::UpdateSelectedCount() {
    int count = int(std::ranges::count_if(
        friendInvitationItems, [](const auto& entry) { return entry.second && entry.second->IsSelected(); }));
    // Cells may exist for only part of the friends, so with all of them selected the count is
    // taken from the full list. With 120 friends it is 120, shown as 50 under the default limit.
    if (IsAllSelected()) count = int(invitableFriends.size());
    selectedText->SetParams(
        {Markup{"<color=#00FF02FF>" + QString::number(std::min(count, maxSendInvitationOneTime)) + "</color>"},
         InvitationCountForReward()});
}

void FBInvitationMenu::OnSelectedFriendChange(bool) {
    // Without notice, since a notified change would run OnSelectAllToggleValueChange and overwrite
    // the other cells: clearing one of 8 would clear all.
    selectAllToggle->SetIsOnWithoutNotify(IsAllSelected());
    UpdateSelectedCount();
    RefreshInviteButton();
}

void FBInvitationMenu::OnSelectAllToggleValueChange(bool status) {
    for (const auto& [id, cell] : friendInvitationItems) {
        // Also without notice, or each cell would trigger a recount and reset the select all
        // toggle halfway through the loop.
        if (cell) cell->ToggleComp().SetIsOnWithoutNotify(status);
    }
    UpdateSelectedCount();
    RefreshInviteButton();
}

void FBInvitationMenu::RefreshInviteButton() {
    const bool anyOn = std::ranges::any_of(
        friendInvitationItems, [](const auto& entry) { return entry.second && entry.second->IsSelected(); });
    inviteBtn->SetInteractable(anyOn);
}

void FBInvitationMenu::OnInviteBtnClicked() {
    invitationInProgressList.clear();
    // Selected cells come first, including those hidden by a search, up to the limit.
    for (const auto& [id, cell] : friendInvitationItems) {
        if (cell && cell->IsSelected() && int(invitationInProgressList.size()) < maxSendInvitationOneTime)
            invitationInProgressList.push_back(cell->GetFriend());
    }
    // Select all also covers friends without a cell, who fill the remaining places: 20 selected
    // cells and 120 friends give 20 + 30 = 50. The id check keeps anyone from being added twice.
    if (selectAllToggle->IsOn()) {
        for (const Friend& person : invitableFriends) {
            if (int(invitationInProgressList.size()) >= maxSendInvitationOneTime) break;
            if (std::ranges::count(invitationInProgressList, person.id, &Friend::id) == 0)
                invitationInProgressList.push_back(person);
        }
    }
    if (invitationInProgressList.empty()) return;
    // Stays up after a successful request as well, until the server's answer reaches
    // InvitationCompleteWithSuccess.
    MenuManager::Loading(true);
    IFacebookSdk::Invitation invitation{.message = FBInvitationButton::InviteMessage()};
    for (const Friend& person : invitationInProgressList) invitation.to.append(person.id);
    FacebookAuthenticator::AppRequest(invitation, Guarded(this, [this](const FBBridgeAppRequestResponse& answer) {
                                          OnFBInvitationComplete(answer);
                                      }));
}

void FBInvitationMenu::OnFBInvitationComplete(const FBBridgeAppRequestResponse& answer) {
    if (!answer.IsSuccess() || answer.Cancelled()) {
        MenuManager::Loading(false);
        return InGameNotification::AddWithLocalizationUnique("FB_INVITE_FAIL");
    }
    SetInvitationRequest(answer.To(), answer.RequestID().value_or(QString())).Send();
    // The exchange empties the member first, so the loop runs over a list of its own while the
    // others shrink.
    for (const Friend& person : std::exchange(invitationInProgressList, {})) RemoveInvited(person.name);
    if (invitableFriends.empty()) return uiUpdater->SetState(UI_STATES::NO_INVITABLE_FRIEND_TODAY);
    searchInputField->SetText({});
    // Called directly as well, so that the list is rebuilt even if the field was already empty and
    // reports no change.
    OnSearchTextChanged({});
    OnSelectedFriendChange(false);
}

// Records the invitation and takes the friend out of the cells and both lists together, so that a
// search or a later page does not bring the name back.
void FBInvitationMenu::RemoveInvited(const QString& name) {
    InvitationData().invitedFriendList.append(name);
    std::erase_if(friendInvitationItems, [this, &name](const auto& entry) {
        if (!entry.second || entry.second->GetFriend().name != name) return false;
        performedItemList->Remove(entry.second);
        return true;
    });
    std::erase_if(showingFriendList, [&name](const Friend& person) { return person.name == name; });
    std::erase_if(invitableFriends, [&name](const Friend& person) { return person.name == name; });
}

// Serves both server pushes. The remaining number is computed afresh from the account's record,
// and the selected text is renewed because it shows that number too.
void FBInvitationMenu::InvitationCompleteWithSuccess() {
    MenuManager::Loading(false);
    InGameNotification::AddWithLocalizationUnique("FB_INVITE_SUCCESS");
    remainingInvitationCountText->SetCountKeyAndParams(remainingInvitationCountText->Key(), InvitationCountForReward(),
                                                       {InvitationCountForReward()});
    UpdateSelectedCount();
}

void FBInvitationMenu::GetFBPermissionBtnClicked() {
    MenuManager::Loading(true);
    const auto account = GameManager::Account();
    const QString linkedId = account ? account->LinkedFacebookId() : QString();
    FacebookAuthenticator::GetNewPermissions(
        linkedId, {friendsPermission}, Guarded(this, [this](const FBPermissionsResponseView& answer) {
            MenuManager::Loading(false);
            // A refusal leaves the present state, so the permission button can be pressed again.
            if (!answer.IsSuccess() || !answer.IsGranted(friendsPermission)) return;
            uiUpdater->SetState(UI_STATES::LOADING);
            RunInviteFriendQuery();
            FBFriendPermissionGrantedRequest(FacebookAuthenticator::AccessTokenAsString()).Send();
        }));
}

void FBInvitationMenu::OnLoginBtnClicked() {
    FacebookAuthenticator::LogInWithReadPermissions(
        GameManager::Account() ? GameManager::Account()->LinkedFacebookId() : QString(), {"public_profile"},
        Guarded(this, [this](const FBBridgeLoginResponse& answer) {
            OnLoginFlowComplete(answer.IsSuccess() && !answer.Cancelled());
        }));
}

void FBInvitationMenu::OnLoginFlowComplete(bool status) {
    // Success goes through Load again, which still has to check the friends permission, as the
    // login asks only for the public profile.
    status ? Load() : uiUpdater->SetState(UI_STATES::NEED_FB_LOGIN);
}

}  // namespace tessel::social
