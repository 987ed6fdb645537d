#pragma once

#include "platform/scene/widgets/Picture.h"

namespace tessel {

class PingPongViewModel;

/// The signal icon: green for a quick server, through to red for a silent one. It runs the lag monitor while it shows.
class SmartfoxInternetController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, wifiIcon);
    SCENE_REF(QQuickItem, wifiParent);
    /// In milliseconds.
    SCENE_VALUE(int, greenUntilLagVal, 200);

public:
    /// Turns the icon red at once.
    void NoInternetAvaiable();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void OnAppFocus(bool hasFocus) override;

private:
    void UpdateLagMonitorStatus();
    void UpdateConnectionStatus(bool status, int lagValue);
    void OnPingPong(const PingPongViewModel& answer);
    void OnConnectionLost();

    Subscriptions listening;
    double lastGetPingTime = 0;
    bool isInternetConnectionAvaiable = true;
    bool doesApplicationFocus = true;
    bool isActive = false;
};

}  // namespace tessel
