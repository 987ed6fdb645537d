/*
 * Plays back a decided race by turning progress lists into curves and tweening horses, marker and
 * scenery along them. LoadRace must come first: it sets the curves, times and winner and places
 * the horses, and StartRace then starts the tweens and the completion routine. While the race
 * runs, OnFrame reads the leader from the curves; at the end CompleteHorseRun puts the given
 * winner in front and hands over to AfterPhotoFinish. The real-time clock ties these together, so
 * a race can be joined late or picked up again after the app loses focus.
 */
#include "rewards/horse_race/HorseRaceManager.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/animation/Tween.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"

namespace tessel::rewards {
namespace {

// Used for both the run-off tween and the wait after it, so that COMPLETE is not announced before
// the horses are out.
constexpr float runOffSeconds = 0.5f;

}  // namespace

std::vector<KeyCurve> HorseRaceManager::MakeCurves(const std::vector<std::vector<float>>& runPaths) {
    // One maximum over all lists keeps the horses comparable. Lists {1, 2} and {2, 4} give M = 4,
    // so the first horse gets keys (0.5, 0.25) and (1, 0.5), and the second (0.5, 0.5) and (1, 1).
    float most = 0;
    for (const auto& path : runPaths) {
        for (float value : path) most = std::max(most, value);
    }
    std::vector<KeyCurve> made;
    for (const auto& path : runPaths) {
        QList<QVector2D> keys{{0, 0}};
        const float steps = float(path.size());
        // Without any progress at all the horses stand at the start.
        for (size_t j = 0; j < path.size(); ++j) keys.append({float(j + 1) / steps, most > 0 ? path[j] / most : 0});
        // An empty list still gets a second key, which makes a flat curve for a horse that stays
        // at the start.
        if (keys.size() == 1) keys.append({1, 0});
        made.emplace_back(keys);
    }
    return made;
}

int HorseRaceManager::LeaderAt(const std::vector<KeyCurve>& shown, float t) {
    int leader = -1;
    float best = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const float value = shown[i].Evaluate(t);
        // The first horse is taken whatever its value, so a field that is all at 0 still has a
        // leader. The strict comparison leaves a tie with the lower index.
        if (leader < 0 || value > best) {
            leader = int(i);
            best = value;
        }
    }
    return leader;
}

void HorseRaceManager::SetState(RaceState value) {
    // The new state is stored before the event fires, so listeners that call State() see it.
    // Setting the current state again fires nothing.
    if (std::exchange(state, value) != value) OnRaceStateChangedEvent.Execute(value);
}

HORSE_COLOR HorseRaceManager::ColorOf(int index) const {
    return index < horseData.size() ? horseData[index]->colorName : HORSE_COLOR::YELLOW;
}

void HorseRaceManager::LoadRace(const std::vector<std::vector<float>>& runPaths, int winner, float raceTimeSeconds,
                                float remainingSeconds) {
    // Must run before ActivateHorses: KillSequences walks horseObjs, so a horse already moved to
    // the pool would keep its tween.
    RestartRace();
    SetCurves(runPaths);
    // The time left, not the full length; the difference between totalRaceTime and this is how far
    // the race has already gone.
    raceTime = std::max(remainingSeconds, 0.f);
    totalRaceTime = raceTimeSeconds;
    winnerHorseId = winner;
    backgroundPassTimes = raceTime * bgPassTimePerSecond;
    currentWinnerHorse = 0;
    ActivateHorses();
    for (int i = 0; i < horseObjs.size(); ++i) {
        // A race stopped during its photo finish leaves the horses frozen, so they are set
        // galloping again.
        horseObjs[i]->SetGalloping(true);
        // Either each horse has its own entry in horseData or all share the fallback art; a short
        // list is not used in part.
        const int dataIndex = horseData.size() >= horseObjs.size() ? i : -1;
        horseObjs[i]->SetArtFolder(dataIndex >= 0 ? horseData[dataIndex]->artFolder : "horses/6");
    }
    RepositionHorses(0);
    // Assigned directly, so loading a race fires no state event.
    state = RaceState::COMPLETE;
}

void HorseRaceManager::ActivateHorses() {
    // Horses are reused from the pool before new ones are made. The counter in the name keeps
    // rising, so names stay distinct across races.
    while (horseObjs.size() < horseCount) {
        HorseRunner* horse = deactiveHorsePool.isEmpty() ? nullptr : deactiveHorsePool.takeLast();
        if (!horse) {
            horse = Instantiate<HorseRunner>(horseTemplate, raceTrackObj);
            horse->setObjectName("Horse_" + QString::number(++madeHorses));
        }
        Scene::SetActive(horse, true);
        Scene::SetPosition(horse, {0, 0});
        horseObjs.append(horse);
    }
    while (horseObjs.size() > horseCount) {
        HorseRunner* surplus = horseObjs.takeLast();
        Scene::SetActive(surplus, false);
        deactiveHorsePool.append(surplus);
    }
    // The nearer lanes are drawn over the farther ones.
    for (int i = 0; i < horseObjs.size(); ++i) horseObjs[i]->setZ(i);
}

void HorseRaceManager::SetCurves(const std::vector<std::vector<float>>& runPaths) {
    curves = MakeCurves(runPaths);
    horseCount = int(curves.size());
}

void HorseRaceManager::CalculatePoints() {
    startPoints.clear();
    endPoints.clear();
    const QVector2D start = Scene::Position(startPointTransform);
    const QVector2D end = Scene::Position(endPointTransform);
    const QVector2D space(spaceBetweenHorses);
    for (int i = 0; i < horseCount; ++i) {
        // The last horse stands one space from the anchor and the first stands horseCount spaces
        // away. With 3 horses, an anchor at (100, 200) and a space of (10, 5), horse 0 starts at
        // (70, 215) and horse 2 at (90, 205).
        const float k = float(horseCount - i);
        startPoints.push_back({start.x() - space.x() * k, start.y() + space.y() * k});
        endPoints.push_back({end.x() - space.x() * k, end.y() + space.y() * k});
    }
}

// Needs fresh points from CalculatePoints and a totalRaceTime above zero. Only x moves: from 100
// towards 900 with a curve value of 0.25, a horse starts at 300. The marker advances by plain time
// instead of by a curve.
void HorseRaceManager::CalculateCustomStart(float currentSeconds) {
    // A player who comes in mid-race sees every horse where the race has brought it.
    const float t = std::min(currentSeconds / totalRaceTime, 1.f);
    for (int i = 0; i < horseCount; ++i) {
        startPoints[i].setX(startPoints[i].x() + (endPoints[i].x() - startPoints[i].x()) * curves[i].Evaluate(t));
    }
    const float miniEnd = Scene::Position(miniHorseEndTransform).x();
    miniHorseStartX += t * (miniEnd - miniHorseStartX);
}

void HorseRaceManager::RepositionHorses(float currentSeconds) {
    // Points and marker start are rebuilt from the scene on each call, so the shift for elapsed
    // time never adds up over repeated calls.
    CalculatePoints();
    miniHorseStartX = Scene::Position(miniHorseStartTransform).x();
    if (currentSeconds > 0 && totalRaceTime > 0) CalculateCustomStart(currentSeconds);
    Scene::SetPosition(miniHorseImg, {miniHorseStartX, Scene::Position(miniHorseImg).y()});
    for (int i = 0; i < horseObjs.size() && size_t(i) < startPoints.size(); ++i) {
        Scene::SetPosition(horseObjs[i], startPoints[i]);
    }
}

void HorseRaceManager::SetOffsets(float background, float track, float finish) {
    backgroundImage->SetTileOffset({background, 0});
    raceTrackImg->SetTileOffset({track, 0});
    finishLineImg->SetTileOffset({finish, 0});
}

void HorseRaceManager::StopTextureTweens() {
    Tweens::KillAll(backgroundImage);
    Tweens::KillAll(raceTrackImg);
    Tweens::KillAll(finishLineImg);
}

void HorseRaceManager::KillSequences() {
    for (HorseRunner* horse : horseObjs) Tweens::KillAll(horse);
    Tweens::KillAll(miniHorseImg);
}

// Leaves the times, curves and winner untouched, which lets OnAppFocus restart the same race. The
// state is set without an event, and COMPLETE is what allows the next StartRace.
void HorseRaceManager::RestartRace() {
    KillSequences();
    // An earlier start's photo finish must not arrive in this race.
    completion.Stop();
    afterPhotoFinish.Stop();
    StopTextureTweens();
    SetOffsets(-0.5f * backgroundPassTimes, -backgroundPassTimes, -backgroundPassTimes);
    Scene::SetActive(miniHorseImg, false);
    RepositionHorses(0);
    state = RaceState::COMPLETE;
}

void HorseRaceManager::StartRace() {
    // The state member is initialised to RUN, so a new object refuses to start until LoadRace or
    // RestartRace has run.
    if (state == RaceState::RUN) return Log::Error("Race already started.");
    KillSequences();
    completion.Stop();
    SetState(RaceState::RUN);
    if (!std::exchange(isInitFinishLine, true)) {
        const double finishWidth = std::max(1.0, finishLineImg->width());
        // The finish line is scaled by how many of its widths fit the track: a 1000 wide track and
        // a 50 wide picture give 20, so 6 passes become an offset of -120.
        finishLineMultiple = float(raceTrackObj->width() / finishWidth);
        finishLineImg->SetTileOffset({-10, 0});
    }
    const float finishStart = -(backgroundPassTimes * finishLineMultiple);
    SetOffsets(-0.5f * backgroundPassTimes, -backgroundPassTimes, finishStart);
    Scene::SetActive(miniHorseImg, true);
    // Dated back by the time already run. With 20 s in total and 15 s left, the start lies 5 s in
    // the past, and OnFrame reads the curves at 0.25.
    raceStartTime = Clock::RealSeconds() - (totalRaceTime - raceTime);
    RepositionHorses(totalRaceTime - raceTime);
    Tweens::MoveX(miniHorseImg, Scene::Position(miniHorseEndTransform).x(), raceTime).SetEase(Ease::Linear);
    // The scroll lasts as many seconds as there are passes, so the track moves one unit a second:
    // 20 s at 0.6 gives 12 units in 12 s. The floor keeps the duration above zero when no time is
    // left.
    const float scroll = std::max(backgroundPassTimes, 0.01f);
    const auto slide = [](Picture* picture) { return [picture](float x) { picture->SetTileOffset({x, 0}); }; };
    Tweens::Value(backgroundImage, -0.5f * backgroundPassTimes, 0, scroll, slide(backgroundImage))
        .SetEase(Ease::Linear);
    Tweens::Value(raceTrackImg, -backgroundPassTimes, 0, scroll, slide(raceTrackImg)).SetEase(Ease::Linear);
    Tweens::Value(finishLineImg, finishStart, 0, scroll, slide(finishLineImg)).SetEase(Ease::Linear);
    completion = StartCoroutine(CompleteHorseRun(raceTime));
    for (int i = 0; i < horseObjs.size() && size_t(i) < endPoints.size(); ++i) {
        // With no time left the horses stay where RepositionHorses put them, and the completion
        // routine goes on without a delay.
        if (raceTime <= 0) break;
        // The curve from where the horse stands now to the finish, over the time left.
        const float done = totalRaceTime > 0 ? (totalRaceTime - raceTime) / totalRaceTime : 0;
        const KeyCurve& curve = curves[i];
        const float from = curve.Evaluate(done);
        QList<QVector2D> rest;
        for (int step = 0; step <= 10; ++step) {
            const float u = float(step) / 10;
            // Rescales the rest of the curve to begin at 0, since the tween starts from the
            // horse's present place. If the curve is at 0.2 now and 0.6 later, the share is 0.4 /
            // 0.8 = 0.5. A horse whose curve ends below 1 stops short of the end point. The check
            // on from avoids dividing by zero.
            const float share = from < 1 ? (curve.Evaluate(done + u * (1 - done)) - from) / (1 - from) : 1;
            rest.append({u, share});
        }
        Tweens::MoveX(horseObjs[i], endPoints[i].x(), raceTime).SetEase(KeyCurve(rest));
    }
}

void HorseRaceManager::OnFrame() {
    if (curves.empty() || state != RaceState::RUN || totalRaceTime <= 0) return;
    const double now = Clock::RealSeconds();
    // Limits how often the leader is sampled; the event then fires at each sample, even when the
    // leader is unchanged.
    if (now - lastTimeAfterUpdate < updateMiniTrackStateSecond) return;
    lastTimeAfterUpdate = now;
    const int leader = LeaderAt(curves, float((now - raceStartTime) / totalRaceTime));
    if (leader < 0) return;
    currentWinnerHorse = leader;
    ChangeWinnerHorse(leader);
}

void HorseRaceManager::ChangeWinnerHorse(int leader) {
    if (leader >= 0 && leader < horseData.size()) miniHorseImg->SetColor(horseData[leader]->color);
    // Fires even when the leader has no entry in horseData; the marker then keeps its colour.
    OnWinnerChangedEvent.Execute(leader);
}

Routine HorseRaceManager::CompleteHorseRun(float delay) {
    if (delay > 0) co_await WaitRealSeconds(delay);
    KillSequences();
    // The lead at the finish is always the server's winner; an unknown winner leaves the lead as it was.
    if (winnerHorseId >= 1 && winnerHorseId <= horseCount) currentWinnerHorse = winnerHorseId - 1;
    // Sent before the state changes, so listeners know the final leader when PHOTO_FINISH arrives.
    ChangeWinnerHorse(currentWinnerHorse);
    SetState(RaceState::PHOTO_FINISH);
    StopTextureTweens();
    // Zero is where each scroll ends, so the scenery lands on the finish even if a tween was cut
    // short.
    SetOffsets(0, 0, 0);
    // Kept in its own handle so that RestartRace can stop the photo finish separately from the
    // run.
    afterPhotoFinish = StartCoroutine(AfterPhotoFinish());
}

Routine HorseRaceManager::AfterPhotoFinish() {
    for (HorseRunner* horse : horseObjs) horse->SetGalloping(false);
    co_await WaitSeconds(photoFinishSecond);
    for (HorseRunner* horse : horseObjs) horse->SetGalloping(true);
    SetState(RaceState::AFTER_PHOTO_FINISH);
    const float out = Scene::Position(outTrackTransform).x();
    // All horses head for the same x in the same time, whatever gaps they finished with.
    for (HorseRunner* horse : horseObjs) Tweens::MoveX(horse, out, runOffSeconds).SetEase(Ease::Linear);
    co_await WaitRealSeconds(runOffSeconds);
    Tweens::KillAll(miniHorseImg);
    SetState(RaceState::COMPLETE);
}

void HorseRaceManager::OnAppFocus(bool hasFocus) {
    if (!hasFocus || state != RaceState::RUN) return;
    RestartRace();
    // Time away counts as raced: 12 s into a 20 s race leaves 8 s, and a longer absence than the
    // race leaves 0, which leads straight to the finish.
    raceTime = std::max(0.f, float(totalRaceTime - (Clock::RealSeconds() - raceStartTime)));
    // RestartRace has silently set COMPLETE, so this start is accepted and fires RUN again.
    StartRace();
}

}  // namespace tessel::rewards
