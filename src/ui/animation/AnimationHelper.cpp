/*
 * Plays clips on an animator and, for the play-once calls, watches the named state from a
 * coroutine, one check per frame. Both play-once methods end through the same routine: one gives
 * it the object to deactivate, the other a callback that disables the animator.
 */
#include "ui/animation/AnimationHelper.h"

namespace tessel {

using AnimatorHelper::ObjectOf;

// The first wait is needed because a state that was just requested may not be entered yet; without
// it the second would end at once. Both also end when the animator is destroyed, and `onComplete`
// is still called then.
Routine AnimatorHelper::OnCompleteAnimation(QPointer<ClipAnimator> anim, std::function<void(bool)> onComplete,
                                            QString completeAnimState, QPointer<QQuickItem> closeObject) {
    while (anim && !anim->IsInState(completeAnimState)) co_await NextFrame();
    while (anim && anim->IsInState(completeAnimState)) co_await NextFrame();
    Scene::SetActive(closeObject, false);
    if (onComplete) onComplete(true);
}

void AnimationHelper::PlayAnim(ClipAnimator* animator, const QString& playingStateName) {
    Scene::SetActive(ObjectOf(animator), true);
    if (!playingStateName.isEmpty()) animator->Play(playingStateName);
}

void AnimationHelper::StopAnim(ClipAnimator* animator) {
    Scene::SetActive(ObjectOf(animator), false);
}

void AnimationHelper::PlayOnceAnim(ClipAnimator* animator, const QString& playingStateName) {
    PlayAnim(animator, playingStateName);
    StartCoroutine(AnimatorHelper::OnCompleteAnimation(animator, {}, playingStateName, ObjectOf(animator)));
}

void AnimationHelper::PlayOnceAnimAfterStop(ClipAnimator* animator, const QString& playingStateName,
                                            Callback onAnimComplete) {
    // An earlier run ended by disabling the animator, so it is enabled again before it plays.
    animator->SetComponentEnabled(true);
    animator->Play(playingStateName);
    const auto freeze = Guarded(animator, [animator, onAnimComplete](bool) {
        animator->SetComponentEnabled(false);
        if (onAnimComplete) onAnimComplete();
    });
    StartCoroutine(AnimatorHelper::OnCompleteAnimation(animator, freeze, playingStateName));
}

}  // namespace tessel
