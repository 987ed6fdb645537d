/*
 * Turns the disc frame by frame onto a target angle and plays the lamp patterns around it. Run
 * sets the target, OnFrame eases towards it and calls back once it is close enough, and ResetDisc
 * drops any turn and returns to idle blinking. The patterns are endless coroutines held in
 * lightRoutines, so the old ones are stopped before another pattern takes over the same lamps.
 */
#include "rewards/fortune_wheel/FortuneWheelMoveControl.h"

#include "platform/scene/Scene.h"
#include "platform/scene/animation/Tween.h"
#include "platform/system/Clock.h"
#include "platform/system/Error.h"

namespace tessel::rewards {
namespace {

// In degrees. Easing covers a share of the remaining way each frame and might never land exactly,
// so the turn ends this close to the target.
constexpr float stopWithin = 1;
constexpr float fadeSeconds = 0.25f;
constexpr float groupedBlink = 0.35f;
constexpr float singleBlink = 0.55f;
constexpr float oneByOneStep = 0.07f;
constexpr float clockWiseStep = 0.15f;
constexpr float oddAndEvenStep = 0.4f;

}  // namespace

void FortuneWheelMoveControl::OnCreated() {
    CollectLights();
}

void FortuneWheelMoveControl::CollectLights() {
    groupedLights.clear();
    singleLights.clear();
    // Lamps keep the order of the child items, and the patterns walk them in that order.
    for (QQuickItem* child : lightsParent->childItems()) {
        auto* lamp = qobject_cast<Picture*>(child);
        if (!lamp) continue;
        (lamp->objectName() == "GroupedLight" ? groupedLights : singleLights).append(lamp);
    }
}

void FortuneWheelMoveControl::OnActivated() {
    // Lamps made by a repeater arrive after creation.
    if (groupedLights.isEmpty() && singleLights.isEmpty()) CollectLights();
    ResetDisc();
}

void FortuneWheelMoveControl::ResetDisc() {
    isRunnning = false;
    // Dropped along with the turn, so an abandoned spin never reports that it stopped.
    onComplete = nullptr;
    angle = 0;
    targetAngle = 0;
    Scene::SetRotation(disc, {0, 0, 0});
    StopLights();
    lightRoutines.Start(Blink(groupedLights, groupedBlink));
    lightRoutines.Start(Blink(singleLights, singleBlink));
}

// Ends the fades as well as the patterns, since a fade goes on without its coroutine. A turn cut
// off here is not resumed: OnActivated resets the disc.
void FortuneWheelMoveControl::OnDeactivated() {
    lightRoutines.StopAll();
    for (Picture* lamp : groupedLights + singleLights) Tweens::KillAll(lamp);
}

void FortuneWheelMoveControl::Run(float target, Callback whenStopped) {
    // Adds whole turns, which do not change where the disc stops: 5 turns and 112.5 make 1912.5.
    // The angle goes on from its present value, so without a ResetDisc before it a second run to
    // the same target would end on its first frame.
    targetAngle = float(tourCount) * 360 + target;
    onComplete = std::move(whenStopped);
    isRunnning = true;
    ShineLights(SHINE_LIGHT_TYPES::ONE_BY_ONE);
}

void FortuneWheelMoveControl::OnFrame() {
    if (!isRunnning) return;
    // The clamp keeps a long frame from overshooting: at 1 the disc lands right on the target.
    const float k = std::clamp(Clock::DeltaSeconds() * speed, 0.f, 1.f);
    angle += (targetAngle - angle) * k;
    Scene::SetRotation(disc, {0, 0, angle});
    if (std::abs(angle - targetAngle) > stopWithin) return;
    // Cleared before the callback, so the callback may reset the disc or start another run.
    isRunnning = false;
    ShineLights(SHINE_LIGHT_TYPES::ODD_AND_EVEN);
    // Must follow ShineLights, which stops every running pattern.
    lightRoutines.Start(Blink(singleLights, singleBlink));
    RunOnce(onComplete);
}

// Steps down and wraps: with 10 lamps, 3 gives 2 and 0 gives 9. An empty list gives -1.
int FortuneWheelMoveControl::GetNextIndex(int index) const {
    return index - 1 < 0 ? int(groupedLights.size()) - 1 : index - 1;
}

// Adds the jump and wraps: with 10 lamps, index 8 and jump 3 give 1.
int FortuneWheelMoveControl::GetPreviousIndex(int index, int jump) const {
    return groupedLights.isEmpty() ? 0 : (index + jump) % int(groupedLights.size());
}

void FortuneWheelMoveControl::SetLightActive(Picture* light, bool on, bool immediately) {
    if (!light) return;
    // Ends the earlier fade, or two tweens would pull the same lamp different ways.
    Tweens::KillAll(light);
    // Through a tween, so that it comes after what a fade did beneath a cover.
    Tweens::Fade(light, on ? 1 : 0, immediately ? 0 : fadeSeconds);
}

void FortuneWheelMoveControl::StopLights() {
    // The patterns stop first, so that none can light a lamp again after it is put out.
    lightRoutines.StopAll();
    for (Picture* lamp : groupedLights + singleLights) SetLightActive(lamp, false, true);
}

void FortuneWheelMoveControl::ShineLights(SHINE_LIGHT_TYPES type) {
    StopLights();
    switch (type) {
        case SHINE_LIGHT_TYPES::ONE_BY_ONE: lightRoutines.Start(OneByOne()); return;
        case SHINE_LIGHT_TYPES::CLOCK_WISE: lightRoutines.Start(ClockWise()); return;
        case SHINE_LIGHT_TYPES::ODD_AND_EVEN: lightRoutines.Start(OddAndEven()); return;
    }
    throw Error("this light type is not supported");
}

// Takes the list by value, because the coroutine outlives the call and a reference could dangle.
Routine FortuneWheelMoveControl::Blink(QList<Picture*> lights, float wait) {
    bool on = true;
    while (true) {
        for (Picture* lamp : lights) SetLightActive(lamp, on);
        co_await WaitSeconds(wait);
        on = !on;
    }
}

Routine FortuneWheelMoveControl::OneByOne() {
    int index = 0;
    bool on = true;
    while (!groupedLights.isEmpty()) {
        SetLightActive(index, on);
        // There may be fewer single lamps than grouped ones: value() then gives null, which
        // SetLightActive ignores.
        SetLightActive(singleLights.value(index), on);
        index = GetNextIndex(index);
        // The walk flips on returning to lamp 0: with 10 lamps it lights 0, 9, 8 down to 1, then
        // puts them out in the same order. A fade lasts longer than a step, so neighbouring lamps
        // overlap.
        if (index == 0) on = !on;
        co_await WaitSeconds(oneByOneStep);
    }
}

Routine FortuneWheelMoveControl::ClockWise() {
    int index = int(groupedLights.size()) - 1;
    SetLightActive(index, true);
    while (!groupedLights.isEmpty()) {
        co_await WaitSeconds(clockWiseStep);
        // Puts the old lamp out before moving on, so one lit lamp seems to travel round.
        SetLightActive(index, false);
        index = GetNextIndex(index);
        SetLightActive(index, true);
    }
}

Routine FortuneWheelMoveControl::OddAndEven() {
    bool evenOn = true;
    while (true) {
        // With 4 lamps, 0 and 2 light first, then 1 and 3, and so on in turn.
        for (qsizetype i = 0; i < groupedLights.size(); ++i) SetLightActive(int(i), (i % 2 == 0) == evenOn);
        evenOn = !evenOn;
        co_await WaitSeconds(oddAndEvenStep);
    }
}

}  // namespace tessel::rewards
