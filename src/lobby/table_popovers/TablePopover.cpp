/*
 * Runs what the table popovers share: the buttons, the voice chat toggle, the header and the
 * remembered stake. Button listeners are attached once at creation, while those on the controls
 * are added at each show and dropped at each hide. A subclass calls this OnShow before it fills
 * its own controls, then turns playAudio on.
 */
#include "lobby/table_popovers/TablePopover.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/settings/UserAppSettings.h"
#include "platform/system/Preferences.h"
#include "store/store_menu/StoreMenu.h"
#include "ui/navigation/MenuManager.h"
#include "ui/sprites/UICommonSprites.h"

namespace tessel::lobby {

namespace {

constexpr char lastBetKey[] = "lastBetTablePopover";

}  // namespace

void TablePopover::OnCreated() {
    openButton->OnClick.AddListener(this, &TablePopover::Show);
    actionButton->OnClick.AddListener(this, &TablePopover::OnActionBtnClicked);
    insufficientPopover->storeButton->OnClick.AddListener(this, &TablePopover::OnIAP_BtnClicked);
}

void TablePopover::OnShow() {
    playAudio = false;
    // Set without notifying, and before listening starts, so that showing the stored setting does
    // not write it back.
    voiceChatToggle->SetIsOnWithoutNotify(UserAppSettings::Instance().VoiceChat());
    listening.Add(voiceChatToggle->OnValueChanged, this, &TablePopover::OnVoiceChatToggleValueChange);
    tableAvailability->SetForceState(HasRooms() ? TABLE_AVAILABILITY::AVAILABLE : TABLE_AVAILABILITY::NOT_AVAILABLE);
    headerImg->SetSprite(GameManager::UiCommonSprites()->GetGameTypeIcon(LastChosenGameType));
}

void TablePopover::OnHide() {
    insufficientPopover->Hide();
    // Without this, each reopening would add another listener to the same controls.
    listening.Clear();
}

int TablePopover::LastBet() {
    // The number is a position in the room list, not an amount of chips, and one key serves every
    // kind of popover.
    return Preferences::GetInt(lastBetKey);
}

void TablePopover::SetLastBet(int index) {
    Preferences::SetInt(lastBetKey, index);
}

void TablePopover::PlayDropdownSound() const {
    if (playAudio) AudioManager::Play(SOUNDS::SLIDER);
}

void TablePopover::OnVoiceChatToggleValueChange(bool isOn) {
    UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::voiceChat, isOn, true, "none");
}

void TablePopover::OnIAP_BtnClicked() {
    MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(StorePath()));
}

}  // namespace tessel::lobby
