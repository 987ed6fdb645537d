#pragma once

#include "app/vocabulary/Games.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/scene/widgets/Button.h"

namespace tessel {
enum class JoinPath;
}

namespace tessel::lobby {

/// The buttons of one game, and the road from a tap on them to a table.
class MainMenuGamePlayBtn : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_ENUM(GAME_TYPES, gameType, GAME_TYPES::SOLO);
    SCENE_LIST(Button, quickPlayButtons);
    SCENE_OPTIONAL(Button, selectRoomButton);
    SCENE_OPTIONAL(Button, createRoomButton);
    SCENE_OPTIONAL(ClipAnimator, playNowBtnAnmtr);
    SCENE_OPTIONAL(ClipAnimator, slidingAnimator);
    SCENE_OPTIONAL(ClipAnimator, playAnimator);
    /// The text key of the game's name.
    SCENE_STATE(QString, nameKey, SetNameKey);

public:
    /// Any seat, a public table of a chosen stake, or a private table.
    NESTED_ENUM(JOIN_TYPE, QUICK_PLAY = 0, TURBO = 1, LOGE = 2);

    GAME_TYPES GameType() const { return gameType; }

    /// Stops at a closed game, and first offers the game's tutorial to someone who has not seen it.
    static void JoinGame(GAME_TYPES gameType, JOIN_TYPE joinType);
    static void ContinueToJoinGame(GAME_TYPES gameType, JOIN_TYPE joinType, JoinPath joinPath);
    /// Whether the server has the game open; if not, the player is told.
    static bool CheckGameModeActivity(GAME_TYPES gameType);
    static void PlayTutorial(GAME_TYPES gameType);
    static void ShowGameModeClosedNotification();

    void SetAnimators(bool playNow, bool sliding, bool play);
    static void SetAnimator(bool turnOn, ClipAnimator* animator);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void OnQuickPlayBtnClicked() { JoinGame(gameType, JOIN_TYPE::QUICK_PLAY); }
    void OnSelectRoomBtnClick() { JoinGame(gameType, JOIN_TYPE::TURBO); }
    void OnCreateRoomBtnClick() { JoinGame(gameType, JOIN_TYPE::LOGE); }
};

}  // namespace tessel::lobby
