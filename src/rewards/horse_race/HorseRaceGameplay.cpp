/*
 * Drives the horse race table through its repeating cycle of open bets, countdown, race and
 * result. The server's messages start each phase: OnBetsOpened clears the stakes and starts the
 * countdown, OnMakeBet adds stakes, and OnRaceStarting hands the run paths to `horseRaceManager`,
 * whose state changes come back to OnRaceStateChange. OnSync sets the screen up from one snapshot,
 * at whatever phase the table is in. Stakes and odds are lists with one entry per horse, while
 * horse ids start at 1. The listeners are added in OnAfterShow and removed in OnAfterHide.
 */
#include "rewards/horse_race/HorseRaceGameplay.h"

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/localization/Localization.h"
#include "app/toasts/InGameNotification.h"
#include "net/ClientEvents.h"
#include "net/RoomParser.h"
#include "net/SFSObserver.h"
#include "platform/scene/Templates.h"
#include "protocol/account/AccountViewModel.h"
#include "protocol/horse_race/HorseRaceMessages.h"
#include "protocol/settings/GameSettingsViewModel.h"
#include "social/challenges/ChallengeSendController.h"
#include "social/table_chat/PublicChatController.h"
#include "store/store_menu/StoreMenu.h"
#include "table/rooms/GameRoomController.h"
#include "ui/navigation/MenuManager.h"
#include "ui/timers/BaseOfImageTimer.h"
#include "ui/utils/ProductStringUtils.h"

namespace tessel::rewards {
namespace {

// Compared with the timer's current time: below 4000 ms the last call sounds.
constexpr double lastCallMs = 4000;
constexpr float musicFadeSeconds = 2.3f;
constexpr double tickMs = 10;
// The latest winners stand in the top bar between the leave button and the countdown, which holds seven marks; how
// many to show is the server's word, and each mark is an item of its own.
constexpr int mostShownWinners = 7;

void Toast(const QString& key) {
    InGameNotification::AddWithLocalizationUnique(key, SOUNDS::NOTIFICATION_BAR);
}

// Countdowns and race times are measured against the server's clock, since the messages carry
// server send times.
qint64 ServerNow() {
    return GameManager::OnlineGameSettings()->ServerTime();
}

}  // namespace

HorseRaceGameplay::~HorseRaceGameplay() = default;

// Ids start at 1 and the list at 0, so horse 2 reads entry 1. An id outside the list counts as no
// stake, which lets callers pass 0 or lists that are still empty.
qint64 HorseRaceGameplay::StakeOf(const std::vector<qint64>& stakes, int horseId) {
    return horseId >= 1 && size_t(horseId) <= stakes.size() ? stakes[horseId - 1] : 0;
}

void HorseRaceGameplay::OnCreated() {
    // Horse n is entry n - 1 of the colour order, whatever the template lists first.
    const QList<HORSE_COLOR> colorSort{HORSE_COLOR::RED,   HORSE_COLOR::BLUE,   HORSE_COLOR::BLACK,
                                       HORSE_COLOR::GREEN, HORSE_COLOR::PURPLE, HORSE_COLOR::YELLOW};
    auto& data = horseRaceManager->HorseDataList();
    // The list is sorted in place, so every later lookup by horse id sees this order. With one
    // entry for each colour, red becomes horse 1 and yellow horse 6.
    std::ranges::stable_sort(data, std::less{},
                             [&](const HorseData* horse) { return colorSort.indexOf(horse->colorName); });
    // Created with zero times; OnBetsOpened or OnSync starts it with the real ones.
    startTimer = std::make_unique<FillerTimer>(0, 0, Guarded(this, [this](Timer&) { OnCountdownTick(); }),
                                               Guarded(this, [this](Timer&) { OnCountdownEnd(); }), timerImage,
                                               timerParentObj, timerText);
    startTimer->SetElapsedInterval(tickMs);
    for (HorseRaceBet* bet : betButtons) bet->SetGameplay(this);
    leaderboardBtn->OnClick.AddListener(this, &HorseRaceGameplay::OnLeaderboardBtnClicked);
    publicChatBtn->OnClick.AddListener(this, &HorseRaceGameplay::OnPublicChatBtnClicked);
}

void HorseRaceGameplay::OnLeaderboardBtnClicked() {
    // MiniGamesLeaderboardMenu opens on the board that it is given.
    MenuManager::NavigateTo(Menus::MiniGamesLeaderboard, LEADERBOARD_TYPES::HORSE_RACE);
}

void HorseRaceGameplay::OnPublicChatBtnClicked() {
    MenuManager::NavigateTo(Menus::PublicChat);
}

// Read from the room on first use and kept until OnAfterHide drops it, so the next show reads the
// room again. If the room has no settings, a default object stands in and callers always get a
// valid reference.
const HorseRaceConfigViewModel& HorseRaceGameplay::HorseRaceConfig() {
    if (!config) config = RoomParser::MyCurrentRoomParser().HorseRaceConfig();
    if (!config) config = std::make_shared<HorseRaceConfigViewModel>();
    return *config;
}

void HorseRaceGameplay::OnBeforeShow(Answer onComplete, const std::any& param) {
    GameManager::SetPublicChatController(publicChatController);
    GameManager::SetChallengeable(this, this);
    if (auto* challenges = qobject_cast<social::ChallengeSendController*>(challengeSendController)) {
        GameManager::SetChallengeSendController(challenges, challenges);
        challenges->OnTableShown();
    }
    // The seats are not a card table's: a speaker's bubble is found by the user's name, which is the database id.
    if (auto* chat = qobject_cast<social::PublicChatController*>(publicChatController)) {
        // The chat controller keeps this function, so it holds the screen weakly and answers null
        // once the screen is gone.
        chat->GetPlayerPublicChat = [self = QPointer(this)](int dbId) -> social::PublicChatItem* {
            const HorseRacePlayer* seat = self ? self->GetPlayerByDbId(QString::number(dbId)) : nullptr;
            return seat ? qobject_cast<social::PublicChatItem*>(seat->publicChatItem) : nullptr;
        };
    }
    BaseOfMenu::OnBeforeShow(std::move(onComplete), param);
}

void HorseRaceGameplay::OnAfterShow(Callback onComplete, const std::any& param) {
    horseRaceManager->OnWinnerChangedEvent.AddListener(this, &HorseRaceGameplay::OnWinnerChange);
    horseRaceManager->OnRaceStateChangedEvent.AddListener(this, &HorseRaceGameplay::OnRaceStateChange);
    SFSObserver& hub = SFSObserver::Instance();
    hub.OnHorseRaceStarting.AddListener(this, &HorseRaceGameplay::OnRaceStarting);
    hub.OnHorseRaceBetsOpened.AddListener(this, &HorseRaceGameplay::OnBetsOpened);
    hub.OnHorseRaceMakeBet.AddListener(this, &HorseRaceGameplay::OnMakeBet);
    hub.OnUserEnterRoom.AddListener(this, &HorseRaceGameplay::UpdatePlayerList);
    hub.OnUserExitRoom.AddListener(this, &HorseRaceGameplay::UpdatePlayerList);
    hub.OnHorseRaceSync.AddListener(this, &HorseRaceGameplay::OnSync);
    hub.OnSpectatorToPlayer.AddListener(this, &HorseRaceGameplay::UpdatePlayerList);
    // Tells OnAfterHide that there are listeners to remove.
    isListening = true;
    horseRaceManager->RestartRace();
    Scene::SetActive(winnerStand, false);
    BaseOfMenu::OnAfterShow(std::move(onComplete), param);
    UpdatePlayerList();
    const HorseRaceConfigViewModel& settings = HorseRaceConfig();
    // The second argument is a part of the player's chips: with a percentage of 0.1 and 50,000
    // chips it is 5,000.
    betController->SetBetAmounts(settings.betAmounts, settings.betPercentage * double(GameManager::Account()->Chip()));
    raceTime = settings.raceTime;
    // Marks from an earlier show are reused and just the lacking ones are made. A setting of 5
    // gives five marks, and a setting of 10 stops at seven.
    while (winnerSetters.size() < std::min(settings.lastWinnerHorseSize, mostShownWinners)) {
        winnerSetters.append(Instantiate<WinnerHorseSetter>(winnerTemplate, winnersParent));
    }
    for (WinnerHorseSetter* mark : winnerSetters) Scene::SetActive(mark, false);
    startTimer->Stop();
    SetMakeBetInProgress(false);
    AudioManager::SetMusic(SOUNDS::NONE);
}

// While a bet waits for its answer, the whole bet canvas takes no input.
void HorseRaceGameplay::SetMakeBetInProgress(bool value) {
    betCanvasGroup->SetInteractable(!value);
}

void HorseRaceGameplay::UpdatePlayerList() {
    const std::vector<sfs::UserPtr> users = RoomParser::MyCurrentRoomUserList();
    for (int i = 0; i < players.size(); ++i) {
        // Seat i belongs to the user whose player id is i + 1. A seat without such a user is given
        // null, which empties it after somebody leaves.
        const auto found =
            std::ranges::find_if(users, [i](const sfs::UserPtr& user) { return user->PlayerId() == i + 1; });
        players[i]->SetPlayerProp(found == users.end() ? nullptr : *found);
    }
    OnPlayersUpdated.Execute();
}

// Returns null for users without a seat, so callers check the result before they use it.
HorseRacePlayer* HorseRaceGameplay::GetPlayerByDbId(const QString& dbId) const {
    for (HorseRacePlayer* seat : players) {
        if (seat->PlayerProp() && seat->PlayerProp()->Name() == dbId) return seat;
    }
    return nullptr;
}

QVector2D HorseRaceGameplay::GetBetBtnChipIconPosition(int horseId) const {
    for (const HorseRaceBet* bet : betButtons) {
        if (bet->HorseNumber() == horseId) return bet->ChipPivot();
    }
    // With no button for that horse the position is the zero vector.
    return {};
}

void HorseRaceGameplay::PlayHorseRaceSound(SOUNDS sound, bool play) {
    // The flag is true only after starting the last call; starting or stopping another sound here
    // clears it.
    isLastCallSoundPlaying = play && sound == SOUNDS::MG_HR_LAST_CALL;
    play ? AudioManager::Play(sound) : AudioManager::Stop(sound);
}

void HorseRaceGameplay::StopTimerAndConfettis() {
    startTimer->Stop();
}

// Clears triggers left from the last cycle, so that none of them pulls the animator out of the
// betting state.
void HorseRaceGameplay::ResetTriggers() {
    for (const char* trigger : {"run", "result", "start"}) raceStateAnimator->ResetTrigger(trigger);
}

void HorseRaceGameplay::HideLeadFrames() {
    for (HorseRaceBet* bet : betButtons) bet->SetCurrentHorse(false);
}

void HorseRaceGameplay::OnBetsOpened(const HorseRaceBetsOpenedViewModel& opened) {
    startTimer->Stop();
    UpdateLatestWinners();
    horseRaceManager->RestartRace();
    ResetTriggers();
    raceStateAnimator->SetTrigger("inBet");
    SetShowsResult(false);
    Scene::SetActive(winnerStand, false);
    hasResultLine = false;
    isLastCallSoundPlaying = false;
    AudioManager::Stop(SOUNDS::MG_HR_CLAPPING);
    AudioManager::SetMusic(SOUNDS::MG_HR_BACKGROUND);
    // What is left of the countdown, allowing for the message's travel: sent at 1000 with 15000 to
    // run and read at 1400, it leaves 14600. The timer also gets the full length, so its filler
    // starts partly used. A late message gives 0 rather than a negative time.
    const double left = double(opened.sendTime + opened.countdown - ServerNow());
    startTimer->Start(std::max(0.0, left), double(opened.countdown));
    // This must come before LoadBets, which reads `allBets` without checking that it is set.
    allBets = std::vector<qint64>(opened.horseOdds.size(), 0);
    myBets.assign(opened.horseOdds.size(), 0);
    horseOdds = opened.horseOdds;
    // The horses wait at the gate while the bets are open.
    if (size_t(horseRaceManager->Horses().size()) != horseOdds.size()) {
        // Needed when the number of horses has changed. It passes one empty path per horse and
        // winner 0, which is no horse's id.
        horseRaceManager->LoadRace(std::vector<std::vector<float>>(horseOdds.size()), 0, float(raceTime) / 1000, 0);
    }
    for (HorseRunner* horse : horseRaceManager->Horses()) horse->SetGalloping(false);
    LoadBets();
    for (HorseRacePlayer* seat : players) seat->ResetBets();
    HideLeadFrames();
    // Lets MakeBet accept bets again.
    raceInProgress = false;
    // A new cycle: whatever was staked before is settled.
    didIPlay = false;
}

// The timer ticks every 10 ms, so without the flag the sound would start anew on each tick of the
// last four seconds.
void HorseRaceGameplay::OnCountdownTick() {
    if (startTimer->CurrentTime() < lastCallMs && !isLastCallSoundPlaying)
        PlayHorseRaceSound(SOUNDS::MG_HR_LAST_CALL, true);
}

// Closes the bets on the client as soon as the countdown runs out. The race itself waits for
// OnRaceStarting, which brings the paths; until then MakeBet refuses because `raceInProgress` is
// set.
void HorseRaceGameplay::OnCountdownEnd() {
    startTimer->Stop();
    raceStateAnimator->SetTrigger("start");
    raceInProgress = true;
    UpdateBetButtons(false);
    isLastCallSoundPlaying = false;
    AudioManager::Play(SOUNDS::MG_HR_GATES_OPEN);
    AudioManager::FadeOutMusic(musicFadeSeconds);
}

// Rebuilds all buttons for the horses of this cycle and hides those beyond the number of odds.
// Both callers set `allBets`, `myBets` and `horseOdds` first. A horse without a look gets an empty
// head sprite and white.
void HorseRaceGameplay::LoadBets() {
    const auto& looks = horseRaceManager->HorseDataList();
    for (int k = 0; k < betButtons.size(); ++k) {
        const bool inRace = size_t(k) < horseOdds.size();
        Scene::SetActive(betButtons[k], inRace);
        if (!inRace) continue;
        const QString head = k < looks.size() ? looks[k]->horseHeadSprite : QString();
        const QColor color = k < looks.size() ? looks[k]->color : QColor(Qt::white);
        betButtons[k]->SetData(StakeOf(*allBets, k + 1), StakeOf(myBets, k + 1), k + 1, horseOdds[k], head, color);
    }
}

void HorseRaceGameplay::UpdateBetButtons(bool isActive) {
    // This can run before any cycle is known, for example when a race starts first; the stakes
    // then read as 0.
    const std::vector<qint64> everyone = allBets.value_or(std::vector<qint64>{});
    for (int k = 0; k < betButtons.size(); ++k) {
        betButtons[k]->UpdateData(StakeOf(everyone, k + 1), StakeOf(myBets, k + 1), isActive);
    }
}

// Sends a bet without touching the stakes; these change in OnMakeBet, when the server confirms.
// Spectators and late bets are turned away with a message, while a press during a pending bet is
// ignored silently.
void HorseRaceGameplay::MakeBet(int horseNumber) {
    if (AccountViewModel::IsMySelfSpectator()) return Toast("HORSE_RACE.SPECTATOR_CANT_PLAY");
    if (raceInProgress) return Toast("HORSE_RACE.RACE_INPROGRESS");
    if (MakeBetInProgress()) return;
    const auto& steps = betController->BetAmounts();
    const int index = betController->CurrentIndex();
    // No amount may be chosen yet, or the list may be empty; nothing is sent then.
    if (index < 0 || size_t(index) >= steps.size()) return;
    if (GameManager::Account()->Chip() < steps[index]) {
        const QString info = Localization::GetText("HORSE_RACE_INSUFFICIENT_CHIP");
        return MenuManager::NavigateTo(Menus::Store, store::StoreMenu::Args(STORE_PATHS::HORSE_RACE_INSUFFICIENT_CHIP,
                                                                            store::StoreMenu::TABS::CHIP, info));
    }
    SetMakeBetInProgress(true);
    // The server is told the step's index, not the amount, so the index must fit the bet amounts
    // of the room's settings.
    HorseRaceMakeBet(index, horseNumber).Send();
}

bool HorseRaceGameplay::HasOwnStake() const {
    return std::ranges::any_of(myBets, [](qint64 stake) { return stake > 0; });
}

// Handles the bets of everyone at the table. Totals, seats and buttons change for any successful
// bet, but `myBets` and the messages about failure concern the player's own.
void HorseRaceGameplay::OnMakeBet(const HorseRaceMakeBetViewModel& bet) {
    const bool isMine = bet.userID == GameManager::Account()->DbIdAsString();
    // Unlocks the canvas before looking at the result, so a refused bet, or one that returns early
    // below, does not leave betting blocked.
    if (isMine) SetMakeBetInProgress(false);
    switch (bet.resultCode) {
        case HORSERACE_RESULTCODE::SUCCESSFUL: {
            // A bet on a horse outside this cycle, or before any cycle is known, changes nothing.
            if (!allBets || bet.horseID < 1 || size_t(bet.horseID) > allBets->size()) return;
            (*allBets)[bet.horseID - 1] += bet.betAmount;
            if (isMine && size_t(bet.horseID) <= myBets.size()) myBets[bet.horseID - 1] += bet.betAmount;
            if (HorseRacePlayer* seat = GetPlayerByDbId(bet.userID)) {
                seat->PlayBet(bet.horseID, GetBetBtnChipIconPosition(bet.horseID));
            }
            // Once set, it stays set through later bets of the cycle and keeps ReturnPreviousMenu
            // from leaving.
            didIPlay = didIPlay || HasOwnStake();
            UpdateBetButtons(true);
            break;
        }
        case HORSERACE_RESULTCODE::CONFIG_UPDATED: break;
        case HORSERACE_RESULTCODE::BETS_CLOSED:
            if (isMine) Toast("HORSE_RACE.BETS_CLOSED");
            break;
        case HORSERACE_RESULTCODE::NOT_ENOUGH_COIN:
            if (isMine) Toast("HORSE_RACE.NOT_ENOUGH_CHIP");
            break;
        default:
            if (isMine) Toast("HORSE_RACE.FAIL_BET");
            break;
    }
    AudioManager::Play(isMine ? SOUNDS::MG_HR_MY_BEY : SOUNDS::MG_HR_OTHER_BET);
}

void HorseRaceGameplay::OnRaceStarting(const HorseRaceStartingViewModel& race) {
    startTimer->Stop();
    UpdateBetButtons(false);
    lastWinnerHorse = race.winnerHorseID;
    // The winner joins the list now, but the bar is not redrawn until the next OnBetsOpened, so it
    // does not reveal the result during the race.
    latestWinners.insert(latestWinners.begin(), race.winnerHorseID);
    const float total = float(raceTime) / 1000;
    // The last argument is the time left in seconds: a race of 20000 ms sent at 5000 and read at
    // 5500 has 19.5 of its 20 seconds left.
    horseRaceManager->LoadRace(race.runPaths, race.winnerHorseID, total,
                               float(raceTime + race.sendTime - ServerNow()) / 1000);
    raceStateAnimator->SetTrigger("run");
    horseRaceManager->StartRace();
    // Follows the assignment of `lastWinnerHorse`, from which it picks the winner's picture.
    SetWinnerValues(race.userRewards);
    raceInProgress = true;
    for (HorseRacePlayer* seat : players) seat->UpdateChipUI(true);
}

// Stores each seated user's reward for the result and prepares the player's own line. It needs
// `didIPlay` and `lastWinnerHorse` to be set beforehand; without a stake in the race, no line is
// prepared.
void HorseRaceGameplay::SetWinnerValues(const std::vector<UserReward>& rewards) {
    for (const UserReward& reward : rewards) {
        HorseRacePlayer* seat = GetPlayerByDbId(reward.dbId);
        if (!seat) continue;
        seat->Reward = reward.reward;
        if (reward.dbId != GameManager::Account()->DbIdAsString() || !didIPlay) continue;
        resultMsgText->SetMarkup(reward.reward > 0
                                     ? Localization::GetText("HORSE_RACE.RESULT_WIN",
                                                             {Markup{ProductStringUtils::ChipToString(reward.reward)}})
                                     : Localization::GetText("HORSE_RACE.RESULT_LOSE"));
        // Shown with the result, so that the line does not give the race away.
        hasResultLine = true;
    }
    const auto& looks = horseRaceManager->HorseDataList();
    // A winner of 0 or one without a look leaves the picture as it was.
    if (lastWinnerHorse > 0 && lastWinnerHorse <= looks.size())
        winnerHorseImg->SetSprite(looks[lastWinnerHorse - 1]->horseHeadSprite);
}

// Replaces the winners, stakes and odds with the server's snapshot, then enters the phase it
// describes: open bets with time left run the countdown, open bets without time wait at the start,
// and closed bets with time left join the race midway.
void HorseRaceGameplay::OnSync(const HorseRaceSyncViewModel& sync) {
    startTimer->Stop();
    HideLeadFrames();
    latestWinners = sync.latestWinners;
    UpdateLatestWinners();
    lastWinnerHorse = sync.race.winnerHorseID;
    allBets = sync.allBets;
    myBets = sync.myBets;
    horseOdds = sync.horseOdds;
    // Both lists are brought to one entry per horse, so missing stakes become 0 and LoadBets finds
    // `allBets` set.
    allBets->resize(horseOdds.size(), 0);
    myBets.resize(horseOdds.size(), 0);
    LoadBets();
    raceStateAnimator->SetTrigger(sync.isBetsOpen ? "inBet" : "run");
    if (sync.isBetsOpen) AudioManager::SetMusic(SOUNDS::MG_HR_BACKGROUND);
    // Whether the player has a stake decides whether the result line shows, so it comes before the result.
    didIPlay = HasOwnStake();
    SetWinnerValues(sync.race.userRewards);
    if (sync.isBetsOpen && sync.remainingTime > 0) {
        // The timer gets the remaining time and the full betting time from the settings, so the
        // filler starts at the right part.
        startTimer->Start(double(sync.remainingTime), double(HorseRaceConfig().betTime));
    } else if (sync.isBetsOpen) {
        raceStateAnimator->SetTrigger("start");
    } else if (sync.remainingTime > 0) {
        // The bar was drawn above without this winner, which keeps the running race's result
        // hidden.
        latestWinners.insert(latestWinners.begin(), sync.race.winnerHorseID);
        for (const auto& played : sync.playedHorseByUsers) {
            if (HorseRacePlayer* seat = GetPlayerByDbId(played.dbId)) {
                // The snapshot names the horses a user has bet on; these bets are played with a
                // zero position instead of a button's.
                for (int horse : played.horseIds) seat->PlayBet(horse, {});
            }
        }
        UpdateBetButtons(false);
        horseRaceManager->LoadRace(sync.race.runPaths, sync.race.winnerHorseID, float(raceTime) / 1000,
                                   float(sync.remainingTime) / 1000);
        horseRaceManager->StartRace();
    }
    // Open bets with no time left already count as a race, so MakeBet refuses them as it does
    // after OnCountdownEnd.
    raceInProgress = !sync.isBetsOpen || sync.remainingTime <= 0;
}

void HorseRaceGameplay::UpdateLatestWinners() {
    const int shown = HorseRaceConfig().lastWinnerHorseSize;
    const auto& looks = horseRaceManager->HorseDataList();
    for (int i = 0; i < winnerSetters.size(); ++i) {
        // Places beyond the winners known, or beyond the number that the settings ask for, get
        // horse 0. That yields an empty sprite, and the mark hides itself.
        const int horse = size_t(i) < latestWinners.size() && i < shown ? latestWinners[i] : 0;
        const bool known = horse >= 1 && horse <= looks.size();
        winnerSetters[i]->SetData(known ? looks[horse - 1]->betHorseColorSprite : QString(), horse);
    }
}

// The leader is an index from 0, unlike the horse ids. One outside the buttons leaves no frame
// lit.
void HorseRaceGameplay::OnWinnerChange(int leader) {
    HideLeadFrames();
    if (leader >= 0 && leader < betButtons.size()) betButtons[leader]->SetCurrentHorse(true);
}

// Matches the sounds to the phases of the run and presents the result when it is complete. The
// running sound pauses for the photo finish and starts again after it.
void HorseRaceGameplay::OnRaceStateChange(HorseRaceManager::RaceState state) {
    isLastCallSoundPlaying = false;
    using enum HorseRaceManager::RaceState;
    switch (state) {
        case RUN:
            AudioManager::SetMusic(SOUNDS::NONE);
            AudioManager::Play(SOUNDS::MG_HR_HORSES_RUNNING);
            return;
        case PHOTO_FINISH:
            AudioManager::Stop(SOUNDS::MG_HR_HORSES_RUNNING);
            AudioManager::Play(SOUNDS::MG_HR_PHOTO_FINISH);
            return;
        case AFTER_PHOTO_FINISH: AudioManager::Play(SOUNDS::MG_HR_HORSES_RUNNING); return;
        case COMPLETE:
            // The stake is settled, so the player may leave the table from here on.
            didIPlay = false;
            raceStateAnimator->SetTrigger("result");
            // Reads and clears the flag in one step, so a line prepared for this race cannot
            // appear with the next one.
            SetShowsResult(std::exchange(hasResultLine, false));
            // The horses have run off: the winner comes back to stand on the empty track until bets open.
            SetStandingWinner(lastWinnerHorse);
            Scene::SetActive(winnerStand, lastWinnerHorse > 0);
            for (HorseRacePlayer* seat : players)
                seat->ShowReward(lastWinnerHorse, GetBetBtnChipIconPosition(lastWinnerHorse));
            AudioManager::Stop(SOUNDS::MG_HR_HORSES_RUNNING);
            // `myBets` still holds this race's stakes, as they are cleared when bets open; a stake
            // on the winner chooses the winning sound.
            AudioManager::Play(StakeOf(myBets, lastWinnerHorse) > 0 ? SOUNDS::MG_HR_WINNING : SOUNDS::MG_HR_CLAPPING);
            return;
    }
}

void HorseRaceGameplay::ReturnPreviousMenu() {
    // Leaving is refused while the player has a stake in an unsettled race; OnRaceStateChange or
    // the next OnBetsOpened lifts this.
    if (didIPlay) return Toast("HORSE_RACE.CANT_LOGOUT");
    GameManager::RoomController()->LeaveGame(false, false);
}

void HorseRaceGameplay::OnAfterHide(Callback onComplete) {
    BaseOfMenu::OnAfterHide(std::move(onComplete));
    // The exchange makes the removal run once per show, even if the screen is hidden twice. On
    // quitting, the observers are not touched.
    if (std::exchange(isListening, false) && !GameManager::IsApplicationQuit()) {
        horseRaceManager->OnWinnerChangedEvent.RemoveListener(this, &HorseRaceGameplay::OnWinnerChange);
        horseRaceManager->OnRaceStateChangedEvent.RemoveListener(this, &HorseRaceGameplay::OnRaceStateChange);
        SFSObserver& hub = SFSObserver::Instance();
        hub.OnHorseRaceStarting.RemoveListener(this, &HorseRaceGameplay::OnRaceStarting);
        hub.OnHorseRaceBetsOpened.RemoveListener(this, &HorseRaceGameplay::OnBetsOpened);
        hub.OnHorseRaceMakeBet.RemoveListener(this, &HorseRaceGameplay::OnMakeBet);
        hub.OnUserEnterRoom.RemoveListener(this, &HorseRaceGameplay::UpdatePlayerList);
        hub.OnUserExitRoom.RemoveListener(this, &HorseRaceGameplay::UpdatePlayerList);
        hub.OnHorseRaceSync.RemoveListener(this, &HorseRaceGameplay::OnSync);
        hub.OnSpectatorToPlayer.RemoveListener(this, &HorseRaceGameplay::UpdatePlayerList);
    }
    // Sequences, timer and sounds would otherwise run on after the screen is hidden.
    horseRaceManager->KillSequences();
    startTimer->Stop();
    AudioManager::SetDefaultMusic();
    for (SOUNDS sound :
         {SOUNDS::MG_HR_CLAPPING, SOUNDS::MG_HR_HORSES_RUNNING, SOUNDS::MG_HR_LAST_CALL, SOUNDS::MG_HR_WINNING}) {
        AudioManager::Stop(sound);
    }
    // The next show may be in another room, so its settings must be read anew.
    config.reset();
}

// Gives the seats in table order, empty ones included; PlayerBases returns the same seats through
// another base type.
QList<IPlayer*> HorseRaceGameplay::Players() {
    QList<IPlayer*> seats;
    for (HorseRacePlayer* seat : players) seats.append(seat);
    return seats;
}

QList<PlayerBase*> HorseRaceGameplay::PlayerBases() {
    QList<PlayerBase*> seats;
    for (HorseRacePlayer* seat : players) seats.append(seat);
    return seats;
}

// The listener is tied to its owner, and UnSubOnPlayersUpdatedEvent removes all of that owner's
// listeners together.
void HorseRaceGameplay::SubOnPlayersUpdatedEvent(QObject* owner, Callback act) {
    OnPlayersUpdated.AddListener(owner, [act = std::move(act)] { act(); });
}

void HorseRaceGameplay::UnSubOnPlayersUpdatedEvent(QObject* owner) {
    OnPlayersUpdated.RemoveListeners(owner);
}

}  // namespace tessel::rewards
