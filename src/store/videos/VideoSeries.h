/*
 * Defines the screen of the video prize ladder and the layouts it can choose from. The scene lists
 * layouts with their ranges of prize counts; a refresh publishes the matching one as `gridLayout`
 * and the series' lock as `isLocked`.
 */
#pragma once

#include "app/localization/LocalizationText.h"
#include "app/pools/ObjectPool.h"
#include "app/timers/Timer.h"
#include "platform/scene/widgets/ScrollView.h"
#include "store/videos/VideoSeriesPrize.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {
class VideoSeriesResponse;
}

namespace tessel::store {

/// The layout of the small prizes, for a range of their numbers.
class SmallPrizeAttribute : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(int, minStepCount, 0);
    SCENE_VALUE(int, maxStepCount, 0);
    SCENE_VALUE(QSizeF, cellSize);
    SCENE_VALUE(float, spacingX, 8);
    SCENE_VALUE(float, pivotX, 0.5f);
    SCENE_VALUE(int, rowCount, 1);
};

/// The ladder of video prizes: which are taken, which comes next, and when it starts over.
class VideoSeries : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LocalizationText, timeLeftTxt);
    SCENE_REF(QQuickItem, smallPrizeParent);
    SCENE_REF(ScrollView, scrollRect);
    SCENE_TEMPLATE(smallPrizeGO);
    SCENE_REF(tessel::store::VideoSeriesPrize, bigPrize);
    // Order matters where ranges overlap, as the first match is taken.
    SCENE_LIST(tessel::store::SmallPrizeAttribute, smallPrizeAlignments);
    // Null until a range matches, then an entry of `smallPrizeAlignments`.
    SCENE_STATE(tessel::store::SmallPrizeAttribute*, gridLayout, SetGridLayout, nullptr);
    SCENE_STATE(bool, isLocked, SetIsLocked, false);

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnBeforeHide(Answer onComplete) override;

private:
    // Refreshes without the delay that the first opening puts before its scroll.
    void OnClaimVideoSeries() { RefreshItems(); }
    void RefreshItems(bool isFirstOpen = false);
    void ShowTimeLeft(const VideoSeriesResponse& series);
    void Arrange(int smallPrizeCount);
    void ScrollTo(float position, bool isFirstOpen);
    void ShowPrizes(const VideoSeriesResponse& series);

    Timer timer;
    // Empty until OnCreated, because the pool is built from the scene's template and parent.
    std::optional<ObjectPool> pool;
};

}  // namespace tessel::store
