/*
 * Chooses and starts the lobby tours. TutorialStack registers the scene's tours with the
 * controller when it starts, and LoadTutorial() then walks the server's list for the first one
 * that is unfinished, within the player's level, eligible and registered. The chosen tour is kept
 * in currentTutorial, which the static queries read through GameManager and which a lost
 * connection closes if it is showing. Registration has to come before loading, since a tour that
 * is not registered is passed over.
 */
#include "tutorials/controller/TutorialController.h"

#include "app/GameManager.h"
#include "app/settings/UserAppSettings.h"
#include "net/ClientEvents.h"
#include "net/SFSObserver.h"
#include "platform/scene/Scene.h"
#include "platform/system/Error.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/buddies/RecentPlayed.h"
#include "protocol/missions/MissionFactory.h"
#include "protocol/notifications/SetNotificationsViewModel.h"
#include "protocol/notifications/WhoviewNotifications.h"
#include "protocol/rewards/DailyReward.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "protocol/settings/TutorialViewModel.h"
#include "protocol/teams/TeamConfigViewModel.h"
#include "social/chat/GlobalChatController.h"
#include "tutorials/engine/TutorialBase.h"
#include "tutorials/overlay/TutorialDialogueController.h"

namespace tessel::tutorials {
namespace {

// A missing list and an empty one both count as having no recent players.
bool HasRecentPlayers(const AccountViewModel& account) {
    const auto& recent = account.RecentPlayedPlayers();
    return recent && !recent->players.empty();
}

// False while the notifications have not been set; otherwise a single unseen viewer is enough.
bool HasUnseenViewer() {
    const auto notifications = GameManager::Notifications();
    return notifications && notifications->Whoview().NotSeenCount() >= 1;
}

// The tour teaches the chat to whoever may write there, or lacks only a linked account.
bool IsGlobalChatOpenToTour() {
    const social::GlobalChatController* chat = GameManager::GlobalChatController();
    if (!chat) return false;
    const social::CHAT_STATE state = chat->State();
    return state == social::CHAT_STATE::AVAILABLE || state == social::CHAT_STATE::LOGIN_TYPE;
}

}  // namespace

// Null in three cases: there is no controller, no tour is current, or the current tour is loaded
// but not showing.
TutorialBase* TutorialController::ShowingTutorial() {
    const TutorialController* controller = GameManager::TutorialController();
    return controller && controller->IsTutorialShowing() ? controller->CurrentTutorial() : nullptr;
}

// Asks for the tour once and reads the type from that same pointer, so the check and the answer
// cannot disagree.
std::optional<TUTORIAL_TYPES> TutorialController::ShowingTutorialType() {
    const TutorialBase* tour = ShowingTutorial();
    return tour ? std::optional(tour->TutorialType()) : std::nullopt;
}

// Unlike ShowingTutorial(), this also returns a tour that is loaded but not showing. It turns null
// by itself when the tour is destroyed, as the field is a QPointer.
TutorialBase* TutorialController::CurrentTutorial() const {
    return currentTutorial;
}

bool TutorialController::IsTutorialShowing() const {
    return currentTutorial && currentTutorial->IsTutorialShowing();
}

// Looks at the feature alone; the level and whether the tour was already finished are checked by
// NextAvailableTutorial().
bool TutorialController::IsEligible(TUTORIAL_TYPES type, const AccountViewModel& account,
                                    const GameSettingsViewModel& settings) {
    using enum TUTORIAL_TYPES;
    switch (type) {
        case QUICK_PLAY:
        case TURBO_TABLE:
        case BUDDIES: return true;
        case LOYALTY_BONUS: return account.DailyReward().IsClaimable();
        case FORTUNE_WHEEL: return settings.IsFortuneWheelActive() && account.HasFortuneWheel();
        case LOGE_TABLE: return account.CanUsePrivateRoom();
        case SLOT_MACHINE: return settings.IsSlotMachineActive();
        case GLOBAL_CHAT: return IsGlobalChatOpenToTour();
        case HORSE_RACE: return settings.IsHorseRaceActive();
        // Refused only when the player can add buddies but has no recent players to show.
        case RECENT_PLAYED: return HasRecentPlayers(account) || !account.CanAddBuddy();
        case WHO_VIEW:
            // One true condition is enough. The tour is refused only when the player can use the
            // feature, has the setting on, has a linked platform and has no unseen viewer: with
            // all three in place, a count of 0 refuses and 1 admits.
            return !account.CanUseWhoView() || !GameManager::UserAppSettings().Whoview() ||
                   !account.IsLinkedAnySocialPlatform() || HasUnseenViewer();
        case TEAM_MENU: return account.TeamConfig().isTeamActive;
        case TEAM_BATTLE:
        case TEAM_CHEST: return account.TeamConfig().IsTeamEventsActive();
        case MISSIONS: return !account.MissionFactory().Missions().empty();
        // A type that has no case above is not offered, even if the server lists it and the scene
        // has a tour for it.
        default: return false;
    }
}

TutorialBase* TutorialController::RegisteredTour(TUTORIAL_TYPES type) const {
    // Entries are QPointers and may have become null, so each is tested before its type is read.
    // The search stops at the first entry of the type, and if that one carries no tour the result
    // is null, even when a later entry has one.
    const auto entry =
        std::ranges::find_if(allTutorials, [type](const auto& tour) { return tour && tour->Type() == type; });
    return entry != allTutorials.end() ? (*entry)->Tutorial() : nullptr;
}

TutorialBase* TutorialController::NextAvailableTutorial() const {
    // Both are needed to judge a tour, so none is offered until the account and the settings are
    // there.
    const auto account = GameManager::Account();
    const auto settings = GameManager::OnlineGameSettings();
    if (!account || !settings) return nullptr;
    // The server's list comes sorted by level, then by priority.
    for (const TutorialViewModel& entry : settings->Tutorials()) {
        const TUTORIAL_TYPES type = entry.TutorialType();
        // An entry at the player's own level passes: at level 5, an entry for level 5 is
        // considered and one for level 6 is skipped.
        if (account->IsTutorialFinished(type) || entry.Level() > account->Level()) continue;
        if (!IsEligible(type, *account, *settings)) continue;
        // An eligible type without a tour in the scene does not end the search; the loop goes on
        // to the next entry.
        if (TutorialBase* tour = RegisteredTour(type)) return tour;
    }
    return nullptr;
}

bool TutorialController::LoadTutorial() {
    // Assigned before the check, so a false result also leaves currentTutorial null and no earlier
    // tour lingers there.
    currentTutorial = NextAvailableTutorial();
    if (!currentTutorial) return false;
    // The overlay is created only once a tour is found, and before that tour loads, because the
    // tour receives it as an argument.
    tutorialDialogueController = TutorialDialogueController::Create(dialogueControllerParent);
    currentTutorial->LoadTutorial(tutorialDialogueController);
    return true;
}

void TutorialController::AddTutorials(const QList<TutorialByType*>& tutorials) {
    for (TutorialByType* entry : tutorials) {
        if (!entry) continue;
        // The tour is moved under this controller in the scene. An entry without a tour is still
        // registered, and RegisteredTour() then returns null for its type.
        if (TutorialBase* tour = entry->Tutorial()) Scene::SetParent(tour, this);
        allTutorials.append(entry);
    }
}

void TutorialController::OnActivated() {
    // OnDeactivated() clears this subscription, so the controller listens only while active and
    // each activation has to add it again.
    listening.Add(SFSObserver::Instance().OnConnectionLost, this, &TutorialController::OnConnectionLost);
}

void TutorialController::OnConnectionLost(const ConnectionLostViewModel&) {
    // Nothing is reported, so the tour comes again later.
    if (IsTutorialShowing()) currentTutorial->CloseTutorial(true);
}

void TutorialStack::OnStarted() {
    TutorialController* controller = GameManager::TutorialController();
    // Starting without a controller is an error and not a silent skip, since the tours of this
    // stack would then be registered nowhere.
    if (!controller) throw Error("The tours have no controller to join");
    // The order decides duplicates: entries are appended and the first match wins, so a common
    // tour takes precedence over an uncommon one of the same type in this stack.
    controller->AddTutorials(commonTutorials);
    controller->AddTutorials(uncommonTutorials);
}

}  // namespace tessel::tutorials
