#pragma once

#include "app/vocabulary/Games.h"
#include "platform/scene/SceneProperties.h"
#include "platform/scene/widgets/Button.h"

namespace tessel::lobby {

/// Opens one mini game.
class MainMenuMiniGameBtn : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(MiniGameTypes, gameType, MiniGameTypes::NONE);
    /// A button inside this one that does the same.
    SCENE_OPTIONAL(Button, playButton);

public:
    /// Also the way in for missions and the server's actions.
    static void GoMiniGames(MiniGameTypes type);
    /// If not, the player is told the level.
    static bool IsLevelEnough(MiniGameTypes miniGameType);

protected:
    void OnCreated() override;

private:
    void OnMiniGameBtnClicked() { GoMiniGames(gameType); }
};

}  // namespace tessel::lobby
