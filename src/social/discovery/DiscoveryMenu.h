#pragma once

#include "social/discovery/DiscoveryDisplayPage.h"
#include "social/socializing/BaseNotificationMenu.h"

namespace tessel::social {

/// The discovery tab of the social screen, around its stack of people.
class DiscoveryMenu : public BaseNotificationMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(tessel::social::DiscoveryDisplayPage, displayPage);

public:
    void OnActivateSettingBtnClicked();

protected:
    void OnShow() override;
    void OnHide() override { displayPage->SetStatus(false); }
};

}  // namespace tessel::social
