#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel {
class PermissionGrantedViewModel;
}

namespace tessel::social {

/// Asks for the Facebook permissions that discovery needs; only the e-mail is asked for today.
class DiscoveryPermission : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, birthday);
    SCENE_REF(QQuickItem, location);
    SCENE_REF(QQuickItem, email);
    SCENE_REF(QQuickItem, gender);
    SCENE_REF(Button, givePermissionBtn);

public:
    void OnGivePermissionBtnClicked();

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
    void OnAfterHide(Callback onComplete) override;

private:
    void UpdateRows();
    void OnPermissionGranted(const PermissionGrantedViewModel& answer);

    Subscriptions listening;
};

}  // namespace tessel::social
