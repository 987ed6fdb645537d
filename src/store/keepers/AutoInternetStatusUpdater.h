#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel::store {

/// Checks the internet now and then, more often while it is down, and tells when that changes.
class AutoInternetStatusUpdater : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    // In seconds.
    SCENE_VALUE(float, whenInternetAvaiableCheckTime, 20);
    SCENE_VALUE(float, whenInternetNotAvaiableCheckTime, 5);

    bool IsInternetConnectionAvaiable() const { return isInternetConnectionAvaiable; }

    Event<bool> InternetConnectionStatusChangeEvent;

protected:
    void OnActivated() override { ScheduleCheck(); }
    void OnFrame() override;

private:
    void ScheduleCheck();
    void OnChecked(bool isAvailable);

    double checkTime = 0;
    bool isInternetConnectionAvaiable = true;
};

}  // namespace tessel::store
