#pragma once

#include "platform/scene/SceneNode.h"
#include "platform/system/AudioSource.h"
#include "ui/states/UIUpdaterByState.h"

namespace tessel {

/// Picks one of several things by the local time of day.
class BaseOfElementByTime {
public:
    /// The last minute to which an entry applies.
    struct HourStorage {
        int hour = 0;
        int minute = 0;

        auto operator<=>(const HourStorage&) const = default;
    };

    /// The first entry also covers the rest of the day after the last.
    int GetIndex() const;

protected:
    QList<HourStorage> times;
};

/// A theme's music for each part of the day.
class MusicByTime : public BaseOfElementByTime {
public:
    struct MusicElementByTime {
        HourStorage until;
        AudioClip clip;
    };

    void Add(const MusicElementByTime& entry);
    AudioClip CurrentMusic() const { return musicsByTime.value(GetIndex()).clip; }

private:
    QList<MusicElementByTime> musicsByTime;
};

/// An object that shows up to a time of day.
class StateElementByTime : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(int, hour, 0);
    SCENE_VALUE(int, minute, 0);
    SCENE_REF(QQuickItem, state);
};

/// On each activation, shows the object of this time of day.
class UIUpdaterByTime : public SceneNode, public BaseOfElementByTime {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(StateElementByTime, statesByTime);

protected:
    void OnCreated() override;
    void OnActivated() override { uiUpdater.SetState(GetIndex()); }

private:
    UIUpdaterByState uiUpdater;
};

}  // namespace tessel
