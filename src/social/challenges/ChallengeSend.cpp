/*
 * Runs the menu from which the player challenges others, with one tab for people online and one
 * for buddies. UpdateItems is the centre: it asks BlockingState whether something stands in the
 * way, gets the people for the current tab, and shows either a state or the rows. The online list
 * comes from the server, so the first pass ends in LOADING and the answer calls UpdateItems again.
 * Buddies are read directly from the account. During a tour, made-up people can stand in for both.
 */
#include "social/challenges/ChallengeSend.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/settings/UserAppSettings.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/TesselBuddy.h"
#include "protocol/common/SignedIn.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/challenges/ChallengeSendController.h"
#include "social/challenges/ChallengeSendItem.h"
#include "table/screen/GameHUD.h"
#include "table/seats/IPlayer.h"
#include "tutorials/controller/TutorialController.h"

namespace tessel::social {

namespace {

constexpr int spectatorToastSeconds = 3;

/// The made-up people of the tours: picture, level and chips.
struct TutorialPerson {
    const char* name;
    // Passed to GetTutorialImage to pick the picture.
    int image;
    int level;
    qint64 chip;
};
constexpr TutorialPerson tutorialOnlines[] = {
    {"Elif", 2, 28, 1'200'000}, {"Murat", 3, 119, 34'780'500}, {"Selin", 4, 47, 107'800'500}, {"Emre", 5, 38, 245'000}};
constexpr TutorialPerson tutorialBuddies[] = {{"Ayşe", 0, 15, 29'700}, {"Can", 1, 9, 147'000}};

// Needs the online game settings to be loaded. Each made-up person gets the same dbId of 1, so
// don't tell them apart by id.
ChallengeSend::People MadeUp(const TutorialPerson& person) {
    return {.name = person.name,
            .dbId = 1,
            .level = person.level,
            .profilePhoto = GameManager::OnlineGameSettings()->GetTutorialImage(person.image),
            .chip = person.chip};
}

}  // namespace

// Whether a tour runs is noted once, when the arguments are made, and a tour that ends later
// doesn't change it.
ChallengeSend::Args::Args(int place)
    : Place(place), IsForTutorial(tutorials::TutorialController::ShowingTutorial() != nullptr) {}

bool ChallengeSend::IsUserChallenged(int dbId) {
    const ChallengeSendController* controller = GameManager::ChallengeSendController();
    // Without a controller nobody counts as challenged.
    return controller && !controller->IsChallengable(dbId);
}

void ChallengeSend::OnCreated() {
    activateButton->OnClick.AddListener(this, &ChallengeSend::OnActivateBtnClicked);
    // The list asked for is given up, so that the next ask goes out.
    uiUpdater->OnUnanswered.AddListener(this, [this] { getChallengePeopleInProgress = false; });
    retryButton->OnClick.AddListener(this, &ChallengeSend::UpdateItems);
}

// The parameter must hold Args, as the tour flag and the place are read from it during the whole
// opening.
void ChallengeSend::OnAfterShow(Callback onComplete, const std::any& param) {
    arg = RequireParam<Args>(param);
    AudioManager::Play(SOUNDS::LIGHT_BOX);
    SFSObserver& hub = SFSObserver::Instance();
    listening.Add(hub.OnSetChallengeablePeople, this, &ChallengeSend::OnSetChallengeablePeople);
    listening.Add(hub.OnBuddyVariablesUpdate, this, &ChallengeSend::OnBuddyVariablesUpdate);
    listening.Add(hub.OnUserEnterRoom, this, &ChallengeSend::OnUserEnterRoom);
    listening.Add(hub.OnAccountLinkResponse, this, &ChallengeSend::OnLinkAccount);
    listening.Add(hub.OnBuddyOnlineStateChanged, this, &ChallengeSend::OnBuddyOnlineStateChanged);
    listening.Add(GameManager::UserAppSettings().OnChange(USER_APP_SETTINGS::showChallengeRequests), this,
                  &ChallengeSend::UpdateItems);
    if (IChallengeable* host = GameManager::Challengeable()) {
        // Registered under this object, the same key that OnBeforeHide uses to take it off.
        host->SubOnPlayersUpdatedEvent(this, Guarded(this, [this] { OnPlayersUpdated(); }));
    }
    if (GameHUD* hud = GameManager::GameHud())
        listening.Add(hud->OnGameStateUpdate, this, &ChallengeSend::OnGameStateUpdate);

    // The tab is set before its listener is added, so this change doesn't run UpdateItems. The
    // call below does it once, after the lists are reset.
    uiTabManager->SetCurrentTabIndex(int(TABS::ONLINES));
    listening.Add(uiTabManager->OnTabChangeEvent, this, &ChallengeSend::UpdateItems);
    enableList.clear();
    // A request left open by an earlier showing would otherwise keep FetchOnlineUsers from asking
    // again.
    getChallengePeopleInProgress = false;
    UpdateItems();
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
}

void ChallengeSend::OnBeforeHide(Answer onComplete) {
    listening.Clear();
    if (IChallengeable* host = GameManager::Challengeable()) host->UnSubOnPlayersUpdatedEvent(this);
    BaseOfMenu::OnBeforeHide(std::move(onComplete));
}

void ChallengeSend::OnAfterHide(Callback onComplete) {
    // Back to "not asked yet", so the next opening fetches a fresh list.
    onlinePlayers.reset();
    enableList.clear();
    infinityScrollView->Clear();
    BaseOfMenu::OnAfterHide(std::move(onComplete));
}

// The order of the checks is their priority: a spectator with challenges switched off gets the
// spectator state. READY means the people can be read now, and no value means the online list must
// be fetched first.
std::optional<ChallengeSend::UI_STATES> ChallengeSend::BlockingState() const {
    using enum UI_STATES;
    if (AccountViewModel::IsMySelfSpectator()) return SPECTATOR_CAN_NOT_CHALLENGE;
    if (!GameManager::UserAppSettings().Challenge()) return ACTIVATE_CHALLENGE;
    const bool isBuddyTab = CurrentTab() == TABS::BUDDY;
    if (isBuddyTab && !GameManager::Account()->IsLinkedAnySocialPlatform()) return LINK_ACCOUNT;
    const ChallengeSendController* controller = GameManager::ChallengeSendController();
    const int maxSendCount = GameManager::OnlineGameSettings()->ChallengeSettings().MaxSendCount();
    // With a limit of 3, the third challenge sent brings this state on both tabs.
    if (controller && controller->ChallengedCount() >= maxSendCount) return MAX_CHALLENGE;
    if (isBuddyTab) return READY;
    // The room is tested first, so the parser isn't asked about a room when none was joined.
    const bool isPrivate = EngineSmartFoxManager::LastJoinedRoom() && RoomParser::MyCurrentRoomParser().IsPrivate();
    // In a private room the online tab is for its creator. The buddy tab has already returned
    // above, so it stays open to the others.
    if (isPrivate && RoomParser::MyCurrentRoomParser().CreatorId() != SignedIn::DbId()) {
        return ONLY_ROOM_CREATOR_SEND_CHALLENGE_TO_ALL;
    }
    // An empty answer counts as well: a list with no one in it is still a list, and UpdateItems
    // turns it into NO_USER.
    if (onlinePlayers) return READY;
    return std::nullopt;
}

void ChallengeSend::UpdateItems() {
    const std::optional<UI_STATES> state = BlockingState();
    if (state == UI_STATES::SPECTATOR_CAN_NOT_CHALLENGE) {
        InGameNotification::AddWithLocalizationUnique("SPECTATOR_CAN_NOT_CHALLENGE", spectatorToastSeconds);
    }
    if (!state) {
        SetState(UI_STATES::LOADING);
        FetchOnlineUsers();
        // Tour people are filled in at once, so the work goes on below. A server request leaves
        // this empty, and its answer starts UpdateItems again.
        if (!onlinePlayers) return;
    } else if (*state != UI_STATES::READY) {
        return SetState(*state);
    }

    const bool isBuddyTab = CurrentTab() == TABS::BUDDY;
    if (isBuddyTab) {
        FetchBuddyList();
        // No redraw from here, as the scroll list is set up at the end anyway.
        SortEnableBuddyList(false);
    } else {
        enableList = onlinePlayers.value_or(std::vector<People>{});
    }
    // Set before the check for an empty list, so the right control shows in the NO_FRIEND and
    // NO_USER states too.
    Scene::SetActive(superChallenge, !isBuddyTab);
    Scene::SetActive(inviteFriends, isBuddyTab);
    if (enableList.empty()) return SetState(isBuddyTab ? UI_STATES::NO_FRIEND : UI_STATES::NO_USER);
    SetState(UI_STATES::READY);
    RefreshInfinityScroll();
}

// In a tour the online tab gets made-up people in any case, the buddy tab just when there are no
// real buddies to show.
bool ChallengeSend::IsTutorialItemsApplicableFor(TABS tab) const {
    if (!arg.IsForTutorial) return false;
    if (tab == TABS::ONLINES) return true;
    return !AccountViewModel::IsBuddiesInitialized() || GameManager::Account()->Buddies().empty();
}

void ChallengeSend::SetTutorialItemsFor(TABS tab) {
    std::vector<People> people;
    if (tab == TABS::ONLINES) {
        for (const TutorialPerson& person : tutorialOnlines) people.push_back(MadeUp(person));
        // Goes to onlinePlayers, from which UpdateItems copies the rows. The buddy branch writes
        // enableList directly, as that tab has no list of its own in between.
        onlinePlayers = people;
    } else {
        for (const TutorialPerson& person : tutorialBuddies) people.push_back(MadeUp(person));
        enableList = people;
    }
}

void ChallengeSend::FetchOnlineUsers() {
    if (IsTutorialItemsApplicableFor(TABS::ONLINES)) {
        SetTutorialItemsFor(TABS::ONLINES);
        return;
    }
    const sfs::RoomPtr room = EngineSmartFoxManager::LastJoinedRoom();
    // One request at a time: further calls do nothing until the answer comes or the wait is given
    // up. Without a room there is no id to ask for.
    if (getChallengePeopleInProgress || !room) return;
    getChallengePeopleInProgress = true;
    GetChallengeablePeopleRequest(room->Id()).Send();
}

void ChallengeSend::OnSetChallengeablePeople(const SetChallengeablePeopleViewModel& answer) {
    getChallengePeopleInProgress = false;
    std::vector<People> people;
    // Taken by value, so that the mark can be set and the person moved on without touching the
    // answer.
    for (People person : answer.peoples) {
        person.isChallenged = IsUserChallenged(person.dbId);
        // People already challenged are left out here, while the buddy tab keeps them and passes
        // the mark along.
        if (!person.isChallenged) people.push_back(std::move(person));
    }
    onlinePlayers = std::move(people);
    // The list is kept even if the player has gone to the buddy tab, where it must not replace the
    // rows. It is used on the way back.
    if (CurrentTab() == TABS::ONLINES) UpdateItems();
}

void ChallengeSend::FetchBuddyList() {
    if (IsTutorialItemsApplicableFor(TABS::BUDDY)) return SetTutorialItemsFor(TABS::BUDDY);
    enableList.clear();
    // Until the buddies have arrived the list stays empty, which UpdateItems shows as NO_FRIEND.
    if (!AccountViewModel::IsBuddiesInitialized()) return;
    for (const auto& buddy : GameManager::Account()->Buddies()) {
        enableList.push_back(People::FromBuddy(buddy, IsUserChallenged(buddy->DbId())));
    }
}

// Puts buddies who can play now on top: online and free, then online in a game, then offline.
// Within a group the one seen last comes first, so offline buddies seen at 18:00 and 15:00 stand
// in that order.
void ChallengeSend::SortEnableBuddyList(bool isRefresh) {
    // Tour people keep the order they were given in.
    if (arg.IsForTutorial) return;
    std::ranges::stable_sort(enableList, [](const People& a, const People& b) {
        const TesselBuddy* one = a.tesselBuddyArg.get();
        const TesselBuddy* other = b.tesselBuddyArg.get();
        // People without a buddy go to the end. Two of them compare as equal, which the sort needs
        // for a consistent order.
        if (!one || !other) return one && !other;
        if (one->IsOnline() != other->IsOnline()) return one->IsOnline();
        if (one->IsInGame() != other->IsInGame()) return !one->IsInGame();
        return one->LastSeenUtc() > other->LastSeenUtc();
    });
    if (isRefresh) RefreshInfinityScroll();
}

void ChallengeSend::RefreshBuddies() {
    // In another state there are no buddy rows to redraw, and a change of state is left to
    // UpdateItems.
    if (CurrentTab() != TABS::BUDDY || State() != UI_STATES::READY) return;
    FetchBuddyList();
    SortEnableBuddyList(true);
}

void ChallengeSend::RefreshInfinityScroll() {
    // The callback reads enableList by index when a row is filled, so the list must be set up
    // again whenever the number of people changes.
    infinityScrollView->Setup<ChallengeSendItem>(enableList.size(), [this](int index, ChallengeSendItem& row) {
        row.SetPlace(arg.Place);
        row.SetPerson(enableList[index]);
    });
}

void ChallengeSend::OnBuddyVariablesUpdate(const BuddyVariablesUpdateViewModel& change) {
    // The sorting depends on whether a buddy is in a game, so a change of room can move a row.
    // Other variables are ignored here.
    if (!change.IsItMe() && change.ChangedVars().contains("gameRoomId")) RefreshBuddies();
}

void ChallengeSend::OnBuddyOnlineStateChanged(const BuddyOnlineStateChangeViewModel& change) {
    if (!change.IsItMe()) RefreshBuddies();
}

void ChallengeSend::OnUserEnterRoom(const UserEnterExitRoomViewModel& change) {
    if (!change.user) return;
    // The server's user name is the dbId written as text, so 42 is compared as "42".
    const bool isListed = std::ranges::any_of(
        enableList, [&](const People& person) { return QString::number(person.dbId) == change.user->Name(); });
    // The order doesn't depend on who enters the room, so the rows are refreshed without sorting.
    if (isListed) infinityScrollView->Refresh();
}

void ChallengeSend::OnLinkAccount(const AccountLinkingResponse& answer) {
    // A successful link can lift the LINK_ACCOUNT state of the buddy tab, so all the checks run
    // again.
    if (answer.LinkResult() == ACCOUNT_LINK_RESULT::SUCCESS) UpdateItems();
}

void ChallengeSend::OnPlayersUpdated() {
    const sfs::RoomPtr room = EngineSmartFoxManager::LastJoinedRoom();
    // With four places and four players there is no room for anyone invited, so the menu closes.
    if (room && RoomParser::GetMyCurrentRoomPlayerListCount() >= room->MaxUsers()) ReturnPreviousMenu();
}

void ChallengeSend::OnGameStateUpdate() {
    const GameHUD* hud = GameManager::GameHud();
    // The menu also closes once the game has started.
    if (hud && hud->CurrentGameStatus() == GAME_STATES::IN_GAME) ReturnPreviousMenu();
}

void ChallengeSend::OnActivateBtnClicked() {
    // The listener on this setting, added in OnAfterShow, then brings the list up to date.
    GameManager::UserAppSettings().SetAppSettings(USER_APP_SETTINGS::showChallengeRequests, true, true, "none");
}

}  // namespace tessel::social
