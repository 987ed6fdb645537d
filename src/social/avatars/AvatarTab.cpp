/*
 * Runs the avatar picker on two pieces of state: the choice on screen and the choice last saved.
 * The avatar list is requested when the tab is shown, unless this account's copy is already held,
 * and each change of category rebuilds the cells from it. A tap changes the choice only locally;
 * saving compares the two choices and sends a request if they differ. A tap on an avatar that
 * can't be used opens the rent offer, and a successful exchange resumes that tap.
 */
#include "social/avatars/AvatarTab.h"

#include "app/GameManager.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/profiles/ProfileMessages.h"
#include "social/avatars/AvatarListItem.h"
#include "social/avatars/AvatarShelves.h"
#include "social/mini_profile/MiniProfile.h"

namespace tessel::social {

namespace {

// Returns a copy, so the result stays valid after a temporary list such as that of Items() is
// gone.
template <class Predicate>
std::optional<AvatarViewModel> FirstOf(const std::vector<AvatarViewModel>& avatars, Predicate predicate) {
    const auto found = std::ranges::find_if(avatars, predicate);
    return found == avatars.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void AvatarTab::OnCreated() {
    uiTabManager->OnTabChangeEvent.AddListener(this, &AvatarTab::OnTabChange);
    retryButton->OnClick.AddListener(this, [this] {
        uiStateUpdater->SetState(BASE_UI_STATES::LOADING);
        GetAvatarListRequest().Send();
    });
}

void AvatarTab::OnShow() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnGetAvatarList, this, &AvatarTab::OnGetAvatarList);
    listening.Add(hub.OnProductExchange, this, &AvatarTab::OnProductExchange);
    if (avatarListResp && userDbId == DbId()) return OnGetAvatarList(avatarListResp);

    // What another account chose must not be saved for this one.
    selectedAvatar = previousAvatar = lastAvatarTryToSelect = std::nullopt;
    uiStateUpdater->SetState(BASE_UI_STATES::LOADING);
    GetAvatarListRequest().Send();
}

void AvatarTab::OnHide() {
    listening.Clear();
    SaveAvatar();
}

void AvatarTab::OnGetAvatarList(const std::shared_ptr<GetAvatarListResponse>& response) {
    avatarListResp = response;
    userDbId = DbId();
    uiStateUpdater->SetState(BASE_UI_STATES::READY);
    uiTabManager->OpenLastSelectedIndex();
}

// The local choice wins over the account's photo, so an unsaved pick already counts as worn when a
// shelf is sorted.
QString AvatarTab::CurrentProfileUrl() const {
    return selectedAvatar ? selectedAvatar->url : GameManager::Account()->ProfilePhoto();
}

std::vector<AvatarViewModel> AvatarTab::Items() const {
    if (!avatarListResp) return {};
    if (CurrentTab() == TABS::RECENTLY)
        return AvatarShelves::Recent(*avatarListResp, recentlyAvatars.Items(), AvatarListItem::RentLeft);
    return AvatarShelves::OfCategory(avatarListResp->avatars, CurrentTab(), CurrentProfileUrl(),
                                     AvatarListItem::RentLeft);
}

void AvatarTab::OnTabChange() {
    // Must come before the choice is replaced below, or a pick made in the category being left
    // would be lost.
    SaveAvatar();
    const std::vector<AvatarViewModel> avatars = Items();
    tabStateUpdater->SetState(avatars.empty() ? TAB_STATE::NO_ITEM : TAB_STATE::READY);
    if (!avatars.empty()) {
        const QString worn = CurrentProfileUrl();
        // Both get the same value, so merely opening a category gives SaveAvatar nothing to send.
        // If the worn picture is not on this shelf, both become empty.
        selectedAvatar = previousAvatar =
            FirstOf(avatars, [&](const AvatarViewModel& avatar) { return avatar.url == worn; });
    }
    LoadAvatars();
}

void AvatarTab::LoadAvatars() {
    // The list keeps its own copy: a choice changes the order, and cells must not move under the finger.
    const std::vector<AvatarViewModel> avatars = Items();
    infinityScrollView->Setup<AvatarListItem>(avatars.size(), [this, avatars](int index, AvatarListItem& cell) {
        cell.SetData(avatars[index], IsSelected(avatars[index]),
                     [this](AvatarListItem& tapped) { TryToPickAvatar(tapped.Avatar()); });
    });
}

// Taken by value because OnProductExchange passes the content of lastAvatarTryToSelect, which is
// reset here before the url is read.
void AvatarTab::TryToPickAvatar(AvatarViewModel avatar) {
    if (avatar.CanUse()) {
        selectedAvatar = avatar;
        lastAvatarTryToSelect.reset();
        if (const auto& profile = miniProfile->CurrentProfile()) profile->photoUrl = avatar.url;
    } else {
        OfferToRent(avatar);
        lastAvatarTryToSelect = avatar;
        // If the rent of the current choice has run out meanwhile, the first default avatar takes
        // its place, so that an unusable one is not saved.
        if (selectedAvatar && !selectedAvatar->CanUse())
            selectedAvatar = FirstOf(avatarListResp->avatars, &AvatarViewModel::IsDefault);
    }
    // Rows out of sight need no update, since SetData gives them their status when they are bound.
    for (AvatarListItem* cell : infinityScrollView->VisibleRows<AvatarListItem>())
        cell->SetStatus(IsSelected(cell->Avatar()));
}

void AvatarTab::OfferToRent(const AvatarViewModel& avatar) {
    using store::ExchangePopover;
    store::TesselExchangeButtonGroup::Args offer(PRODUCT_TYPES::AVATAR, avatar.durations, STORE_PATHS::AVATAR);
    offer.Id = avatar.id;
    const ExchangePopover::PositionArgs place{Scene::WorldPosition(defaultPopoverPosition),
                                              ExchangePopover::POPOVER_DIRECTION::MIDDLE};
    exchangePopover->SetPopover(offer, place);
    exchangePopover->Show();
}

void AvatarTab::OnProductExchange(const ProductExchangeResponse& response) {
    if (!response.IsSuccess() || !lastAvatarTryToSelect) return;
    // Goes through the same check as a tap: if the avatar can now be used it becomes the choice,
    // otherwise the offer opens again.
    TryToPickAvatar(*lastAvatarTryToSelect);
    SaveAvatar();
    LoadAvatars();
}

void AvatarTab::SaveAvatar() {
    // Matching ids mean there is nothing new. As previousAvatar is updated after sending, a
    // category change followed by hiding the tab sends one request, not two.
    if (!selectedAvatar || (previousAvatar && IsSelected(*previousAvatar))) return;
    SetAvatarRequest(selectedAvatar->id).Send();
    recentlyAvatars.Save(selectedAvatar->id);
    previousAvatar = selectedAvatar;
}

}  // namespace tessel::social
