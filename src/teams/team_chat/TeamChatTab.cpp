/*
 * Draws the team chat page from the account's stored chat and keeps it current while it shows.
 * UpdateState picks the page state: no team, loading, which also requests the history, or ready,
 * where it rebuilds the bubbles, the ask button and the footer. Subscriptions taken in OnShow and
 * cleared in OnHide bring later news: history and configuration run UpdateState again, while a
 * pushed line or aid request is added as a single entry. Ordinary lines go to the base bubble
 * list; system lines and aid requests take rows from two pools of limited capacity.
 */
#include "teams/team_chat/TeamChatTab.h"

#include "app/GameManager.h"
#include "app/toasts/InGameNotification.h"
#include "app/utils/DateUtils.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/common/SignedIn.h"
#include "protocol/teams/TeamActionResultNotifier.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/teams/TeamRequests.h"
#include "protocol/teams/TeamViewModel.h"
#include "social/chat/ChatMenu.h"
#include "teams/team_menu/TeamMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::teams {

namespace {

constexpr double ownAidWidth = 230;
constexpr double othersAidWidth = 160;
// The server's configuration names how many helpers a request takes, with a cell for each. The bubble holds seven in
// a row; more would spill out of it and only cost time and memory, and a million would stop the app.
constexpr int mostShownAidCells = 7;

// Call this only while an account exists, because the pointer is dereferenced at once.
AccountViewModel& Me() {
    return *GameManager::Account();
}

const TeamConfigViewModel& Config() {
    return Me().TeamConfig();
}

}  // namespace

void AidCell::Setup(const QString& aidAmount, bool isAid) {
    aidAmountText->SetText(aidAmount);
    ChangeState(isAid);
}

// With fewer than two sprites the flag still switches, but the picture stays as it was.
void AidCell::ChangeState(bool isAid) {
    SetIsFilled(isAid);
    if (stateSprites.size() >= 2) cellImage->SetSprite(stateSprites[isAid ? 1 : 0]);
}

// An entry without an act gets an empty text, and one without a shown type leaves the image group
// in its earlier state. AddTeamInformMessage filters out both cases before it takes a row.
void TeamInformChatItem::Configure(const TeamChatViewModel& chat) {
    SetIsPhotoEnable(false);
    SetUserName(chat.name, false);
    MessageId = chat.messageId;
    DbId = chat.userId;
    const std::optional<TeamActInformMessage>& act = chat.teamActInformation;
    const std::optional<TeamInformType> type = act ? act->ShownType() : std::nullopt;
    updateText->SetMarkup(act ? act->Text() : QString());
    if (type) updateImageGroup->SetState(int(*type));
}

// A negative configured count becomes 0; a request with nothing collected then already counts as
// full.
int TeamAskChipMessageItem::AidCapacity() {
    return std::max(Config().aidCapacity, 0);
}

// Paired with the Clear in OnDeactivated, so that a bubble reused from the pool does not gather a
// second subscription and send twice on one click.
void TeamAskChipMessageItem::OnActivated() {
    listening.Add(helpAndEarnBtn->OnClick, this, &TeamAskChipMessageItem::OnHelpAndEarnClicked);
}

// Runs for a newly taken bubble and again for one already in the list, so it sets both outcomes of
// each choice, never just the changed one.
void TeamAskChipMessageItem::SetData(const std::shared_ptr<TeamAidViewModel>& aid) {
    aidViewModel = aid;
    const QString amount = Config().aidReceiverItem.ToStringProductValue(true, false, true, {});
    CreateAidCells(amount);
    ConfigureAidCells(aid->collectedCount);
    // Fullness is measured against the configured capacity, not the cells drawn. With a capacity
    // of 10 and 7 collected, all seven cells look filled, yet the request is still open for help.
    const bool isFull = aid->collectedCount >= AidCapacity();
    helpAndLearnText->SetProperties(isFull ? "TEAM.CHAT.HELP_EARN.FULL" : "TEAM.CHAT.HELP_EARN");
    askChipLocTxt->SetParams({TextParam::Written(aid->name)});
    SetIsOwn(aid->IsItMe());
    helpAndEarnBtn->SetActive(!aid->IsItMe());
    helpAndEarnBtn->SetInteractable(Config().isSendAidActive && !isFull && !aid->IsItMe() && aid->availableToSend);
    contentTrans->setWidth(aid->IsItMe() ? ownAidWidth : othersAidWidth);
}

// Only adds the cells that are missing, as a reused bubble keeps those it has: with 3 present and
// a capacity of 5 it makes two more, and with 5 present none.
void TeamAskChipMessageItem::CreateAidCells(const QString& amount) {
    while (cells.size() < std::min(AidCapacity(), mostShownAidCells)) {
        auto* cell = Instantiate<AidCell>(chipAidCounterGO, contentTrans);
        cell->Setup(amount, false);
        cells.append(cell);
    }
}

// Also empties cells that an earlier request had filled: 2 collected of 5 fills cells 0 and 1 and
// clears 2 to 4. A count beyond the last cell just fills them all.
void TeamAskChipMessageItem::ConfigureAidCells(int collected) {
    for (int index = 0; index < cells.size(); ++index) {
        if (cells[index]) cells[index]->ChangeState(index < collected);
    }
}

// Clears availableToSend on the shared request before sending, so a later SetData with the same
// object does not enable the button again.
void TeamAskChipMessageItem::OnHelpAndEarnClicked() {
    if (!aidViewModel) return;
    aidViewModel->availableToSend = false;
    helpAndEarnBtn->SetInteractable(false);
    // DbId is the id of the member who asked; AddAid sets it on the bubble.
    SendChipAidRequest(DbId).Send();
}

void TeamBubbleMessaging::CreatePools() {
    BaseOfBubbleMessaging::CreatePools();
    // The property is looked up by name at run time, so renaming it would compile and quietly give
    // a capacity of 0.
    const int capacity = property("maxItemCount").toInt();
    askChipPool.emplace(askChipTemplate, contentSizeFitter, 0, capacity, false);
    updateMsgPool.emplace(updateMsgTemplate, contentSizeFitter, 0, capacity, false);
}

template <class Row>
Row* TeamBubbleMessaging::Take(ObjectPool& pool) {
    if (Row* row = pool.GetObject<Row>()) return row;
    // Every copy is in use: the oldest of this kind makes way.
    for (int index = 0; index < items.size(); ++index) {
        // The first match counts as the oldest. It must leave the list and be deactivated before
        // the pool is asked again, since that is what frees a row for the second GetObject.
        if (auto* oldest = qobject_cast<Row*>(items[index])) {
            items.removeAt(index);
            oldest->SetActive(false);
            return pool.GetObject<Row>();
        }
    }
    // Reached when the pool gives nothing and the list holds no row of this type; the callers then
    // leave the entry out.
    return nullptr;
}

// The dynamic type of the entry decides how it is drawn, and an entry of neither type is ignored.
void TeamBubbleMessaging::AddItem(const ITeamChatData& entry) {
    if (const auto* line = dynamic_cast<const TeamChatViewModel*>(&entry)) {
        if (line->IsSystemMessage()) return AddTeamInformMessage(*line);
        return BaseOfBubbleMessaging::AddItem({.isSenderMe = line->userId == SignedIn::DbId(),
                                               .name = line->name,
                                               .photo = line->photoUrl,
                                               .date = DateUtils::MillisecondToUtcTime(line->messageDateMs),
                                               .message = line->message,
                                               .dbId = line->userId,
                                               .messageId = line->messageId,
                                               .canMerge = true,
                                               .badgeUrl = line->badgeUrl});
    }
    if (const auto* aid = dynamic_cast<const TeamAidViewModel*>(&entry)) AddAid(*aid);
}

void TeamBubbleMessaging::AddTeamInformMessage(const TeamChatViewModel& line) {
    // A line that cannot be read, or an act that is not shown, is left out; the rest of the history still draws.
    if (!line.teamActInformation || !line.teamActInformation->ShownType()) return;
    auto* row = Take<TeamInformChatItem>(*updateMsgPool);
    if (!row) return;
    row->Configure(line);
    Append(row);
}

void TeamBubbleMessaging::AddAid(const TeamAidViewModel& aid) {
    // The stored request is the one that stays complete, so the bubble keeps a handle on it.
    std::shared_ptr<TeamAidViewModel> stored;
    for (const auto& candidate : Me().Team().Chat()->aids) {
        if (candidate->userId == aid.userId) stored = candidate;
    }
    // The bubble keeps its request beyond this call, so when no stored one matches it gets a copy
    // of its own instead of a pointer to the parameter.
    if (!stored) stored = std::make_shared<TeamAidViewModel>(aid);
    for (social::BaseOfMessageItem* row : items) {
        auto* bubble = qobject_cast<TeamAskChipMessageItem*>(row);
        // A member has one bubble at a time: a further request from the same member refreshes that
        // bubble where it stands and does not append another.
        if (bubble && bubble->DbId == aid.userId) return bubble->SetData(stored);
    }
    auto* bubble = Take<TeamAskChipMessageItem>(*askChipPool);
    if (!bubble) return;
    bubble->DbId = aid.userId;
    bubble->SetIsPhotoEnable(true);
    bubble->SetData(stored);
    bubble->SetPhotoURL(stored->photoUrl, aid.userId, {}, {});
    bubble->SetUserName(stored->name, true);
    Append(bubble);
}

void TeamChatTab::OpenTeamChat() {
    MenuManager::NavigateTo(Menus::GlobalChat, social::ChatMenu::Args(social::ChatMenu::ChatType::TEAM));
}

void TeamChatTab::OnCreated() {
    askChipButton->OnClick.AddListener(this, &TeamChatTab::OnAskChipButtonClicked);
    joinButton->OnClick.AddListener(this, &TeamChatTab::OnJoinClicked);
    retryButton->OnClick.AddListener(this, &TeamChatTab::UpdateState);
    // The callbacks hold the tab through a QPointer, so a call that comes after the tab is
    // destroyed does nothing.
    askChipRemainingTimer.SetOnElapsed([tab = QPointer(this)](Timer& timer) {
        if (tab) tab->OnRemainingTimeElapsed(timer);
    });
    askChipRemainingTimer.SetOnTimeOver([tab = QPointer(this)](Timer&) {
        if (tab) tab->OnRemainingTimeOver();
    });
}

void TeamChatTab::OnRemainingTimeElapsed(const Timer& timer) {
    remainingAskChipTimeText->SetText(DateUtils::ToStringDayOrHHMMSS(timer.ToTimeSpan(), false));
}

void TeamChatTab::OnShow() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnSendTeamAid, this, &TeamChatTab::OnTeamAidSent);
    listening.Add(hub.OnCreateTeamAid, this, &TeamChatTab::OnAidCreated);
    listening.Add(hub.OnTeamChat, this, &TeamChatTab::OnTeamChatHistoryReceived);
    listening.Add(hub.OnTeamConfigReceived, this, &TeamChatTab::UpdateState);
    listening.Add(hub.OnStandaloneTeamChat, this, &TeamChatTab::OnTeamChatReceived);
    listening.Add(hub.OnStandaloneTeamAid, this, &TeamChatTab::OnTeamAidReceived);
    listening.Add(hub.OnUserVariablesUpdate, this, &TeamChatTab::OnUserVariableUpdate);
    // Comes after the subscriptions because it may send the history request, whose answer needs a
    // listener.
    UpdateState();
}

void TeamChatTab::OnHide() {
    listening.Clear();
    askChipRemainingTimer.Stop();
    // Messages are reported as seen only if the history was on the page; hiding the tab while it
    // still loads leaves them new.
    if (State() == UIState::READY && Me().Team().AnyNewMessage()) TeamMessageSeenRequest().Send();
}

void TeamChatTab::UpdateState() {
    TeamViewModel& team = Me().Team();
    if (!team.HasTeam()) return uiUpdater->SetState(UIState::NO_TEAM);
    // Until the history is marked as fetched, each call sends the request again, which is what the
    // retry button relies on. The answer leads back here and, with the mark set, on to the ready
    // state.
    if (!team.Chat()->isFetched) {
        uiUpdater->SetState(UIState::LOADING);
        TeamChatHistoryRequest().Send();
        return;
    }
    uiUpdater->SetState(UIState::READY);
    UpdateAskChipButton();
    LoadHistory();
    UpdateFooterState();
}

void TeamChatTab::LoadHistory() {
    const auto& chat = *Me().Team().Chat();
    // These plain pointers are borrowed from the stored chat and are used only within this call.
    std::vector<const ITeamChatData*> entries;
    for (const auto& line : chat.messages) {
        if (line->isChatItem) entries.push_back(line.get());
    }
    for (const auto& aid : chat.aids) entries.push_back(aid.get());
    // The sort is stable, so a message and an aid request with the same date keep the order of
    // collection, the message first.
    std::ranges::stable_sort(entries, {}, &ITeamChatData::MessageDateMs);
    bubbleMessaging->ClearItems();
    bubbleMessaging->SetArg(this);
    for (const ITeamChatData* entry : entries) bubbleMessaging->AddItem(*entry);
}

// The first obstacle found wins. A muted player below the required level sees LEVEL, and MUTED
// only appears once the checks before it pass.
void TeamChatTab::UpdateFooterState() {
    FooterState state = FooterState::READY;
    if (!Config().isTeamActive) {
        state = FooterState::DEACTIVE;
    } else if (!Me().IsLinkedAnySocialPlatform()) {
        state = FooterState::LOGIN;
    } else if (Me().Level() < Config().minAvailableLevel) {
        state = FooterState::LEVEL;
        levelBarrierLocalizationText->SetParams({Config().minAvailableLevel});
    } else if (Me().Muted() > 0) {
        state = FooterState::MUTED;
    }
    footerUpdater->SetState(state);
}

void TeamChatTab::UpdateAskChipButton() {
    const bool isAvailable = Config().IsAidRequestAvailable() && Config().isSendAidActive;
    askChipButton->SetInteractable(isAvailable);
    remainingAskChipTimeObject->setVisible(!isAvailable);
    // Stopped before anything is decided, so an earlier countdown cannot go on writing over the
    // text. When a new one runs out, OnRemainingTimeOver calls this method again to re-enable the
    // button.
    askChipRemainingTimer.Stop();
    const qint64 remaining = Config().AidRequestRemainingTime();
    // With aid switched off the time may be over already: then there is nothing to count down.
    if (isAvailable || remaining <= 0) return remainingAskChipTimeText->SetText({});
    askChipRemainingTimer.Start(double(remaining));
}

// Adds no bubble itself; new lines are drawn by OnTeamChatReceived.
void TeamChatTab::SendMessage(const QString& message, int) {
    TeamMessageRequest(message).Send();
}

void TeamChatTab::OnAskChipButtonClicked() {
    if (!Config().IsAidRequestAvailable()) {
        return InGameNotification::AddWithLocalizationUnique("TEAM.CHAT.ASK_CHIPS_RECOVER_TIME",
                                                             SOUNDS::NOTIFICATION_BAR);
    }
    // Stays disabled until UpdateAskChipButton works out the state anew, which keeps a second tap
    // from sending another request.
    askChipButton->SetInteractable(false);
    CreateTeamAidRequest().Send();
}

void TeamChatTab::OnAidCreated(const CreateTeamAidViewModel& answer) {
    TeamActionResultNotifier::NotifyUniqueExceptSuccess(answer.result);
    // Runs after a refusal too, so the button comes back if a request is still available.
    UpdateAskChipButton();
}

void TeamChatTab::OnTeamAidSent(const SendTeamAidViewModel& answer) {
    TeamActionResultNotifier::NotifyUniqueExceptSuccess(answer.result);
}

void TeamChatTab::OnTeamChatReceived(const std::shared_ptr<TeamChatViewModel>& line) {
    // Before the history is fetched nothing is drawn here, because LoadHistory clears the bubbles
    // and rebuilds them from the stored chat.
    if (Me().Team().Chat()->isFetched && line->isChatItem) bubbleMessaging->AddItem(*line);
}

void TeamChatTab::OnTeamAidReceived(const std::shared_ptr<TeamAidViewModel>& aid) {
    if (!Me().Team().Chat()->isFetched) return;
    bubbleMessaging->AddItem(*aid);
    if (aid->IsItMe()) UpdateAskChipButton();
}

void TeamChatTab::OnUserVariableUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf(UserVariableNames::TEAM_OBJECT)) UpdateState();
}

void TeamChatTab::OnJoinClicked() {
    // The one door decides: teams may be switched off, and then the list must not open.
    TeamMenu::OpenTeamMenu();
}

}  // namespace tessel::teams
