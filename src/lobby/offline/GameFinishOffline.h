#pragma once

#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::lobby {

/// Says whether the player beat the bots. It opens with a `std::shared_ptr<BaseOfFinishGameViewModel>`.
class GameFinishOffline : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, win);
    SCENE_REF(QQuickItem, lose);
    SCENE_REF(Label, place);
    SCENE_REF(Button, newGameBtn);
    SCENE_REF(Button, playOnlineBtn);

public:
    /// Only its buttons lead on.
    void ReturnPreviousMenu() override {}

    void OnCreateNewGameBtnClicked();
    void OnPlayOnlineBtnClicked();

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
};

}  // namespace tessel::lobby
