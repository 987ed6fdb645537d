#pragma once

#include "platform/scene/widgets/Button.h"
#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel {

/// The table's side menu. During a tutorial it is drawn above the tutorial's overlay.
class GameMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, uiTabManager);
    SCENE_REF(Button, finishTutorialBtn);
    /// The name of the GAME_STATUSES, by which the template chooses its buttons.
    SCENE_STATE(QString, gameStatus, SetGameStatus);
    /// The name of the table's MAIN_GAME_TYPES: a tile game has no card to play for the player.
    SCENE_STATE(QString, mainGameType, SetMainGameType);

public:
    enum class TABS { SETTINGS = 0, CARD_PACKS = 1, TABLES = 2 };

    void FinishTutorialBtnClicked();

protected:
    void OnCreated() override;
    void OnBeforeShow(Answer onComplete, const std::any& param) override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    void ChooseLayer();

    QPointer<QQuickItem> defaultParent;
    bool isCanvasOnDefault = true;
};

/// Makes its button open the side menu.
class SideMenuBtn : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);

public:
    void OpenSideMenu();

protected:
    void OnCreated() override { button->OnClick.AddListener(this, &SideMenuBtn::OpenSideMenu); }
};

}  // namespace tessel
