#pragma once

#include "app/vocabulary/Games.h"
#include "platform/scene/widgets/Button.h"
#include "ui/navigation/BaseOfMenu.h"

namespace tessel::tutorials {

/// Follows a table tutorial: play it again, or go online with that game.
class TutorialFinishMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, restartButton);
    SCENE_REF(Button, goOnlineButton);
    /// The text key of the game's name.
    SCENE_STATE(QString, gameNameKey, SetGameNameKey);

public:
    /// The game of the table that is open.
    static GAME_TYPES GameType();

    /// The player leaves by one of the two buttons only.
    void ReturnPreviousMenu() override {}

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;

private:
    void OnRestartClicked();
    void OnGoOnlineClicked();
};

}  // namespace tessel::tutorials
