/*
 * Requests the board of the current tab and shows the reply. UpdateList locks the controls and
 * sends the request; OnSetLeaderBoard unlocks them, picks the UI state, resets the countdown and
 * starts FillPodium, which hands over to FillList once the podium is complete. currentIndex
 * decides both what is asked for and which replies are accepted. Enable has to come before a
 * request, since it subscribes to the replies, and Disable drops those subscriptions. When the
 * countdown ends, UpdateList runs again.
 */
#include "ui/leaderboards/LeaderBoardComponent.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/vocabulary/VariableNames.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/leaderboards/LeaderboardMessages.h"
#include "store/analytics/AnalyticFactory.h"
#include "ui/leaderboards/SpecialLeaderboard.h"

namespace tessel {

namespace {

using UI_STATES = LeaderBoardComponent::UI_STATES;

constexpr double podiumStepSeconds = 0.5;

UI_STATES LookOf(const SetLeaderBoardViewModel& board) {
    if (board.leaderBoardType != LEADERBOARD_TYPES::FRIENDLY)
        return board.people.empty() ? UI_STATES::LIST_EMPTY : UI_STATES::READY;
    // The player alone does not make a friends' board: one entry that is the player gives 1 > 1,
    // so NO_BUDDY, while one entry for somebody else gives 1 > 0, so READY.
    const bool listsMe = std::ranges::count(board.people, GameManager::Account()->DbId(), &LeaderboardPerson::dbId) > 0;
    return board.people.size() > (listsMe ? 1 : 0) ? UI_STATES::READY : UI_STATES::NO_BUDDY;
}

}  // namespace

LeaderBoardComponent::LeaderBoardComponent()
    : timer(
          [this](Timer& left) {
              if (timerText) timerText->SetText(left.ToStringHHDDMM());
          },
          [this](Timer&) { UpdateList(); }) {}

void LeaderBoardComponent::Enable(LEADERBOARD_TYPES customTab) {
    if (customTab == LEADERBOARD_TYPES::SPECIAL && !HasSpecialLeaderboard()) customTab = LEADERBOARD_TYPES::DAILY;
    currentIndex = GetLeaderboardTypeIndex(customTab);
    // currentIndex is set beforehand because Enable() only lifts -1 to 0. UpdateList follows
    // because Enable() subscribes and clears the flag that would stop it.
    Enable();
    UpdateList();
}

void LeaderBoardComponent::Enable() {
    // Disable leaves requestInProgress as it was, so a request cut off by closing would otherwise
    // block UpdateList after reopening.
    SetRequestInProgress(false);
    currentIndex = std::max(currentIndex, 0);
    listening.Add(SFSObserver::Instance().OnSetLeaderBoard, this, &LeaderBoardComponent::OnSetLeaderBoard);
    listening.Add(SFSObserver::Instance().OnUserVariablesUpdate, this, &LeaderBoardComponent::OnUserVariableUpdate);
    // The tabs, locked while a board is on its way, open again when none comes.
    listening.Add(uiUpdater->OnUnanswered, this, &LeaderBoardComponent::OnUnanswered);
    if (retryButton) listening.Add(retryButton->OnClick, this, &LeaderBoardComponent::UpdateList);
}

void LeaderBoardComponent::Disable() {
    listening.Clear();
    timer.Stop();
    ClearList();
    currentIndex = -1;
}

LEADERBOARD_TYPES LeaderBoardComponent::CurrentLeaderboard() {
    // An index out of range, such as the -1 left by Disable, is corrected in the member itself,
    // not just for this lookup.
    if (currentIndex < 0 || currentIndex >= LeaderboardCount()) currentIndex = 0;
    return TemplateEnum<LEADERBOARD_TYPES>(this, leaderboardTypes.value(currentIndex));
}

void LeaderBoardComponent::UpdateLeaderboard(int index) {
    currentIndex = index;
    ClearList();
    UpdateList();
}

void LeaderBoardComponent::ClearList() {
    podiumFill.Stop();
    SetIsFillingPodium(false);
    scrollList->Clear();
}

void LeaderBoardComponent::UpdateList() {
    const LEADERBOARD_TYPES type = CurrentLeaderboard();
    if (type == LEADERBOARD_TYPES::TEAM_BATTLE || requestInProgress) return;
    // Returns before the controls are locked, as no request is sent; OnUserVariableUpdate tries
    // again when the linked accounts change.
    if (type == LEADERBOARD_TYPES::FRIENDLY && !GameManager::Account()->IsLinkedAnySocialPlatform())
        return uiUpdater->SetState(UI_STATES::LINK_ACCOUNT);

    SetRequestInProgress(true);
    uiUpdater->SetState(UI_STATES::LOADING);
    GetLeaderBoardRequest(type, 0, pageSize).Send();
    store::AnalyticFactory::Instance().Leaderboard(type);
}

void LeaderBoardComponent::SetRequestInProgress(bool isInProgress) {
    requestInProgress = isInProgress;
    for (SceneNode* control : closableItemsWhenRequest) control->SetInteractable(!isInProgress);
}

void LeaderBoardComponent::OnUserVariableUpdate(const UserVariableUpdateViewModel& update) {
    if (CurrentLeaderboard() == LEADERBOARD_TYPES::FRIENDLY &&
        update.changedVars.contains(UserVariableNames::LINKED_ACCOUNTS))
        UpdateList();
}

void LeaderBoardComponent::OnSetLeaderBoard(const Board& board) {
    if (board->leaderBoardType != CurrentLeaderboard()) return;
    SetRequestInProgress(false);
    if (podiumBgImageUpdater) podiumBgImageUpdater->SetState(currentIndex);
    uiUpdater->SetState(LookOf(*board));
    ShowPeriod(*board);
    // Stops a podium that is still being filled, so that two routines do not work on the same
    // places.
    ClearList();
    podiumFill = StartCoroutine(FillPodium(board));
}

void LeaderBoardComponent::ShowPeriod(const SetLeaderBoardViewModel& board) {
    // Counting down from nothing would ask for the board again at once, and without end.
    const bool isTimed = typesWithTimer.contains(EnumName(board.leaderBoardType)) && board.remainingTime > 0;
    timer.Stop();
    if (isTimed) timer.Start(double(board.remainingTime));
    Scene::SetActive(timerText, isTimed);
    if (dateText) dateText->SetText(Localization::Culture().toString(board.date.date(), QLocale::ShortFormat));
}

// The board is taken by value: the coroutine holds its own shared_ptr across the waits, where a
// reference could dangle.
Routine LeaderBoardComponent::FillPodium(Board board) {
    SetIsFillingPodium(true);
    for (BaseOfLeaderboardItem* place : podiumItems) place->SetActive(false);
    const int taken = std::min(int(podiumItems.size()), int(board->people.size()));
    for (int index = 0; index < taken; ++index) {
        podiumItems[index]->SetActive(true);
        podiumItems[index]->LoadItem(*board, index);
        co_await WaitSeconds(podiumStepSeconds);
    }
    SetIsFillingPodium(false);
    FillList(board);
}

void LeaderBoardComponent::FillList(const Board& board) {
    const int podiumSize = int(podiumItems.size());
    const int rows = std::max(int(board->people.size()) - podiumSize, 0);
    if (rows > 0 && isPlayProfileSounds) AudioManager::Play(SOUNDS::LEADERBOARD_PROFILES);
    // The list starts where the podium ends: 3 places and 50 people leave 47 rows, and row 0 loads
    // index 3. The callback's copy of the pointer keeps the board alive for as long as the
    // callback exists.
    scrollList->Setup<BaseOfLeaderboardItem>(
        rows, [board, podiumSize](int index, BaseOfLeaderboardItem& row) { row.LoadItem(*board, index + podiumSize); });

    if (board->my.rank <= podiumSize) return;
    // Ranks count from 1 and rows from 0, so rank 10 below a podium of 3 scrolls to row 6. A
    // player who is not listed gets the last row, 46 when there are 50 people.
    const int myPlace = board->iAmInList ? board->my.rank : int(board->people.size());
    scrollList->ScrollTo(myPlace - podiumSize - 1);
}

}  // namespace tessel
