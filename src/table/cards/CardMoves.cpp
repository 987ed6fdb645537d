// How a CardActor moves.
#include "platform/system/Random.h"
#include "table/cards/CardActor.h"

namespace tessel {

// Builds one sequence from the steps, after ending the move before it. An onFinish set while an
// older move is running therefore goes to that older move. Callbacks for an all-immediate move are
// best set beforehand, since onStart and onFinish run inside this call.
CardActor& CardActor::MoveCard(const std::vector<MoveArgs>& steps) {
    KillSequence();
    // The local handle keeps naming this sequence even if a callback run below starts another move
    // and replaces the member.
    const Tween sequence = parentCardSequence = Tweens::Sequence(this);
    const bool hasImmediate = std::ranges::any_of(steps, &MoveArgs::IsImmediately);
    const bool hasAnimated = !std::ranges::all_of(steps, &MoveArgs::IsImmediately);
    if (hasImmediate) RunOnce(onStart);

    for (const MoveArgs& step : steps) {
        if (step.CanSaveLastArgs) lastMoveArgs = step;
        if (step.changeSiblingIndex) SetAsLastSibling();
        sequence.AppendInterval(step.delayBeforeStart);
        if (step.IsImmediately()) {
            // Takes effect right here, while the sequence is still being built; only the step's
            // delay goes into the sequence.
            JumpTo(step);
            if (step.isDeactiveOnComplete) SetActive(false);
            continue;
        }
        const Tween animation = Animate(step);
        // The last step ends with the move: deactivating the card any earlier would cut the move short.
        if (&step != &steps.back()) animation.OnComplete([this, step] { EndStep(step); });
        sequence.Append(animation);
    }

    if (!hasAnimated) RunOnce(onFinish);
    if (!hasImmediate) sequence.OnStart([this] { RunOnce(onStart); });
    // The last step is copied because the vector is often a temporary, gone long before the
    // sequence ends. An empty list completes with a default step, which neither deactivates the
    // card nor calls anything.
    sequence.OnComplete([this, last = steps.empty() ? MoveArgs() : steps.back()] { CompleteMove(last); });
    return *this;
}

void CardActor::JumpTo(const MoveArgs& step) {
    if (step.ToPosition) SetPosition(*step.ToPosition);
    if (step.ToRotation) SetRotationImmediately(*step.ToRotation);
    if (step.ToScale) SetScale(*step.ToScale);
    if (step.fadeoutAlpha) SetAlpha(*step.fadeoutAlpha);
}

// The interval gives the step its full length even if it has no target; the tweens for the targets
// that are set run alongside it.
Tween CardActor::Animate(const MoveArgs& step) {
    const float seconds = step.animTime;
    // The step's ease goes on each tween and the sequence stays linear: an ease on both would compound.
    const Tween animation = Tweens::Sequence(this).AppendInterval(seconds).OnStart(step.onStart);
    if (step.ToPosition) animation.Join(Tweens::Move(this, *step.ToPosition, seconds).SetEase(step.Ease));
    if (step.ToRotation)
        animation.Join(Tweens::Rotate(this, *step.ToRotation, seconds, step.RotateMode).SetEase(step.Ease));
    if (step.ToScale) animation.Join(Tweens::Scale(this, *step.ToScale, seconds).SetEase(step.Ease));
    // The fade ignores the step's ease. InExpo holds the alpha near its start for most of the
    // flight: from 1 to 0.1, it is still about 0.97 halfway.
    if (step.fadeoutAlpha) animation.Join(Tweens::Fade(this, *step.fadeoutAlpha, seconds).SetEase(Ease::InExpo));
    return animation;
}

void CardActor::EndStep(const MoveArgs& step) {
    // Deactivation comes first and resets the id, so the step's onComplete finds a deactivated
    // card with CARD_BACK.
    if (step.isDeactiveOnComplete) SetActive(false);
    if (step.onComplete && !step.IsImmediately()) step.onComplete();
}

void CardActor::CompleteMove(const MoveArgs& lastStep) {
    // Taken first, since any of these callbacks may give the card its next move.
    Callback completed = std::exchange(onComplete, nullptr);
    // Taking it out also prevents a deactivation in EndStep from running it through KillSequence,
    // ahead of completed.
    Callback finished = std::exchange(onFinish, nullptr);
    EndStep(lastStep);
    RunOnce(completed);
    RunOnce(finished);
}

void CardActor::KillSequence() {
    // With no move running, nothing is called, so an onFinish set in advance stays for the move to
    // come.
    if (!IsMoving()) return;
    parentCardSequence.Kill();
    RunOnce(onFinish);
}

CardActor& CardActor::OnStart(Callback callback) {
    onStart = std::move(callback);
    return *this;
}

CardActor& CardActor::OnComplete(Callback callback) {
    onComplete = std::move(callback);
    return *this;
}

CardActor& CardActor::OnFinish(Callback callback) {
    onFinish = std::move(callback);
    return *this;
}

std::optional<QVector2D> CardActor::RestingPosition() const {
    // Known only after a step with CanSaveLastArgs, and empty if that step had no position.
    return lastMoveArgs ? lastMoveArgs->ToPosition : std::nullopt;
}

std::optional<QVector2D> CardActor::RestingScale() const {
    return lastMoveArgs ? lastMoveArgs->ToScale : std::nullopt;
}

QVector2D CardActor::SelectionShift() const {
    const float rise = currentConfig ? currentConfig->selectedYMoveAmount : 0;
    return {0, MoveUpOnSelected ? rise : -rise};
}

void CardActor::SetIsCardSelectedForPlay(bool isSelected) {
    const std::optional<QVector2D> rest = RestingPosition();
    if (!rest) return;
    // Measured from the resting place, not from where the card is now, so repeated selection
    // cannot add up. The step does not set CanSaveLastArgs, so the resting place survives the
    // move.
    MoveArgs step(*rest + (isSelected ? SelectionShift() : QVector2D()), lastMoveArgs->ToScale,
                  lastMoveArgs->ToRotation);
    step.animTime = selectCardDurationTime;
    MoveCard(step);
}

CardActor& CardActor::ThrowCardLikeBoss(const IGamePlacement& groundPlacement, float animationTime,
                                        RotateMode rotateMode, std::optional<QVector3D> toRotation, bool isBluff) {
    // The wait and both steps fill animationTime exactly: for 1 second, a wait of 0.12, then 0.616
    // to show the card and 0.264 to slam it.
    const float flightTime = 0.88f * animationTime;

    MoveArgs show(QVector2D(), groundPlacement.Scale() * 2, QVector3D(0, isBluff ? 180 : 0, 0));
    show.delayBeforeStart = animationTime - flightTime;
    show.animTime = 0.7f * flightTime;
    show.Ease = Ease::OutSine;

    // Without a toRotation the card lands as it was shown, so a bluff stays face down.
    MoveArgs slam(groundPlacement.Position(), groundPlacement.Scale(), toRotation);
    slam.animTime = 0.3f * flightTime;
    slam.Ease = Ease::InSine;
    slam.RotateMode = rotateMode;
    return MoveCard({show, slam});
}

CardActor& CardActor::ThrowCardNormal(const IGamePlacement& groundPlacement, float animationTime, RotateMode rotateMode,
                                      QVector3D toRotation) {
    MoveArgs step(groundPlacement.Position(), groundPlacement.Scale(), toRotation);
    step.animTime = animationTime;
    step.RotateMode = rotateMode;
    return MoveCard(step);
}

CardActor& CardActor::Leap(float animationTime, float dropRange, int leapAngle, float upPosY, float dropTimepercent) {
    Random& random = Random::Shared();
    const auto drawSign = [&random] { return random.Chance() ? 1.f : -1.f; };
    const auto drawShift = [&] {
        // Drawn in a statement of its own, because the operands of a product may be evaluated in
        // either order.
        const float sign = drawSign();
        return sign * random.Float(0, dropRange);
    };
    const QVector2D landing = Position() + QVector2D{drawShift(), drawShift()};
    const QVector3D angles = Scene::WorldRotation(this);
    const QVector3D turn(0, 0, drawSign() * float(leapAngle));

    // The rise already covers the whole sideways shift, so the drop is straight down. Each part
    // takes half the turn: a leapAngle of 20 gives 10 degrees at the top and 20 on landing.
    MoveArgs rise(landing + QVector2D(0, upPosY), std::nullopt, angles + turn / 2);
    // dropTimepercent is a fraction of one: 0.4 of half a second gives a rise of 0.3 and a drop of
    // 0.2 seconds. At 0 or 1, one of the two steps becomes immediate.
    rise.animTime = (1 - dropTimepercent) * animationTime;
    MoveArgs drop(landing, std::nullopt, angles + turn);
    drop.animTime = dropTimepercent * animationTime;
    rise.Ease = drop.Ease = Ease::OutQuad;
    return MoveCard({rise, drop});
}

}  // namespace tessel
