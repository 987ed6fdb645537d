/*
 * Shows recently met players, or a notice to link an account, a loading state or an empty one. Hub
 * events and the retry button lead to UpdateState, which draws the list held by the account while
 * the last request is recent, and otherwise sends a new one and waits for OnRecentPlayed.
 */
#include "social/recently_played/RecentPlayedMenu.h"

#include "app/GameManager.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/system/Clock.h"
#include "protocol/account/AccountViewModel.h"
#include "social/account_linking/AccountLinkingArgs.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

void RecentPlayedMenu::OnCreated() {
    linkAccountBtn->OnClick.AddListener(this, &RecentPlayedMenu::OnLinkAccountClicked);
    retryButton->OnClick.AddListener(this, &RecentPlayedMenu::AskAgain);
    uiUpdater->OnUnanswered.AddListener(this, [this] { isAwaitingAnswer = false; });
}

void RecentPlayedMenu::OnShow() {
    BaseNotificationMenu::OnShow();
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnSetRecentPlayed, this, &RecentPlayedMenu::OnRecentPlayed);
    listening.Add(hub.OnUserVariablesUpdate, this, &RecentPlayedMenu::OnUserVariablesUpdate);
    listening.Add(hub.OnFinishGame, this, &RecentPlayedMenu::UpdateState);
    UpdateState();
}

void RecentPlayedMenu::OnHide() {
    listening.Clear();
}

void RecentPlayedMenu::UpdateState() {
    const auto account = GameManager::Account();
    if (!account->IsLinkedAnySocialPlatform()) return uiUpdater->SetForceState(UI_STATES::LINK_ACCOUNT);
    const auto& held = account->RecentPlayedPlayers();
    // Age is counted from the request, not the answer. With a request at 100.0, the list is still
    // good at 130.0 and asked for again just after.
    const bool isFresh = lastRequestTime > 0 && Clock::RealSeconds() - lastRequestTime <= requestFrequency;
    if (held && !isAwaitingAnswer && isFresh) {
        shownList = held;
        if (held->players.empty()) return uiUpdater->SetForceState(UI_STATES::EMPTY);
        uiUpdater->SetForceState(UI_STATES::READY);
        // Rows keep bare pointers into the list, so the closure shares its ownership and keeps the
        // entries alive even if the account takes a newer list.
        infinityScrollView->Setup<RecentPlayedItem>(
            held->players.size(),
            [list = held](int index, RecentPlayedItem& row) { row.SetPlayer(&list->players[index]); });
        return;
    }
    // A game that finishes while a request is out ends here, without a second request.
    if (isAwaitingAnswer) return uiUpdater->SetForceState(UI_STATES::LOADING);
    uiUpdater->SetForceState(UI_STATES::LOADING);
    isAwaitingAnswer = true;
    lastRequestTime = Clock::RealSeconds();
    RecentPlayedRequest().Send();
}

void RecentPlayedMenu::OnRecentPlayed() {
    // Cleared first, or UpdateState would stay in the loading state.
    isAwaitingAnswer = false;
    UpdateState();
}

void RecentPlayedMenu::OnUserVariablesUpdate(const UserVariableUpdateViewModel& update) {
    if (update.IsMyChangeOf("account_linking")) UpdateState();
}

void RecentPlayedMenu::OnLinkAccountClicked() {
    MenuManager::NavigateTo(Menus::AccountLinking, AccountLinkingArgs{});
}

}  // namespace tessel::social
