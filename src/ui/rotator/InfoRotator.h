#pragma once

#include "app/timers/Timer.h"
#include "platform/scene/animation/ClipAnimator.h"

namespace tessel {

/// One line of an InfoRotator, and how long it stays.
class RotatorItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ Item WRITE SetItem)

public:
    using QObject::QObject;

    QQuickItem* Item() const { return item; }
    void SetItem(QQuickItem* line) { item = line; }
    SCENE_VALUE(int, showTimeMs, 0);

private:
    QPointer<QQuickItem> item;
};

/// Turns a stack of lines like a ticker. Its animator's "change" clip slides the stack by one line and ends in a cue.
class InfoRotator : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(RotatorItem, items);
    /// Without one, the rotator stands still.
    SCENE_OPTIONAL(ClipAnimator, animator);
    /// The column of lines.
    SCENE_REF(QQuickItem, stack);

public:
    /// Goes back to the first line, unless it is running and not told to reset.
    void StartRotate(bool reset);
    /// The record stays its owner's, and must live until it is removed.
    void AddItem(RotatorItem* entry);
    void RemoveItem(RotatorItem* entry) { items.removeOne(entry); }
    /// Skips to the next line.
    Q_INVOKABLE void OnChangeBtnClicked();
    void OnAnimReady();

    /// Moves past lines that are inactive. Null when there are none at all.
    RotatorItem* CurrentItem();
    const QList<RotatorItem*>& Items() const { return items; }

    /// The line that has come into view.
    Event<QQuickItem*> OnChange;

protected:
    void OnCreated() override;
    void OnActivated() override { StartRotate(false); }
    void OnDeactivated() override { timer.Stop(); }

private:
    void StartTimer();
    void OnTimeOver();
    void SendCurrentToBack();

    Timer timer;
    int index = 0;
};

}  // namespace tessel
