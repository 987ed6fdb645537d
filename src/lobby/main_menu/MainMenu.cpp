/*
 * Runs the lobby screen and decides what happens whenever it comes to the front. The first
 * showing, a return from another menu, a closed popover, a finished ad, a parsed link or a new
 * challenge all lead to ShowAnyPopup, which restarts a short wait. After the wait an unfinished
 * game is rejoined, or the chain opens one pop-up, whose closing starts the round again. The event
 * subscriptions live in one set that is filled while showing and emptied before hiding. The online
 * count, the team items and the tracking question are started alongside.
 */
#include "lobby/main_menu/MainMenu.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/bridge/NativeUtilsFactory.h"
#include "app/localization/Localization.h"
#include "app/utils/StringUtils.h"
#include "lobby/game_buttons/MainMenuGamePlayBtn.h"
#include "lobby/main_menu/AutoPopups.h"
#include "net/SFSObserver.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/animation/Tween.h"
#include "platform/system/Clock.h"
#include "platform/system/Preferences.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/products/MarketSettingsViewModel.h"
#include "protocol/rooms/RoomRequests.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/KnockoutConfigViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "protocol/zone/ZoneMessages.h"
#include "social/challenges/ChallengeReceiveViewController.h"
#include "store/ads/AdMedian.h"
#include "store/analytics/AnalyticFactory.h"
#include "store/startup/DynamicLinkHelper.h"
#include "tutorials/controller/TutorialController.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::lobby {

namespace {

// Holds the id of the last tournament that was announced.
constexpr char KNOCKOUT_ANIM_PREF_KEY[] = "knockoutAnimList";
constexpr double popupPauseSeconds = 0.25;
constexpr float scrollHintSeconds = 0.9f;
constexpr double onlineCountGapSeconds = 15;
constexpr int onlineCountRequestsPerVisit = 3;
constexpr double trackingQuestionDelaySeconds = 1.5;

}  // namespace

void MainMenu::OnCreated() {
    for (QQuickItem* item : Scene::Subtree(this)) {
        // A button set by the scene is kept; otherwise the first match in the subtree is taken.
        if (!knockoutBtn) knockoutBtn = qobject_cast<MainMenuKnockoutBtn*>(item);
    }
    if (knockoutAnimGO) knockoutAnimGO->OnClick.AddListener(this, &MainMenu::OnKnockoutAnimClicked);

    AddScreenPopups(popups, rewardBtn);
    // These rules may capture this, because the chain is a member and goes when the menu does.
    popups.Add(AUTO_LB::PROMOTION, [this] { return ShowPromotion(); });
    popups.Add(AUTO_LB::CHALLENGE, [this] { return ShowChallenge(); });
    popups.Add(AUTO_LB::KNOCKOUT_ANIM, [this] { return ShowKnockoutAnim(); });
}

void MainMenu::OnBeforeShow(Answer onComplete, const std::any& param) {
    // Clears the visit's list before anything can ask for a pop-up; the session counts stay.
    popups.BeginVisit();
    Scene::SetActive(freezoneTag, GameManager::Account()->GetProductRemainingTime(PRODUCT_TYPES::PRIORITY_SUPPORT) > 0);
    // The cast gives null when the scene has no such controller, and the lobby then does without
    // challenges.
    if (auto* challenges = qobject_cast<social::ChallengeReceiveViewController*>(challengeReceiveViewController)) {
        listening.Add(challenges->OnChallengeUpdated, this, &MainMenu::OnChallengeUpdate);
    }
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void MainMenu::OnAfterShow(Callback onComplete, const std::any& param) {
    listening.Add(SFSObserver::Instance().OnSetOnlinePeople, this, &MainMenu::OnSetOnlinePeople);
    listening.Add(Localization::OnLanguageCodeChangeEvent(), this, &MainMenu::ShowKnownOnlineCount);
    listening.Add(SFSObserver::Instance().OnTeamConfigReceived, this, &MainMenu::UpdateTeamItems);
    listening.Add(store::DynamicLinkHelper::Instance().OnLinkParsed, this, &MainMenu::OnDynamicLinkParsed);
    listening.Add(GameManager::Admedian()->OnInterstitialShowCompleteEvent, this,
                  &MainMenu::OnInterstitialShowCompleteEvent);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    // Subscribed after the base class has finished, so a menu change announced during its work
    // does not reach OnMenuChange. The call to ShowAnyPopup below covers this showing.
    listening.Add(MenuManager::OnMenuChangeEvent(), this, &MainMenu::OnMenuChange);

    if (const auto* family = ParamAs<MainLobbyTabType>(param)) gameShelf->ShowFamily(*family);
    if (knockoutBtn) knockoutBtn->UpdateStatus();
    // The parameter has to be passed on, since Args inside it turn the visit into quick play.
    ShowAnyPopup(param);
    // Quick play without the chips for it has gone on to the store.
    if (!IsMenuOnScreen()) return;
    CheckIDFA();
    ShowKnownOnlineCount();
    if (GameManager::OnlineGameSettings()->IsShowOnlineCount()) StartCoroutine(RefreshOnlineCount());
    UpdateTeamItems();
    if (const auto& special = GameManager::OnlineGameSettings()->SpecialLeaderboard())
        specialLeaderboardItem->StartCountDown(double(special->TTL().RemainingTime()));
}

void MainMenu::OnBeforeHide(Answer onComplete) {
    // Emptied first, so that events raised while hiding cannot ask for another pop-up. A wait
    // already under way is not stopped here; ShowPopupSoon checks the current menu when it ends.
    listening.Clear();
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void MainMenu::ReturnPreviousMenu() {
    MenuManager::ExitGame();
}

void MainMenu::OnFrame() {
    // A finger on the row takes it over: a tile tapped while the row slides by is the tile the player meant.
    if (scrollRect && Pointer::WasPressed()) Tweens::KillAll(scrollRect);
}

void MainMenu::UpdateTeamItems() {
    const TeamConfigViewModel& teams = GameManager::Account()->TeamConfig();
    for (LevelBarrierItem* barrier : levelBarrierItems) barrier->UpdateItem(teams.minAvailableLevel);
    for (TimedEventItem* event : timedEventItems) event->StartCountDown(double(teams.CupRemainingTime()));
}

void MainMenu::OnMenuChange(const MenuChangeArgs& change) {
    // Called without the parameter, so coming back to the lobby does not repeat a quick-play
    // redirect.
    if (change.CurrentMenu == Menus::MainLobby) ShowAnyPopup();
}

void MainMenu::OnInterstitialShowCompleteEvent(const store::InterstitialShowCompleteArgs& ad) {
    // The closing of a wait overlay brings the lobby to the front by itself.
    if (!ad.UsingLoading) ShowAnyPopup();
}

void MainMenu::ShowAnyPopup(const std::any& param) {
    // A redirect goes ahead of the tutorial and visibility checks and schedules no pop-up.
    if (const Args* redirect = ParamAs<Args>(param)) {
        return MainMenuGamePlayBtn::ContinueToJoinGame(
            redirect->RedirectGameType, MainMenuGamePlayBtn::JOIN_TYPE::QUICK_PLAY, redirect->AnalyticJoinPath);
    }
    // The request is dropped here, not queued; a later event has to ask again.
    if (tutorials::TutorialController::ShowingTutorialType() || !IsActiveInScene()) return;
    // Stopping the earlier wait merges a burst of events into one pop-up. Requests at 0 and 0.1
    // seconds give a single attempt at about 0.35 seconds.
    pendingPopup.Stop();
    pendingPopup = StartCoroutine(ShowPopupSoon());
}

Routine MainMenu::ShowPopupSoon() {
    // An unfinished game is rejoined without the pause.
    if (!GameManager::Account()->HasIncompleteGame()) co_await WaitSeconds(popupPauseSeconds);
    // Asked again after the wait, because the player may have left the lobby meanwhile.
    if (MenuManager::CurrentMenu() == Menus::MainLobby) ExecuteShowAnyPopup();
}

void MainMenu::ExecuteShowAnyPopup() {
    const auto account = GameManager::Account();
    if (account->HasIncompleteGame()) {
        ReconnectGameRequest(account->IncompleteRoomId()).Send();
        // Reset only after the request has taken the id; the other way round it would ask for room
        // 0.
        return account->SetIncompleteRoomId(0);
    }
    // The exchange runs only when no pop-up was shown, so the hint waits for the first quiet
    // moment and then plays once at most.
    if (!popups.ShowNext() && std::exchange(isFirstOpen, false)) PlayScrollHint();
}

void MainMenu::PlayScrollHint() {
    if (!scrollRect) return;
    const auto scrollTo = [view = scrollRect](float position) { view->SetHorizontalPosition(position); };
    // Slides to the far end and back in 1.8 seconds. The tweens belong to scrollRect, which is how
    // KillAll in OnFrame can stop them at a touch.
    Tweens::Sequence(scrollRect)
        .Append(Tweens::Value(scrollRect, 0, 1, scrollHintSeconds, scrollTo))
        .Append(Tweens::Value(scrollRect, 1, 0, scrollHintSeconds, scrollTo));
}

bool MainMenu::ShowPromotion() {
    const auto settings = GameManager::OnlineGameSettings();
    for (const ProductPtr& product : settings->MarketSettings().GetValidProducts(PRODUCT_PLACES::MAIN_LOBBY)) {
        const PromotionItem* promotion = promotionController->GetPromotionItemOnScreen(*product);
        // Skips products without an item on screen and those whose popover was shown before. One
        // call opens one popover at most; the next promotion waits for a later walk of the chain.
        if (!promotion || promotion->Popup()->IsShowBefore()) continue;
        AudioManager::Play(SOUNDS::LIGHT_BOX);
        promotion->Popup()->OnPopoverHideEvent.AddListener(this, &MainMenu::OnPopoverHide);
        promotion->Popup()->Show(STORE_PATHS::AUTO_LB_PROMOTION, {}, true);
        return true;
    }
    return false;
}

void MainMenu::OnPopoverHide(BaseOfPopover* sender) {
    // Left attached, the listener would also answer later closings of this popover, and a second
    // opening from here would attach it again.
    sender->OnPopoverHideEvent.RemoveListener(this, &MainMenu::OnPopoverHide);
    ShowAnyPopup();
}

bool MainMenu::ShowChallenge() {
    auto* challenges = qobject_cast<social::ChallengeReceiveViewController*>(challengeReceiveViewController);
    return challenges && challenges->TryToShow();
}

bool MainMenu::ShowKnockoutAnim() {
    if (!knockoutAnimGO || !knockoutBtn || !knockoutBtn->IsActiveOnLobby()) return false;
    const KnockoutConfigViewModel& tournament = GameManager::OnlineGameSettings()->KnockoutConfig();
    // Only the latest id is kept: after tournament 7 was announced, tournament 8 differs from the
    // stored 7 and is due.
    const bool wasAnnounced = Preferences::GetInt(KNOCKOUT_ANIM_PREF_KEY) == tournament.KnockoutId();
    if (wasAnnounced || tournament.StateByMe() != KNOCKOUT_STATE::READY) return false;
    knockoutAnimGO->SetActive(true);
    // Noted when the animation appears, not when it is tapped, so leaving the lobby without a tap
    // does not bring it back.
    Preferences::SetInt(KNOCKOUT_ANIM_PREF_KEY, tournament.KnockoutId());
    return true;
}

void MainMenu::OnKnockoutAnimClicked() {
    knockoutAnimGO->SetActive(false);
    ShowAnyPopup();
}

void MainMenu::ShowKnownOnlineCount() {
    // Cleared first, so that no old count or old language remains when the count is switched off
    // or not yet known.
    onlineCount->SetText({});
    const auto settings = GameManager::OnlineGameSettings();
    if (settings->IsShowOnlineCount() && settings->OnlinePeople()) OnSetOnlinePeople(*settings->OnlinePeople());
}

Routine MainMenu::RefreshOnlineCount() {
    // With no earlier request the three go out at about 0, 15 and 30 seconds. If the last one was
    // sent at 100 and it is now 105, the wait is 100 + 15 - 105 = 10 seconds.
    for (int request = 0; request < onlineCountRequestsPerVisit; ++request) {
        // The gap also holds from one visit to the next.
        const double wait =
            onlineUserLastRefreshTime ? *onlineUserLastRefreshTime + onlineCountGapSeconds - Clock::RealSeconds() : 0;
        if (wait > 0) co_await WaitRealSeconds(wait);
        // Noted at sending, so the gap does not depend on when, or whether, the answer arrives.
        onlineUserLastRefreshTime = Clock::RealSeconds();
        GetOnlinePeopleRequest().Send();
    }
}

void MainMenu::OnSetOnlinePeople(const SetOnlinePeopleViewModel& people) {
    onlineCount->SetMarkup(StringUtils::ToDotNumber(people.onlineCount) + ' ' +
                           Localization::GetText("PLAYER_LIST_ONLINE"));
}

void MainMenu::CheckIDFA() {
    // The system's status is read once per menu object. The exchange below then turns the stored
    // answer to false, so later visits do not ask again.
    if (!askIdfa)
        askIdfa = NativeUtilsFactory::AppTrackingAuthorizationStatus() == IDFA_AUTHORIZATION_STATUS::NotDetermined;
    if (std::exchange(*askIdfa, false)) StartCoroutine(AskForTracking());
}

Routine MainMenu::AskForTracking() {
    co_await WaitSeconds(trackingQuestionDelaySeconds);
    NativeUtilsFactory::RequestTrackingAuthorization([](IDFA_AUTHORIZATION_STATUS status) {
        // Any status other than Authorized is reported as false.
        store::AnalyticFactory::Instance().IdfaPermissionEvent(status == IDFA_AUTHORIZATION_STATUS::Authorized);
    });
}

}  // namespace tessel::lobby
