/*
 * Joins the server hub, the shared chat controller and the player's account on one page. OnShow
 * hooks up the listeners and connects the controller, whose batches become bubbles and whose
 * megaphone changes drive the banner. The hub's answer turns the page from loading to ready, and
 * changes of the player's own variables refresh the footer, the mute countdown and the megaphone
 * count. OnHide drops the listeners and disconnects, so that the next showing can subscribe anew.
 */
#include "social/chat/GlobalChatTab.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/logging/Logger.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "social/chat/GlobalChatController.h"
#include "social/chat/MegaphoneMessage.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

GlobalChatController& GlobalChatTab::Controller() {
    return *Require(GameManager::GlobalChatController(), "The global chat");
}

void GlobalChatTab::OnCreated() {
    megaphoneButton->OnClick.AddListener(this, &GlobalChatTab::OnMegaphoneBtnClicked);
    linkButton->OnClick.AddListener(this, [] { MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs()); });
    retryButton->OnClick.AddListener(this, &GlobalChatTab::Retry);
    timer.SetOnElapsed(Guarded(this, [this](Timer& countdown) { OnTimeElapsed(countdown); }));
    timer.SetOnTimeOver(Guarded(this, [this](Timer& countdown) { OnTimeEnd(countdown); }));
}

void GlobalChatTab::OnTimeElapsed(Timer& countdown) {
    // Uses the text fetched in OnShow, so the localization is not asked again at every tick.
    myMutedText->SetText(muteText + " " + countdown.ToStringHHDDMM());
}

void GlobalChatTab::OnShow() {
    UITabItem::OnShow();
    minLevelText->SetParams({GlobalChatController::MinLevel()});
    muteText = Localization::GetText("CHAT_MUTED");
    bubbleMessaging->SetArg(this);
    bubbleMessaging->SetSendMessageInterval(GlobalChatController::SendInterval());
    uiUpdater->SetState(BASE_UI_STATES::LOADING);
    UpdateMegaphoneCount();
    bubbleMessaging->SetInitialized();

    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnUserVariablesUpdate, this, &GlobalChatTab::OnUserVariablesUpdate);
    // Ahead of the controller, so that the list is ready when the controller hands over the batch.
    listening.AddToFirst(hub.OnInformerResponse, this, &GlobalChatTab::OnInformerResponse);
    GlobalChatController& controller = Controller();
    // Sends the subscription whose answer ends the loading state set above.
    controller.Connect();
    listening.Add(controller.OnMessageReceived, this, &GlobalChatTab::OnMessageReceived);
    listening.Add(controller.OnMegaphoneMessageChanged, this, &GlobalChatTab::SetMegaphoneMessage);
    // Also sets the footer, since UpdateMute ends in UpdateState.
    UpdateMute();
}

void GlobalChatTab::OnHide() {
    if (GameManager::IsApplicationQuit()) return;
    bubbleMessaging->ClearItems();
    // The hub and controller listeners go together, so nothing reaches the page once it is hidden.
    listening.Clear();
    Controller().Disconnect();
    timer.Stop();
    // Lowered along with the jump to the hidden pose; left up, the next broadcast would change the
    // texts but never fire the show trigger.
    isMegaphoneMessageOpen = false;
    animator->Play("Hidden");
    UITabItem::OnHide();
}

void GlobalChatTab::SendMessage(const QString& message, int) {
    // The false marks a plain line; the megaphone menu sends the same request with true.
    GlobalChatMessageRequest(message, false).Send();
}

void GlobalChatTab::OnMegaphoneBtnClicked() {
    // The half-typed line moves along as the menu's parameter, so it has to be read before the
    // input is cleared.
    MenuManager::NavigateTo(Menus::MegaphoneMessage, bubbleMessaging->GetInputText());
    bubbleMessaging->ClearInput();
}

void GlobalChatTab::Retry() {
    GlobalChatController& controller = Controller();
    // The subscription is sent only once per connect, so the unanswered one is given up first.
    controller.Disconnect();
    uiUpdater->SetState(BASE_UI_STATES::LOADING);
    controller.Connect();
}

void GlobalChatTab::UpdateState() {
    // The controller's CHAT_STATE picks the footer directly, so the two must keep the same
    // numbering.
    footerStateUpdater->SetState(Controller().State());
}

void GlobalChatTab::OnInformerResponse(const BaseOfInformerResponse& response) {
    if (response.channel == INFORMER_CHANNELS::GLOBAL_CHAT) uiUpdater->SetState(BASE_UI_STATES::READY);
}

void GlobalChatTab::OnMessageReceived(const std::vector<BaseOfChatController::Message>& list) {
    const int myDbId = GameManager::Account()->DbId();
    for (const BaseOfChatController::Message& item : list) {
        const auto* line = dynamic_cast<const ChatMessage*>(item.get());
        // One unknown entry is logged and skipped; the rest of the batch still gets its bubbles.
        if (!line || line->MessageType() != ChatMessageType::TEXT_MESSAGE) {
            Logger::LogError("Unknown chat message type.");
            continue;
        }
        // Decides the bubble's side and also which of the line's two chat badges is used.
        const bool isMine = line->dbId == myDbId;
        BubbleMessage bubble{.isSenderMe = isMine,
                             .name = line->name,
                             .photo = line->photoURL,
                             .date = QDateTime::fromMSecsSinceEpoch(line->dateTimeMs, Qt::UTC),
                             .message = line->message,
                             .dbId = line->dbId,
                             .messageId = line->messageId,
                             .canMerge = false,
                             .badgeUrl = line->displayBadge,
                             .chatBadgeUrl = isMine ? line->myChatBadge : line->otherChatBadge};
        // Only broadcasts get a skin of their own; other bubbles keep the default.
        if (line->isMegaphoneMessage) bubble.skin = BubbleSkin{megaphoneBackground, megaphonePointer};
        bubbleMessaging->AddItem(bubble);
    }
}

void GlobalChatTab::SetMegaphoneMessage(const BaseOfChatController::Megaphone& message) {
    if (message) {
        topPhoto->SetArgs(message->photoURL, message->dbId, message->displayBadge, "Badge");
        // Player-written: shown as typed.
        topName->SetText(message->name.simplified());
        megaphoneMessage->SetText(message->message.simplified());
        // The trigger fires only on the change from closed to open. A second broadcast in a row
        // just replaces the photo and the texts, and a null while closed does nothing.
        if (!std::exchange(isMegaphoneMessageOpen, true)) animator->SetTrigger(ShowTrigger);
    } else if (std::exchange(isMegaphoneMessageOpen, false)) {
        animator->SetTrigger(HideTrigger);
    }
}

void GlobalChatTab::UpdateMute() {
    // Stopped first in every case, so an early end of the mute also ends the countdown. When the
    // time runs out, OnTimeEnd comes back here and the account is asked again.
    timer.Stop();
    const auto account = GameManager::Account();
    if (account->IsMuted()) timer.Start(double(account->UserMutedTime()));
    UpdateState();
}

void GlobalChatTab::UpdateMegaphoneCount() {
    megaphoneBadge->SetCount(GameManager::Account()->Megaphone());
}

void GlobalChatTab::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (!update.IsMine()) return;
    // These are separate checks because one update may carry several variables.
    if (update.changedVars.contains("muted")) UpdateMute();
    if (update.changedVars.contains("account_linking")) UpdateState();
    if (update.changedVars.contains("megaphone")) UpdateMegaphoneCount();
}

}  // namespace tessel::social
