/*
 * Declares the match screen, whose two buttons differ only in the profile tab they open.
 */
#pragma once

#include "platform/scene/widgets/Button.h"
#include "protocol/discovery/DiscoveryMessages.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/pictures/Photo.h"

namespace tessel::social {

/// Two players liked each other.
class ItsDiscoveryMatch : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Photo, myPhoto);
    SCENE_REF(Photo, otherPhoto);
    SCENE_REF(Button, messageBtn);
    SCENE_REF(Button, profileBtn);

public:
    void OnMessageBtnClicked();
    void OnProfileBtnClicked();

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    // Shared with the sender of the parameter; null while the menu is hidden.
    std::shared_ptr<DiscoveryMatchViewModel> match;
};

}  // namespace tessel::social
