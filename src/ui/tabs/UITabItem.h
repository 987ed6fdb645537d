#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// The base of a tab's page. It subscribes and asks in OnShow, and unsubscribes in OnHide.
class UITabItem : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// For the strip only.
    void SetStatus(bool isShow) {
        SetActive(isShow);
        if (std::exchange(isOnScreen, isShow) != isShow) isShow ? OnShow() : OnHide();
    }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    bool IsOnScreen() const { return isOnScreen; }

private:
    bool isOnScreen = false;
};

}  // namespace tessel
