/*
 * Declares the screen that joins the betting controls, the player seats and the track drawn by
 * HorseRaceManager. Four handlers take view models for bets opening, a bet, a starting race and a
 * sync; two more have the signatures of the track's leader and state events. What must outlast a
 * single handler is kept in the private fields: stakes, odds, latest winners and the progress
 * flags. Whether a bet is under way has no field of its own, because it is read from the betting
 * controls.
 */
#pragma once

#include <memory>

#include "app/vocabulary/Sounds.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"
#include "rewards/horse_race/HorseRaceBet.h"
#include "rewards/horse_race/HorseRaceManager.h"
#include "rewards/horse_race/WinnerHorseSetter.h"
#include "table/horse_seat/HorseRacePlayer.h"
#include "table/seats/IPlayer.h"
#include "ui/highlights/SequenceHighlight.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/products/BetController.h"
#include "ui/timers/BaseOfImageTimer.h"

namespace tessel {
// Incomplete types are enough here, because they appear in references, in a shared_ptr and as a
// vector's element type in a reference parameter. Code that reads their members needs the full
// definitions.
class HorseRaceBetsOpenedViewModel;
class HorseRaceConfigViewModel;
class HorseRaceMakeBetViewModel;
class HorseRaceStartingViewModel;
class HorseRaceSyncViewModel;
struct UserReward;
}  // namespace tessel

namespace tessel::rewards {

/// The horse race: bets open, the gates open, the decided race runs, and the result shows. The server runs the cycle.
class HorseRaceGameplay : public BaseOfMenu, public IPlayerManager, public social::IChallengeable {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::rewards::HorseRaceManager, horseRaceManager);
    SCENE_REF(BetController, betController);
    SCENE_LIST(tessel::HorseRacePlayer, players);
    SCENE_REF(QQuickItem, winnersParent);
    SCENE_TEMPLATE(winnerTemplate);
    SCENE_REF(QQuickItem, timerParentObj);
    SCENE_REF(Label, timerText);
    SCENE_REF(Picture, timerImage);
    SCENE_LIST(tessel::rewards::HorseRaceBet, betButtons);
    SCENE_REF(Label, resultMsgText);
    SCENE_REF(ClipAnimator, raceStateAnimator);
    SCENE_REF(Picture, winnerHorseImg);
    SCENE_REF(SceneNode, betCanvasGroup);
    SCENE_REF(Button, leaderboardBtn);
    SCENE_REF(Button, publicChatBtn);
    SCENE_REF(SequenceHighlightStack, sequenceHighlightStack);
    /// The room's table chat, a social::PublicChatController.
    SCENE_OPTIONAL(SceneNode, publicChatController);
    /// A social::ChallengeSendController.
    SCENE_OPTIONAL(SceneNode, challengeSendController);
    SCENE_STATE(bool, showsResult, SetShowsResult, false);
    /// The winner standing on the track after a race, and its number.
    SCENE_REF(SceneNode, winnerStand);
    // Starts at 0, which is no horse: HorseRaceManager counts winners from 1.
    SCENE_STATE(int, standingWinner, SetStandingWinner, 0);

public:
    ~HorseRaceGameplay() override;

    /// The tour's steps on this screen: the horses, the stake, the players.
    SequenceHighlightStack& HighlightStack() const { return *sequenceHighlightStack; }
    void MakeBet(int horseNumber);
    void OnLeaderboardBtnClicked();
    void OnPublicChatBtnClicked();
    HorseRacePlayer* GetPlayerByDbId(const QString& dbId) const;
    QVector2D GetBetBtnChipIconPosition(int horseId) const;
    void PlayHorseRaceSound(SOUNDS sound, bool play);
    void StopTimerAndConfettis();
    // The answer is the inverse of the canvas group's interactable state, so anything that
    // disables the group for another reason also reads as a bet in progress.
    bool MakeBetInProgress() const { return !betCanvasGroup->IsInteractable(); }
    void SetMakeBetInProgress(bool value);
    bool DidIPlay() const { return didIPlay; }
    bool RaceInProgress() const { return raceInProgress; }
    // Returns a reference to the member, so a caller that needs the list to stay as it is must
    // copy it.
    const std::vector<int>& LatestWinners() const { return latestWinners; }

    QList<IPlayer*> Players() override;
    QList<PlayerBase*> PlayerBases() override;
    // Unsubscribing takes nothing but the owner, so the same object must be passed to both calls.
    void SubOnPlayersUpdatedEvent(QObject* owner, Callback act) override;
    void UnSubOnPlayersUpdatedEvent(QObject* owner) override;
    // Carries no data; a listener reads the players again when it fires.
    Event<> OnPlayersUpdated;

    void ReturnPreviousMenu() override;

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    const HorseRaceConfigViewModel& HorseRaceConfig();
    void UpdatePlayerList();
    void OnBetsOpened(const HorseRaceBetsOpenedViewModel& opened);
    void OnMakeBet(const HorseRaceMakeBetViewModel& bet);
    void OnRaceStarting(const HorseRaceStartingViewModel& race);
    void OnSync(const HorseRaceSyncViewModel& sync);
    // HorseRaceManager reports the leader as an index from 0, so leader 2 is horse 3. The same
    // leader can arrive many times in a row.
    void OnWinnerChange(int leader);
    // RUN can arrive twice for one race, because the track starts again when the app regains
    // focus.
    void OnRaceStateChange(HorseRaceManager::RaceState state);
    void OnCountdownTick();
    void OnCountdownEnd();
    void LoadBets();
    void UpdateBetButtons(bool isActive);
    void UpdateLatestWinners();
    void SetWinnerValues(const std::vector<UserReward>& rewards);
    void HideLeadFrames();
    void ResetTriggers();
    bool HasOwnStake() const;
    /// Zero for a horse off the lists.
    static qint64 StakeOf(const std::vector<qint64>& stakes, int horseId);

    std::unique_ptr<FillerTimer> startTimer;
    std::shared_ptr<HorseRaceConfigViewModel> config;
    // Raw pointers: taking an entry off the list does not delete the object.
    QList<WinnerHorseSetter*> winnerSetters;
    std::vector<int> latestWinners;
    // No value is distinct from a list of zeros or an empty list, so test it before reading the
    // stakes.
    std::optional<std::vector<qint64>> allBets;
    std::vector<qint64> myBets;
    std::vector<float> horseOdds;
    qint64 raceTime = 0;
    int lastWinnerHorse = 0;
    bool didIPlay = false;
    bool raceInProgress = false;
    bool isLastCallSoundPlaying = false;
    bool isListening = false;
    bool hasResultLine = false;
};

}  // namespace tessel::rewards
