/*
 * Keeps a map from player id to countdown for the invitations sent in the current game, and
 * answers from it whether someone may be invited again. Entries are written when the hub reports a
 * sent invitation, and the whole map is dropped on activation, deactivation and the end of a game.
 * The same object shows or hides the invite button of each seat as the game state and the players
 * change, and runs a coroutine that pulses those buttons while the table is in START.
 */
#include "social/challenges/ChallengeSendController.h"

#include "app/GameManager.h"
#include "app/localization/Localization.h"
#include "app/localization/LocalizationText.h"
#include "net/EngineSmartFoxManager.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "net/UserParser.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "protocol/buddies/BuddyVariableUtils.h"
#include "protocol/challenges/ChallengeMessages.h"
#include "protocol/settings/FeatureSettings.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "table/screen/GameHUD.h"
#include "table/seats/PlayerBase.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/navigation/MenuManager.h"

namespace tessel::social {

namespace {

constexpr double pulsePauseSeconds = 5;
constexpr double pulseStepSeconds = 1;

// With no HUD this reads as FINISH, so the checks for START fail and the pulse loop ends.
GAME_STATES TableState() {
    const GameHUD* hud = GameManager::GameHud();
    return hud ? hud->CurrentGameStatus() : GAME_STATES::FINISH;
}

// Without a host the list is empty and loops over it do nothing. Callers still test each entry for
// null.
QList<PlayerBase*> Seats() {
    IChallengeable* host = GameManager::Challengeable();
    return host ? host->PlayerBases() : QList<PlayerBase*>{};
}

ClipAnimator* AnimatorOf(QQuickItem* button) {
    for (QQuickItem* item : Scene::Subtree(button)) {
        if (auto* animator = qobject_cast<ClipAnimator*>(item)) return animator;
    }
    return nullptr;
}

}  // namespace

// A buddy is held back by time left, a stranger by the mere presence of an entry. So a stranger
// stored with a period of 0 stays refused until the map is cleared, while a buddy becomes free
// once the countdown runs out. Either way, someone already in the room is refused.
bool ChallengeSendController::IsChallengable(int dbId) const {
    if (BuddyVariableUtils::IsBuddy(dbId)) {
        if (ChallengeRemainingTime(dbId) > 0) return false;
    } else if (challengedDbIds.contains(dbId)) {
        // A stranger is invited once a game.
        return false;
    }
    return !IsSameRoom(dbId);
}

int ChallengeSendController::ChallengedCount() const {
    return int(
        std::ranges::count_if(challengedDbIds, [](const auto& entry) { return entry.second.IsBiggerThenZero(); }));
}

// Gives 0 both for an id that was never invited and for a stranger's entry, so 0 alone does not
// mean the person can be invited; ask IsChallengable for that.
qint64 ChallengeSendController::ChallengeRemainingTime(int dbId) const {
    const auto found = challengedDbIds.find(dbId);
    return found == challengedDbIds.end() ? 0 : found->second.RemainingTime();
}

// Users in a room are named by their id in decimal, so id 42 is matched against the name "42".
bool ChallengeSendController::IsSameRoom(int dbId) {
    if (!EngineSmartFoxManager::LastJoinedRoom()) return false;
    const QString name = QString::number(dbId);
    return std::ranges::any_of(RoomParser::MyCurrentRoomPlayerList(),
                               [&](const sfs::UserPtr& user) { return user && user->Name() == name; });
}

bool ChallengeSendController::IsRoomChallengable() {
    return EngineSmartFoxManager::LastJoinedRoom() && RoomParser::MyCurrentRoomParser().ChallengeAvailable();
}

void ChallengeSendController::UpdateChallengeBtnStatus(bool isChallengeEnable) {
    for (PlayerBase* seat : Seats()) {
        if (!seat || !seat->challengeArgs) continue;
        // A seat taken by a real player loses its button even when the room accepts invitations.
        const bool isShown = isChallengeEnable && !seat->IsRealPlayer();
        seat->challengeArgs->challengeBtn->SetActive(isShown);
        if (!isShown) continue;
        for (Label* text : seat->challengeArgs->infoTexts) {
            if (auto* localized = qobject_cast<LocalizationText*>(text)) {
                localized->SetKeyAndParams("GAMETABLE.INVITE", {});
            } else if (text) {
                text->SetText(Localization::GetText("GAMETABLE.INVITE"));
            }
        }
    }
}

void ChallengeSendController::OnActivated() {
    challengedDbIds.clear();
    GameManager::SetChallengeSendController(this, this);
    SFSObserver& hub = SFSObserver::Instance();
    if (GameHUD* hud = GameManager::GameHud())
        listening.Add(hud->OnGameStateUpdate, this, &ChallengeSendController::OnGameStateUpdate);
    if (IChallengeable* host = GameManager::Challengeable()) {
        host->SubOnPlayersUpdatedEvent(this, Guarded(this, [this] { OnPlayersUpdated(); }));
    }
    listening.Add(hub.OnFinishGame, this, &ChallengeSendController::OnFinishGame);
    listening.Add(hub.OnChallengeSend, this, &ChallengeSendController::OnChallengeSend);
    UpdateChallengeBtnStatus(IsRoomChallengable());
}

// Binds again to the current HUD and host. The old subscriptions go first because OnActivated adds
// the full set anew, and leftovers would run the handlers twice. It also empties the record of
// invitations, as OnActivated does. An inactive node has nothing to rebind.
void ChallengeSendController::OnTableShown() {
    if (!IsActiveInScene()) return;
    listening.Clear();
    if (IChallengeable* host = GameManager::Challengeable()) host->UnSubOnPlayersUpdatedEvent(this);
    OnActivated();
}

void ChallengeSendController::OnDeactivated() {
    if (GameManager::IsApplicationQuit()) return;
    listening.Clear();
    if (IChallengeable* host = GameManager::Challengeable()) host->UnSubOnPlayersUpdatedEvent(this);
    pulse.Stop();
    challengedDbIds.clear();
}

void ChallengeSendController::OnPlayersUpdated() {
    const auto* horseRace = MenuManager::GetMenu(Menus::HorseRace);
    if (TableState() == GAME_STATES::START || (horseRace && horseRace->IsMenuOnScreen())) {
        UpdateChallengeBtnStatus(IsRoomChallengable());
    }
}

// States other than IN_GAME and START leave the buttons and the pulse as they are. START stops a
// running pulse before starting the next, so two loops never overlap.
void ChallengeSendController::OnGameStateUpdate(GAME_STATES state) {
    if (state == GAME_STATES::IN_GAME) {
        UpdateChallengeBtnStatus(false);
        pulse.Stop();
    } else if (state == GAME_STATES::START) {
        UpdateChallengeBtnStatus(IsRoomChallengable());
        pulse.Stop();
        pulse = StartCoroutine(ChallengeBtnAnimCoroutine());
    }
}

void ChallengeSendController::OnChallengeSend(const SendChallengeRequest& request) {
    const auto& settings = GameManager::OnlineGameSettings()->ChallengeSettings();
    const bool isBuddy = BuddyVariableUtils::IsBuddy(request.dbId);
    // Inviting the same id again replaces its timer and so restarts the cool-down. A stranger gets
    // a timer of 0, whose entry still marks the id as invited.
    challengedDbIds[request.dbId] = CountdownTimer(isBuddy ? settings.BuddyChallangePeriod() : 0);
}

// Pulses the empty seats one after another. With three of them the pulses come 5, 6 and 7 seconds
// after the start; the round ends at 8, and the next pulse follows at 13. Seats that are skipped
// cost no time.
Routine ChallengeSendController::ChallengeBtnAnimCoroutine() {
    while (TableState() == GAME_STATES::START) {
        co_await WaitSeconds(pulsePauseSeconds);
        for (PlayerBase* seat : Seats()) {
            // The game may have begun during the wait before this seat, so the state is checked
            // again before each pulse.
            if (TableState() != GAME_STATES::START) co_return;
            if (!seat || seat->IsRealPlayer() || !seat->challengeArgs) continue;
            if (ClipAnimator* animator = AnimatorOf(seat->challengeArgs->challengeBtn)) animator->SetTrigger("Play");
            co_await WaitSeconds(pulseStepSeconds);
        }
    }
}

}  // namespace tessel::social
