#pragma once

#include "platform/scene/animation/ClipAnimator.h"

namespace tessel {

namespace AnimatorHelper {

/// Waits until the animator has entered the state and left it again, then deactivates `closeObject` and reports.
Routine OnCompleteAnimation(QPointer<ClipAnimator> anim, std::function<void(bool)> onComplete,
                            QString completeAnimState, QPointer<QQuickItem> closeObject = {});

/// What an animator animates: the item that it stands in.
inline QQuickItem* ObjectOf(const ClipAnimator* animator) {
    return animator->parentItem();
}

}  // namespace AnimatorHelper

/// Plays a clip once and then puts its animator away. The clip must have a `next`, or it is never over.
class AnimationHelper : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    void PlayAnim(ClipAnimator* animator, const QString& playingStateName = {});
    void StopAnim(ClipAnimator* animator);
    /// Ends by deactivating the animator's object.
    void PlayOnceAnim(ClipAnimator* animator, const QString& playingStateName);
    /// Ends by freezing the animator.
    void PlayOnceAnimAfterStop(ClipAnimator* animator, const QString& playingStateName, Callback onAnimComplete = {});
};

}  // namespace tessel
