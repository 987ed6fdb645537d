#pragma once

#include "platform/scene/animation/Curves.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/system/Event.h"
#include "rewards/horse_race/HorseData.h"
#include "rewards/horse_race/HorseRunner.h"

namespace tessel::rewards {

/// Draws a race that the server has already decided: the horses follow their progress curves along a scrolling track,
/// a marker shows the leader, and a photo finish names the server's winner.
class HorseRaceManager : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, startPointTransform);
    SCENE_REF(QQuickItem, endPointTransform);
    SCENE_REF(QQuickItem, miniHorseStartTransform);
    SCENE_REF(QQuickItem, miniHorseEndTransform);
    SCENE_REF(QQuickItem, outTrackTransform);
    SCENE_VALUE(QPointF, spaceBetweenHorses);
    SCENE_REF(QQuickItem, raceTrackObj);
    SCENE_TEMPLATE(horseTemplate);
    SCENE_REF(Picture, finishLineImg);
    SCENE_REF(Picture, raceTrackImg);
    SCENE_REF(Picture, backgroundImage);
    SCENE_VALUE(float, updateMiniTrackStateSecond, 0.3f);
    SCENE_REF(Picture, miniHorseImg);
    SCENE_VALUE(float, bgPassTimePerSecond, 0.6f);
    SCENE_VALUE(float, photoFinishSecond, 1.2f);
    SCENE_LIST(tessel::rewards::HorseData, horseData);

public:
    NESTED_ENUM(RaceState, RUN = 0, PHOTO_FINISH = 1, AFTER_PHOTO_FINISH = 2, COMPLETE = 3);

    /// A curve for each list: key (0, 0), then ((j + 1) / n, p[j] / M) with M the largest value of all lists.
    static std::vector<KeyCurve> MakeCurves(const std::vector<std::vector<float>>& runPaths);
    /// The first horse with the largest progress at normalised time t; -1 without horses.
    static int LeaderAt(const std::vector<KeyCurve>& curves, float t);

    void LoadRace(const std::vector<std::vector<float>>& runPaths, int winnerHorseId, float raceTimeSeconds,
                  float remainingSeconds);
    void StartRace();
    void RestartRace();
    void KillSequences();

    RaceState State() const { return state; }
    void SetState(RaceState value);
    int CurrentWinnerHorse() const { return currentWinnerHorse; }
    void SetCurrentWinnerHorse(int value) { currentWinnerHorse = value; }
    const QList<HorseRunner*>& Horses() const { return horseObjs; }
    /// The look of each horse; entry n - 1 is horse n once the screen has sorted them.
    QList<HorseData*>& HorseDataList() { return horseData; }

    Event<RaceState> OnRaceStateChangedEvent;
    Event<int> OnWinnerChangedEvent;

protected:
    void OnFrame() override;
    void OnAppFocus(bool hasFocus) override;

private:
    void ActivateHorses();
    void CalculatePoints();
    void SetCurves(const std::vector<std::vector<float>>& runPaths);
    void CalculateCustomStart(float currentSeconds);
    void RepositionHorses(float currentSeconds);
    void SetOffsets(float background, float track, float finish);
    void StopTextureTweens();
    void ChangeWinnerHorse(int leader);
    Routine CompleteHorseRun(float delay);
    Routine AfterPhotoFinish();
    HORSE_COLOR ColorOf(int index) const;

    RaceState state = RaceState::RUN;
    QList<HorseRunner*> horseObjs;
    QList<HorseRunner*> deactiveHorsePool;
    std::vector<KeyCurve> curves;
    std::vector<QVector2D> startPoints;
    std::vector<QVector2D> endPoints;
    RoutineHandle completion;
    RoutineHandle afterPhotoFinish;
    float backgroundPassTimes = 10;
    float finishLineMultiple = 1;
    int horseCount = 0;
    int winnerHorseId = 0;
    int currentWinnerHorse = 0;
    double lastTimeAfterUpdate = 0;
    double raceStartTime = 0;
    float raceTime = 0;
    float totalRaceTime = 0;
    float miniHorseStartX = 0;
    bool isInitFinishLine = false;
    int madeHorses = 0;
};

}  // namespace tessel::rewards
