/*
 * Shows one avatar as in use, selectable or for sale, with a countdown while it is rented.
 * Whatever may change that, a new status, the end of the rent or an update of the player's avatar
 * variable, leads to UpdateButtonState, which works everything out afresh. A click only marks the
 * item and calls the handler; the owner answers through SetStatus.
 */
#include "social/avatars/AvatarListItem.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/utils/DateUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"

namespace tessel::social {

qint64 AvatarListItem::RentLeft(int avatarId) {
    return GameManager::Account()->GetProductRemainingTime(PRODUCT_TYPES::AVATAR, avatarId);
}

void AvatarListItem::OnCreated() {
    OnClick.AddListener(this, &AvatarListItem::OnBtnClicked);
    avatarTimer.SetOnElapsed(
        [this](Timer& timer) { timerText->SetText(DateUtils::ToStringDayOrHHMMSS(timer.ToTimeSpan())); });
    // The state is worked out again at the end of the rent, so an avatar that can no longer be
    // used turns to BUY.
    avatarTimer.SetOnTimeOver([this](Timer&) { UpdateButtonState(); });
}

void AvatarListItem::OnActivated() {
    SFSObserver::Instance().OnUserVariablesUpdate.AddListener(this, &AvatarListItem::OnUserVariablesUpdate);
}

void AvatarListItem::OnDeactivated() {
    SFSObserver::Instance().OnUserVariablesUpdate.RemoveListener(this, &AvatarListItem::OnUserVariablesUpdate);
    avatarTimer.Stop();
}

void AvatarListItem::SetData(const AvatarViewModel& shown, bool isSelected, Handler handler) {
    avatar = shown;
    photo->SetArgs(avatar.url);
    SetStatus(isSelected);
    onClick = std::move(handler);
}

void AvatarListItem::SetStatus(bool isSelected) {
    status = isSelected;
    UpdateButtonState();
    // Reset only after the update, which reads the flag to decide on the sound.
    isInvoked = false;
}

void AvatarListItem::OnBtnClicked() {
    // Set before the handler runs, since the handler may call SetStatus right away.
    isInvoked = true;
    if (onClick) onClick(*this);
}

void AvatarListItem::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf("avatar")) UpdateButtonState();
}

void AvatarListItem::UpdateButtonState() {
    using enum BUTTON_STATE;
    // Stopped first, so that an item given another avatar does not go on counting the previous
    // rent.
    avatarTimer.Stop();
    const qint64 rentLeft = avatar.IsFree() ? 0 : RentLeft(avatar.id);
    SetTimerActivity(rentLeft > 0);
    if (rentLeft > 0) avatarTimer.Start(double(rentLeft));

    // Has to come before SetButtonState, as it compares with the state shown so far. The sound
    // thus marks a click that turned SELECT into IN_USE, not a status set from outside.
    if (status && isInvoked && buttonState == EnumName(SELECT)) AudioManager::Play(SOUNDS::BUTTON_CLICK);
    // Being in use wins over the other two, so CanUse matters only for an avatar that is not
    // selected.
    SetButtonState(EnumName(status ? IN_USE : avatar.CanUse() ? SELECT : BUY));
}

}  // namespace tessel::social
