/*
 * Keeps two lists in step: the people received and the cards on screen, where card n shows person
 * n. Showing the page, a change of setting or filter, a new list, a finished swipe and the end of
 * the countdown lead to UpdateStateAndCache, which picks the screen state, asks for more people
 * when few are left and deals cards. A swipe takes two steps: SetDiscoveryResult decides whether
 * it may happen and hands the result to the front card, then SetDiscoveryResultComplete sends it
 * and drops the front of both lists.
 */
#include "social/discovery/DiscoveryDisplayPage.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/settings/UserAppSettings.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "social/discovery/DiscoveryOutOfFree.h"
#include "ui/dialogs/InfoBoxArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

AccountViewModel& Account() {
    return *GameManager::Account();
}

// Rests on IsAllGranted, so it needs the whole set of permissions, not the e-mail alone.
bool HasEmailPermission() {
    return Account().Permissions().IsAllGranted();
}

}  // namespace

void DiscoveryDisplayPage::OnCreated() {
    likeBtn->OnClick.AddListener(this, &DiscoveryDisplayPage::OnLikeBtnClicked);
    dislikeBtn->OnClick.AddListener(this, &DiscoveryDisplayPage::OnDislikeBtnClicked);
    reportBtn->OnClick.AddListener(this, &DiscoveryDisplayPage::OnReportUserBtnClicked);
    filterDropDownBtn->OnClick.AddListener(this, &DiscoveryDisplayPage::OnFilterBtnClicked);
    activateSettingBtn->OnClick.AddListener(this, &DiscoveryDisplayPage::OnActivateSettingBtnClicked);
    linkFacebookBtn->OnClick.AddListener(this, &DiscoveryDisplayPage::OnLinkFacebookClicked);
    // The list asked for is given up, so that the next ask goes out.
    uiUpdater->OnUnanswered.AddListener(this, [this] { isGetUserListReady = true; });
    retryButton->OnClick.AddListener(this, &DiscoveryDisplayPage::UpdateStateAndCache);
    const auto tick = [this](Timer& countdown) { timerText->SetText(countdown.ToStringHHDDMM()); };
    // Built with no time on it; SetState starts it with the time left. When it runs out, a full
    // reset drops the old people and asks afresh.
    timer = std::make_unique<Timer>(0, 0, tick, [this](Timer&) { Reset(true); });
}

void DiscoveryDisplayPage::OnShow() {
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnSetUserList, this, &DiscoveryDisplayPage::OnSetUserList);
    listening.Add(hub.OnDiscoveryMatch, this, &DiscoveryDisplayPage::OnDiscoveryMatch);
    listening.Add(hub.OnUserVariablesUpdate, this, &DiscoveryDisplayPage::OnUserVariablesUpdate);
    listening.Add(GameManager::OnlineGameSettings()->OnDiscoveryFilterChange, this,
                  &DiscoveryDisplayPage::OnFilterChanged);
    listening.Add(GameManager::UserAppSettings().OnChange(USER_APP_SETTINGS::discoverySetting), this,
                  &DiscoveryDisplayPage::UpdateStateAndCache);
    discoveryFilter->Hide();
    // The filter used for the last request is compared, because a change made while the page was
    // hidden reached no listener. Before the first request there is nothing to compare, which
    // counts as new.
    const bool isNewFilter =
        !currentSettings || *currentSettings != GameManager::OnlineGameSettings()->DiscoveryFilter();
    Reset(isNewFilter);
}

void DiscoveryDisplayPage::OnHide() {
    if (GameManager::IsApplicationQuit()) return;
    listening.Clear();
    timer->Stop();
    // With the listeners gone, the answer to a pending request would go unheard, and a flag left
    // false would keep the next show from asking.
    isGetUserListReady = true;
}

// An empty answer is believed for 15 seconds only: at 14,999 ms after it this is still true, at
// 15,000 ms it is false and a new request may go out.
bool DiscoveryDisplayPage::IsDepleted() const {
    return userListDepleted && lastRefreshTime.isValid() &&
           lastRefreshTime.msecsTo(QDateTime::fromMSecsSinceEpoch(Clock::UtcMs(), Qt::UTC)) < depletionMs;
}

void DiscoveryDisplayPage::SetState(UI_STATES state) {
    if (state == UI_STATES::MAX_LIMIT_REACHED) {
        // This state can be set many times in a row, so the countdown is stopped and started again
        // from the time now left.
        timer->Stop();
        const qint64 left = Account().DiscoveryResetTime().RemainingTime();
        if (left > 0) timer->Start(double(left));
    }
    uiUpdater->SetForceState(state);
}

// The order of the checks is their priority: a missing Facebook link hides a switched-off setting,
// which hides a used-up limit. Each early return also skips the request and the dealing of cards.
void DiscoveryDisplayPage::UpdateStateAndCache() {
    using enum UI_STATES;
    const bool isSettingOn = GameManager::UserAppSettings().Discovery();
    filterDropDownBtn->SetActive(isSettingOn);
    if (!Account().IsLinkedFacebook()) {
        filterDropDownBtn->SetActive(false);
        return SetState(FB_CONNECT);
    }
    if (!isSettingOn) return SetState(ACTIVATE_SETTINGS);
    if (Account().CanDiscoveryDisplay() && Account().DiscoveryResetTime().IsBiggerThenZero() &&
        Account().DiscoveryLimit() <= 0) {
        return SetState(MAX_LIMIT_REACHED);
    }
    if (userList.empty() && IsDepleted()) return SetState(CHANGE_FILTER_NO_USER);
    SetState(userList.empty() ? LOADING : READY);

    // Asks ahead of need: with a threshold of 2 and five people, the request goes out when the
    // third swipe leaves two. The flag falls before the send, so that further calls do not ask
    // again while the answer is pending.
    if (int(userList.size()) <= cacheUserListCount && isGetUserListReady && !IsDepleted()) {
        isGetUserListReady = false;
        currentSettings = GameManager::OnlineGameSettings()->DiscoveryFilter();
        std::vector<int> excludeIds;
        // People still in hand are excluded, since OnSetUserList appends the answer without
        // looking for duplicates.
        for (const Person& person : userList) excludeIds.push_back(person.id);
        GetUserListRequest(*currentSettings, excludeIds).Send();
    }
    CacheDisplayItem();
}

// With the default start (0, -10) and step (0, 8), slot 0 is (0, -10), slot 2 is (0, 6) and slot
// -1, where a first card enters, is (0, -18).
QVector2D DiscoveryDisplayPage::SlotOf(int index) const {
    return QVector2D(sortStartPos + sortItemPosInterval * index);
}

// Reuses an inactive card before making one, and gives null once the pool is full and all its
// cards are active. The caller then deals fewer cards.
DiscoveryDisplayItem* DiscoveryDisplayPage::TakeCard() {
    for (const QPointer<DiscoveryDisplayItem>& card : itemPool) {
        if (card && !card->IsActiveSelf()) {
            card->SetActive(true);
            return card;
        }
    }
    if (itemPool.size() >= poolLimit) return nullptr;
    auto* card = Instantiate<DiscoveryDisplayItem>(displayItemTemplate, itemParent, true);
    itemPool.append(card);
    return card;
}

void DiscoveryDisplayPage::CacheDisplayItem() {
    int wanted = cacheItemCount;
    // No more cards are dealt than swipes are left: with a limit of 1 and three people waiting,
    // one card is wanted instead of three.
    if (HasEmailPermission() && Account().CanDiscoveryDisplay() && cacheItemCount >= Account().DiscoveryLimit()) {
        wanted = Account().DiscoveryLimit();
    }
    while (items.size() < wanted && items.size() < int(userList.size())) {
        DiscoveryDisplayItem* card = TakeCard();
        if (!card) break;
        // A reused card may still be movable from its time in front; only the front card gets this
        // back below.
        card->SetIsMovable(false);
        const int index = int(items.size());
        items.append(card);
        // A new card starts one slot ahead of its own, so card 2 is given slot 1 here and slot 2
        // in the loop below.
        card->SetArgs(userList[index], this, SlotOf(index - 1));
    }
    for (int index = 0; index < items.size(); ++index) {
        if (!items[index]) continue;
        // The top card is drawn in front.
        items[index]->setZ(items.size() - index);
        items[index]->SetSortingPos(SlotOf(index));
        items[index]->GoStartPos();
    }
    // The pointer turns null if the card was destroyed, so a filled list alone does not prove that
    // there is a card to judge.
    const bool hasCard = !items.isEmpty() && items.front();
    btnCanvasGroup->SetInteractable(hasCard);
    if (hasCard) items.front()->SetIsMovable(true);
}

void DiscoveryDisplayPage::OnItemReady(DiscoveryDisplayItem* item) {
    // Cards further back may report too, but the buttons act on the front card and must wait for
    // that one.
    if (items.isEmpty() || items.front() != item) return;
    btnCanvasGroup->SetInteractable(true);
    item->SetIsMovable(true);
}

// Rebuilds the cards in both cases. With false the people stay and are dealt again; with true they
// go too, along with the pending flag and the depletion mark, so the update at the end can ask at
// once.
void DiscoveryDisplayPage::Reset(bool all) {
    for (const QPointer<DiscoveryDisplayItem>& card : itemPool) {
        if (card) card->SetActive(false);
    }
    items.clear();
    if (all) {
        userList.clear();
        isGetUserListReady = true;
        userListDepleted = false;
        lastRefreshTime = {};
    }
    UpdateStateAndCache();
}

bool DiscoveryDisplayPage::SetDiscoveryResult(DISCOVERY_RESULTS result) {
    if (items.isEmpty() || !items.front() || userList.empty()) return false;
    if (!HasEmailPermission()) {
        MenuManager::NavigateTo(Menus::DiscoveryPermission);
        return false;
    }
    if (Account().DiscoveryLimit() > 0 || Account().CanDiscoveryDisplay()) {
        // Nothing is sent or counted yet: the person and the limit stay as they are until
        // SetDiscoveryResultComplete.
        items.front()->SetResult(result);
        return true;
    }
    MenuManager::NavigateTo(Menus::DiscoveryOutOfFree, DiscoveryOutOfFree::Args{userList.front()});
    return false;
}

void DiscoveryDisplayPage::SetDiscoveryResultComplete(DISCOVERY_RESULTS result) {
    // A reset may have emptied the stack meanwhile.
    if (items.isEmpty() || userList.empty()) return;
    SetDiscoveryResultRequest(userList.front().id, result).Send();
    // Both fronts must go together, or every later card would stand for the wrong person.
    items.removeFirst();
    userList.erase(userList.begin());
    // Counted down locally before the update, so that the limit check and the number of cards
    // already see this swipe.
    Account().SetDiscoveryLimit(Account().DiscoveryLimit() - 1);
    UpdateStateAndCache();
    if (result == DISCOVERY_RESULTS::LIKE) AudioManager::Play(SOUNDS::ACCEPT);
    if (result == DISCOVERY_RESULTS::DISLIKE) AudioManager::Play(SOUNDS::REJECT);
}

void DiscoveryDisplayPage::OnReportUserBtnClicked() {
    InfoBoxArgs question = InfoBoxArgs::FromKeys("REPORT", "DISCOVERY_REPORT_INFO");
    question.IsCancelBtnEnable = true;
    question.panelType = InfoBoxArgs::PANEL_TYPE::SMALL;
    // A block takes the same path as a like, so the permission and limit checks apply to it as
    // well.
    question.OkBtnClickAction = Guarded(this, [this] { SetDiscoveryResult(DISCOVERY_RESULTS::BLOCK); });
    MenuManager::ShowInfoBox(question);
}

void DiscoveryDisplayPage::OnActivateSettingBtnClicked() {
    GameManager::UserAppSettings().SetAppSettings(USER_APP_SETTINGS::discoverySetting, true, true, "none");
}

void DiscoveryDisplayPage::OnLinkFacebookClicked() {
    MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs{{LOGIN_TYPES::GOOGLE, LOGIN_TYPES::APPLE}});
}

void DiscoveryDisplayPage::OnSetUserList(const SetDiscoverDisplayListViewModel& answer) {
    userListDepleted = answer.userListDepleted;
    lastRefreshTime = QDateTime::fromMSecsSinceEpoch(Clock::UtcMs(), Qt::UTC);
    isGetUserListReady = true;
    // Added at the end, so the front person and the cards already dealt keep their indexes.
    userList.insert(userList.end(), answer.people.begin(), answer.people.end());
    UpdateStateAndCache();
}

void DiscoveryDisplayPage::OnDiscoveryMatch(const std::shared_ptr<DiscoveryMatchViewModel>& match) {
    MenuManager::NavigateTo(Menus::ItsMatch, match);
}

void DiscoveryDisplayPage::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    // A change of "discovery" matters here only while the swipes are used up and a reset time is
    // set; a change of the account link always does.
    const bool isWaitingForReset = Account().DiscoveryLimit() <= 0 && Account().DiscoveryResetTime().IsBiggerThenZero();
    if ((update.IsMyChangeOf("discovery") && isWaitingForReset) || update.IsMyChangeOf("account_linking")) {
        UpdateStateAndCache();
    }
}

}  // namespace tessel::social
