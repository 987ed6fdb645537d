/*
 * Runs the private chat with the player whose profile is open, and chooses between the
 * conversation, a stranger's view, a missing permission and a muted player. OnShow resets the
 * state of the last visit, subscribes to the hub and binds the buddy button, whose updates set the
 * header and call UpdateUI. History is drawn from the shared message store if it is cached there;
 * otherwise it is requested once, and the answer runs UpdateUI again. Messages that come in before
 * the bubbles are active wait in earlyMessages and are merged behind the history.
 */
#include "social/private_messages/BuddyMessagingTab.h"

#include <ranges>

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "app/utils/StringUtils.h"
#include "net/ClientEvents.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "net/UserParser.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/notifications/BuddyMessageNotifications.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/profiles/ProfileMessages.h"
#include "protocol/rewards/RewardClaims.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/mini_profile/MiniProfile.h"

namespace tessel::social {

namespace {

constexpr STORE_PATHS path = STORE_PATHS::ADD_BUDDY_IN_PROFILE;

const BuddyMessageNotifications& MessageStore() {
    return Require(GameManager::Notifications(), "The notifications")->BuddyMessage();
}

}  // namespace

void BuddyMessagingTab::OnCreated() {
    profileBuddyHelper->onBuddyBtnStateUpdated.AddListener(this, &BuddyMessagingTab::OnBuddyButtonState);
    settingButton->OnClick.AddListener(this, &BuddyMessagingTab::OnOpenMessagingSettingBtnClicked);
    unmuteButton->OnClick.AddListener(this, &BuddyMessagingTab::OnUnmuteBtnClicked);
    collectButton->OnClick.AddListener(this, &BuddyMessagingTab::OnSendAndCollectBtnClicked);
    // The two chip buttons go straight to the component, which keeps the buddy and the gift state
    // itself.
    sendChipButton->OnClick.AddListener(sendChipComponent, &SendChipComponent::OnSendGiftBtnClicked);
    cannotSendButton->OnClick.AddListener(sendChipComponent, &SendChipComponent::ShowInfoTooltip);
    retryButton->OnClick.AddListener(this, &BuddyMessagingTab::AskAgain);
}

void BuddyMessagingTab::OnShow() {
    // The next showing may be for another player, so the request flags, held messages and typed
    // text of the last one go before anything below can ask or draw.
    isHistoryRequested = isProfileRequested = false;
    earlyMessages.clear();
    bubbleMessaging->SetArg(nullptr);
    bubbleMessaging->ClearInput();
    // Subscribed before BindBuddyButton, which may send a request whose answer comes through these
    // events.
    Listen();
    BindBuddyButton();
    // Has to come before UpdateGift: the component leaves the buttons alone until it has been
    // given their states.
    sendChipComponent->SetComponent(chipCollectBtnUpdater, int(CHIP_COLLECT_STATE::DISABLE),
                                    int(CHIP_COLLECT_STATE::COLLECT_CHIP), int(CHIP_COLLECT_STATE::SEND_CHIP));
    UpdateFooterState();
    UpdateGift();
}

void BuddyMessagingTab::Listen() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnBuddyMessage, this, &BuddyMessagingTab::OnReceiveMessage);
    listening.Add(hub.OnSetBuddyMessages, this, &BuddyMessagingTab::OnSetMessage);
    listening.Add(hub.OnUserEnterRoom, this, &BuddyMessagingTab::OnUserEnterExitRoom);
    listening.Add(hub.OnUserExitRoom, this, &BuddyMessagingTab::OnUserEnterExitRoom);
    listening.Add(hub.OnSetUserProfile, this, &BuddyMessagingTab::OnSetUserProfile);
    listening.Add(hub.OnBuddyRemove, this, &BuddyMessagingTab::OnBuddyRemoved);
    listening.Add(hub.OnBuddyOnlineStateChanged, this, &BuddyMessagingTab::OnBuddyOnlineStateChanged);
}

void BuddyMessagingTab::OnHide() {
    listening.Clear();
    // The read mark goes out on leaving, and only when this player is among the unseen senders, so
    // a visit without news sends nothing.
    if (IsMessageRead()) ReadBuddyMessagesRequest(DbId()).Send();
}

bool BuddyMessagingTab::IsMessageRead() const {
    return std::ranges::count(MessageStore().NotSeenDbIds(), DbId()) > 0;
}

std::shared_ptr<TesselBuddy> BuddyMessagingTab::Buddy() const {
    return GameManager::Account()->GetBuddy(DbId());
}

void BuddyMessagingTab::BindBuddyButton() {
    const auto buddy = Buddy();
    // A buddy's profile is built from the data already held. For anyone else it is the mini
    // profile's current one, which is null until the server has answered.
    const auto profile = buddy ? std::make_shared<SetUserProfileViewModel>(*buddy) : miniProfile->CurrentProfile();
    profileBuddyHelper->SetActive(profile != nullptr);
    // Without a profile, ShowStranger asks for it and OnSetUserProfile completes the binding when
    // it arrives.
    profile ? profileBuddyHelper->OnActivate(profile, path) : ShowStranger();
}

void BuddyMessagingTab::OnSetUserProfile(const std::shared_ptr<SetUserProfileViewModel>& profile) {
    // An answer for a player shown earlier can still come in after the profile has changed, and
    // must not bind the button to the wrong person.
    if (!miniProfile->IsAnswerForShownPlayer(*profile)) return;
    profileBuddyHelper->SetActive(true);
    profileBuddyHelper->OnActivate(profile, path);
}

void BuddyMessagingTab::OnBuddyButtonState() {
    const bool needsFeature =
        profileBuddyHelper->AddBuddyStatus() == ProfileBuddyHelper::ADD_BUDDY_STATUS::NEED_EXCHANGE;
    // When adding this player takes an exchange, the add button's action is run right away instead
    // of waiting for a press.
    if (needsFeature) profileBuddyHelper->OnAddBuddyBtnClicked();

    const auto buddy = Buddy();
    const auto& profile = miniProfile->CurrentProfile();
    // The bubbles get this tab as their messaging partner only for a buddy; a stranger leaves them
    // with none.
    bubbleMessaging->SetArg(buddy ? this : nullptr);
    SetIsBuddy(buddy != nullptr);
    SetIsBuddyOnline(buddy && buddy->IsOnline());
    // Takes the buddy's name, else the profile's, else an empty one. simplified() trims the ends
    // and folds inner white space, so "  Ann   Lee " becomes "Ann Lee".
    nameText->SetText((buddy ? buddy->Name() : profile ? profile->name : QString()).simplified());
    UpdateUI();
}

void BuddyMessagingTab::UpdateUI() {
    // The order sets the priority: a missing permission hides a mute, and a mute hides even a
    // cached conversation. Neither case sends a request.
    if (!UserAppSettings::Instance().BuddyMessage()) return uiUpdater->SetState(UI_STATES::NEED_PERMISSION);
    if (GameManager::Account()->IsUserMuted(DbId())) return uiUpdater->SetState(UI_STATES::MUTED);
    Buddy() ? ShowConversation() : ShowStranger();
}

void BuddyMessagingTab::AskAgain() {
    // With the flags still set, UpdateUI would show the loading state again but send nothing.
    isProfileRequested = isHistoryRequested = false;
    UpdateUI();
}

void BuddyMessagingTab::ShowStranger() {
    SetIsBuddy(false);
    // A known profile is enough for READY; isBuddy, cleared above, tells this apart from a
    // conversation.
    if (miniProfile->CurrentProfile()) return uiUpdater->SetState(UI_STATES::READY);
    nameText->SetText({});
    uiUpdater->SetState(UI_STATES::LOADING);
    // exchange returns the old value and sets the flag in one step: the first call finds false and
    // sends, later ones find true and only keep the loading state.
    if (!std::exchange(isProfileRequested, true)) GetUserProfileRequest(DbId()).Send();
}

void BuddyMessagingTab::ShowConversation() {
    const auto& conversations = MessageStore().CachedMessages();
    // Messages in the cache are shown at once, without a request.
    if (conversations.contains(DbId())) return SetMessages(conversations.at(DbId()));
    uiUpdater->SetState(UI_STATES::LOADING);
    if (!std::exchange(isHistoryRequested, true)) GetBuddyMessagesRequest(DbId(), 0).Send();
}

void BuddyMessagingTab::OnSetMessage(const SetMessagesViewModel& page) {
    // The page is used only for its player id. UpdateUI reads the messages from the store, so the
    // store must hold them by the time this event fires; otherwise the tab stays in the loading
    // state.
    if (page.userDbId == DbId()) UpdateUI();
}

void BuddyMessagingTab::SetMessages(const std::vector<Message>& messages) {
    // UpdateUI runs on many occasions, and filling a list that already has bubbles would show each
    // message twice.
    if (!bubbleMessaging->Items().isEmpty()) return;
    uiUpdater->SetState(UI_STATES::READY);
    // The store keeps the newest first while bubbles are appended, so a stored 7, 6, 5 is added as
    // 5, 6, 7.
    for (const Message& message : messages | std::views::reverse) AddBubble(*message);
    // Takes the held messages and empties the field in one step. One that the history already
    // contains, by id and date, is skipped: with 5, 6, 7 drawn and 7, 8 held, only 8 is added.
    for (const Message& early : std::exchange(earlyMessages, {})) {
        const auto isSame = [&](const Message& known) { return known->id == early->id && known->date == early->date; };
        if (std::ranges::none_of(messages, isSame)) AddBubble(*early);
    }
    bubbleMessaging->SetInitialized();
}

void BuddyMessagingTab::OnReceiveMessage(const Message& message) {
    // Lets through only what the shown player wrote.
    if (message->sender != DbId()) return;
    // Until the bubbles are active in the scene the message is held, and SetMessages places it
    // after the older ones.
    bubbleMessaging->IsActiveInScene() ? AddBubble(*message) : earlyMessages.push_back(message);
}

void BuddyMessagingTab::AddBubble(const BuddyMessageViewModel& message) {
    const auto buddy = Buddy();
    // Name, photo and badge come from the buddy, so without one no bubble is made.
    if (!buddy) return;
    // A conversation has two sides, so a sender other than the shown player is taken to be this
    // account.
    if (message.sender != DbId())
        return bubbleMessaging->AddItem(BubbleMessage::Own(message.message, message.DateAsDateTime()));
    bubbleMessaging->AddItem({.name = buddy->Name(),
                              .photo = buddy->ProfilePhoto(),
                              .date = message.DateAsDateTime(),
                              .message = message.message,
                              .dbId = message.sender,
                              .badgeUrl = buddy->DisplayBadge()});
}

void BuddyMessagingTab::SendMessage(const QString& message, int messageCount) {
    BuddyMessageRequest(DbId(), message, Clock::UtcNow(), GameManager::Account()->DbId(), messageCount == 0).Send();
}

void BuddyMessagingTab::OnOpenMessagingSettingBtnClicked() {
    UserAppSettings::Instance().SetAppSettings(USER_APP_SETTINGS::showMessages, true, true, "none");
    // Checks the permission anew and, once it is granted, goes on to the conversation or the
    // stranger's view.
    UpdateUI();
}

void BuddyMessagingTab::OnUnmuteBtnClicked() {
    miniProfile->ChangeTab(MiniProfile::TABS::REPORT);
}

void BuddyMessagingTab::OnBuddyRemoved(const BuddyAddRemoveViewModel& change) {
    // Emptying the bubbles also lets SetMessages fill them again, should the two become buddies
    // once more.
    if (change.TesselBuddy() && change.TesselBuddy()->DbId() == DbId()) bubbleMessaging->ClearItems();
}

void BuddyMessagingTab::OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change) {
    const auto& buddy = change.TesselBuddy();
    if (buddy && buddy->DbId() == DbId()) SetIsBuddyOnline(buddy->IsOnline());
}

// Players at one table may not whisper to each other.
bool BuddyMessagingTab::SharesTable() const {
    const sfs::RoomPtr room = AccountViewModel::LastJoinedRoom();
    const auto buddy = Buddy();
    if (!room || !buddy || RoomParser(room).RoomType() == ROOM_TYPE::HORSE_RACE) return false;
    // Being in the same room is not enough: this account must be playing, and the buddy must be on
    // the room's player list. If either one only watches, the footer stays READY.
    if (buddy->GameRoomId() != room->Id() || !AccountViewModel::IsMyselfPlayer()) return false;
    return std::ranges::any_of(RoomParser::MyCurrentRoomPlayerList(),
                               [&](const sfs::UserPtr& user) { return UserParser(user).DbId() == buddy->DbId(); });
}

void BuddyMessagingTab::UpdateFooterState() {
    footerState->SetState(SharesTable() ? FOOTER_STATE::SAME_ROOM : FOOTER_STATE::READY);
}

void BuddyMessagingTab::OnUserEnterExitRoom(const UserEnterExitRoomViewModel& change) {
    // Only the shown player's coming and going is followed here.
    if (UserParser(change.user).DbId() == DbId()) UpdateFooterState();
}

void BuddyMessagingTab::UpdateGift() {
    const auto buddy = Buddy();
    const auto gift = GameManager::Account()->GetGiftReward(DbId());
    const bool isShown =
        buddy && gift && !gift->IsClaimed() && GameManager::OnlineGameSettings()->SendChipSettings().SendChipActive();
    Scene::SetActive(messageGiftGO, isShown);
    if (!isShown) return;

    // Only the first reward is named in the text; a gift without rewards reads as 0 chips.
    const qint64 chips = gift->Rewards().empty() ? 0 : gift->Rewards().front().Value();
    collectInfoText->SetKeyAndParams("MINI_PROFILE.MESSAGE_TAB.GIFT_DESCRIPTION",
                                     {TextParam::Written(buddy->Name()), chips});
    collectBtnText->SetProperties("MINI_PROFILE.MESSAGE_TAB.GIFT_COLLECT");
    collectTitleText->SetProperties("MINI_PROFILE.MESSAGE_TAB.GIFT_TITLE");
    sendChipComponent->UpdateGift(DbId(), buddy->Name(), sendChipTooltipParent);
}

void BuddyMessagingTab::OnSendAndCollectBtnClicked() {
    sendChipComponent->OnCollectGiftBtnClicked();
    collectBtnText->SetProperties("MINI_PROFILE.MESSAGE_TAB.GIFT_COLLECTED");
    collectTitleText->SetProperties("MINI_PROFILE.MESSAGE_TAB.GIFT_COLLECTED_TITLE");
}

}  // namespace tessel::social
