#pragma once

#include <QVariant>

#include "platform/scene/SceneProperties.h"
#include "platform/scene/animation/Curves.h"

namespace tessel {

/// Moves one property through `values`. Numbers and colours blend; anything else steps.
class AnimationTrack : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Track)
    SCENE_REF(QObject, target);
    SCENE_VALUE(QString, name);
    SCENE_VALUE(QVariantList, values);
    /// When each value is reached, as shares of the clip. Evenly spread unless given.
    SCENE_VALUE(QList<qreal>, times);
    SCENE_ENUM(Ease, ease, Ease::InOutSine);

public:
    void Apply(double progress) const;
    QObject* Target() const { return target; }

private:
    double TimeOf(qsizetype index) const;
};

/// Tells C++ that a clip has reached a moment.
class AnimationCue : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Cue)

public:
    SCENE_VALUE(QString, name);
    /// A share of the clip.
    SCENE_VALUE(double, at, 1);
};

/// One named state of a ClipAnimator, holding Tracks and Cues.
class AnimationClip : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Clip)
    Q_CLASSINFO("DefaultProperty", "parts")
    SCENE_LIST(QObject, parts);

public:
    SCENE_VALUE(QString, name);
    /// The trigger that starts it; its name unless given.
    SCENE_VALUE(QString, trigger);
    SCENE_VALUE(double, seconds, 0);
    SCENE_VALUE(bool, loop, false);
    /// Moves this many times a second rather than at every frame, for a slow loop that only decorates a screen at
    /// rest: the window then draws it as often as the motion needs, not as often as the frame loop steps. 0 moves
    /// at every frame.
    SCENE_VALUE(double, framesPerSecond, 0);
    /// The clip that follows. Without one, the animator stays on the last frame.
    SCENE_VALUE(QString, next);
    /// From 0 to 1, for looks that a Track cannot express.
    SCENE_STATE(double, progress, SetProgress, 0);

    void Apply(double share);
    /// What its tracks move, in their order.
    QList<QObject*> Targets() const;
    const QList<QObject*>& Parts() const { return parts; }
    /// The names of the cues after `from` up to and including `to`, in the order played.
    QStringList CuesBetween(double from, double to) const;
};

}  // namespace tessel
