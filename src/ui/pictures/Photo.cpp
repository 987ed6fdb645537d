/*
 * Shows a player's picture and badge from whatever describes the player. The SetArgs overloads
 * reduce their source to addresses and an owner id and pass these to the first one, which sets the
 * owner, the picture and the badge. SetMyPhoto goes the same way, but has to subscribe afterwards,
 * because that call clears `listening`.
 */
#include "ui/pictures/Photo.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "net/UserParser.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/TesselBuddy.h"
#include "social/mini_profile/MiniProfileArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel {

void Photo::OnCreated() {
    if (button) button->OnClick.AddListener(this, &Photo::OnPhotoClicked);
    if (makesBadgeAtOnce) MakeBadge();
}

void Photo::OnDeactivated() {
    listening.Clear();
    GifImage::OnDeactivated();
}

void Photo::SetArgs(const QString& photoUrl, std::optional<int> ownerId, const QString& badgeUrl,
                    const QString& badgeName) {
    // A recycled row that once showed the player must not turn back into them.
    listening.Clear();
    dbId = ownerId;
    SetHasOwner(dbId.has_value());
    // Set before the address, since the load that follows uses it to pick from a bundle with
    // several assets.
    SetBundleAssetName("avatar");
    SetAssetUrl(photoUrl);
    ShowBadge(badgeUrl, badgeName);
}

void Photo::ShowBadge(const QString& badgeUrl, const QString& badgeName) {
    if (!badgeUrl.isEmpty()) MakeBadge();
    // An empty address still goes to an existing badge, which then hides; otherwise a reused photo
    // would keep the last owner's.
    if (badge) badge->SetIcon(badgeUrl, badgeName);
}

void Photo::MakeBadge() {
    if (badge) return;
    badge = Instantiate<AdaptiveIcon>("Prefabs/PhotoBadge", this, false);
    // Beneath the tap area, where the template would have put it.
    if (button) badge->stackBefore(button);
}

void Photo::SetArgs(const sfs::UserPtr& user) {
    if (user) SetArgs(UserParser(user));
}

void Photo::SetArgs(const UserParser& userParser) {
    SetArgs(userParser.ProfilePhoto(), userParser.DbId(), userParser.DisplayBadge());
}

void Photo::SetArgs(const TesselBuddy& tesselBuddy) {
    SetArgs(tesselBuddy.ProfilePhoto(), tesselBuddy.DbId(), tesselBuddy.DisplayBadge());
}

void Photo::SetArgs(const Photo& photo) {
    // A hidden badge may still hold an address, so it is copied only while it is active itself.
    if (!photo.badge || !photo.badge->IsActiveSelf()) return SetArgs(photo.AssetUrl(), photo.dbId);
    SetArgs(photo.AssetUrl(), photo.dbId, photo.badge->AssetUrl(), photo.badge->BundleAssetName());
}

void Photo::SetMyPhoto() {
    const auto account = GameManager::Account();
    // Without an account the photo loses its owner too, so a tap does nothing.
    if (!account) return SetArgs(QString());
    SetArgs(account->ProfilePhoto(), account->DbId(), account->DisplayBadge());
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &Photo::OnUserVariableUpdate);
}

void Photo::OnUserVariableUpdate(const UserVariableUpdateViewModel& update) {
    // Runs the whole setup again, but if the picture's address is unchanged SetAssetUrl keeps the
    // picture, and only the badge is loaded anew.
    if (update.IsMine() && update.changedVars.contains(UserVariableNames::DISPLAY_BADGE_ID)) SetMyPhoto();
}

void Photo::OnPhotoClicked() {
    if (!dbId) return;
    AudioManager::Play(SOUNDS::BUTTON_CLICK);
    MenuManager::NavigateTo(Menus::MiniProfile, social::MiniProfileArgs(*dbId));
}

}  // namespace tessel
