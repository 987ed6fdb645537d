#pragma once

#include <QPointer>

#include "platform/scene/SceneNode.h"
#include "platform/scene/animation/AnimationClip.h"

namespace tessel {

/// Plays one of its template's named Clips at a time. Deactivation forgets the clip; what is asked of an inactive
/// animator starts when it is activated. Disable the component to freeze it.
///
/// Beneath the stage's cover a clip keeps its time and its cues but leaves what it moves alone, so that the window
/// draws nothing for it; it shows its present moment once the cover goes.
class ClipAnimator : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "clips")
    SCENE_LIST(AnimationClip, clips);
    /// Plays on every activation.
    SCENE_VALUE(QString, defaultClip);

public:
    /// Negative plays backward.
    SCENE_STATE(float, speed, SetSpeed, 1);

    void Play(const QString& name, float normalizedTime = 0);
    /// Starts the clip with that trigger at once.
    void SetTrigger(const QString& trigger);
    /// Withdraws a trigger that still waits for the activation.
    void ResetTrigger(const QString& trigger);
    /// A change sets the trigger `name` when true and "!" + `name` when false.
    void SetBool(const QString& name, bool value);

    QString CurrentState() const { return current ? current->name : QString(); }
    bool IsInState(const QString& name) const { return CurrentState() == name; }
    float NormalizedTime() const { return float(time); }
    float ClipLength(const QString& name) const;

    /// How long a clip of its own rate that still runs may leave what it moves as it is between two of its moves: the
    /// slowest running rate's, or 0 while none runs, since a clip that moves at every frame leaves nothing still.
    static double LongestStillSeconds();

    Event<QString> OnCue;
    /// The name of the clip that gave way to another.
    Event<QString> OnStateExit;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    AnimationClip* ClipNamed(const QString& name) const;
    AnimationClip* ClipTriggeredBy(const QString& trigger) const;
    void Enter(AnimationClip* clip, double at);
    /// Applies the clip, or leaves that for later when the cover hides everything that it moves.
    void Show();
    bool IsOutOfSight() const;
    /// While a clip loops, each item of several parts that it scales or turns is drawn once into a picture of the
    /// window's pixels, and only that picture is scaled or turned at each frame: its texts and faces are not drawn
    /// again at every new size.
    void DrawFlat(const AnimationClip* clip);
    void SizeFlatPictures();
    void DrawWhole();

    AnimationClip* current = nullptr;
    QSet<QString> raisedBools;
    double time = 0;
    /// Time that a clip of its own rate has yet to move by.
    double waited = 0;
    /// Counts entries, to notice that a listener has started another clip.
    int entries = 0;
    bool isFresh = false;
    /// The clip moved on beneath the cover, and has yet to show where it is.
    bool isShownLate = false;
    struct Flat {
        QPointer<QQuickItem> item;
        double largestScale = 1;
        bool isOpacityLowered = false;
    };
    QList<Flat> flat;
    QList<QMetaObject::Connection> flatSizes;
};

}  // namespace tessel
