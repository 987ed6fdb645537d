#pragma once

#include <map>

#include "app/components/ExternalCoroutine.h"
#include "app/vocabulary/Games.h"
#include "table/seats/IPlayer.h"

namespace tessel::tutorials {
class GameTutorial;
}

namespace tessel {

class GameInputControl;
class GameInspectorElements;
class ObjectPool;
class ScoreController;
class TurnBasedGame;

/// Hosts the table's game: it owns the game, the cards and the scores, and shows the layout of the game's family.
/// The seats, each family's layout and the cards are made when a game first needs them, and then kept.
class GamePlayControl : public SceneNode, public IPlayerManager, public social::IChallengeable {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("table/scores/ScoreController.h")

public:
    SCENE_REF(tessel::ScoreController, scoreController);
    /// Runs the game's routines; every reset of the round stops them all.
    SCENE_REF(ExternalCoroutine, gameCoroutines);

    GamePlayControl();
    ~GamePlayControl() override;

    /// Null while no table is open.
    static TurnBasedGame* CurrentGame();
    /// That of the last game loaded; BATAK before the first.
    static MAIN_GAME_TYPES CurrentMainGameType();
    static MAIN_GAME_TYPES GetMainTypeByGame(GAME_TYPES type);
    /// The places that a game uses: 0 is the near one, and they count on to the right, the far side and the left.
    static QList<int> GetPlayersByGame(GAME_TYPES type);
    /// Raised after LoadGame has made a game.
    static Event<>& onGameTypeChanged();

    /// Throws for a type without a table; no game is current then.
    void LoadGame(GAME_TYPES gameType);
    void EnableGame();
    void CloseGame();
    /// Builds the pool once; later it only takes every card back.
    void CreateCardPool();

    TurnBasedGame* Game() const { return currentGame.get(); }
    /// The script that drives a table in tutorial status; null otherwise.
    tutorials::GameTutorial* CurrentTutorial() const;
    MAIN_GAME_TYPES MainGameType() const { return mainGameType; }
    tessel::ScoreController* ScoreController() const { return scoreController; }
    /// The layout of the current family.
    GameInspectorElements* InspectorElements() { return UpdateInspectorElementsByGameType(); }
    QQuickItem* SortRect();
    tessel::GameInputControl* GameInputControl();

    QList<IPlayer*> Players() override;
    QList<PlayerBase*> PlayerBases() override;
    void SubOnPlayersUpdatedEvent(QObject* owner, Callback act) override;
    void UnSubOnPlayersUpdatedEvent(QObject* owner) override;

protected:
    void OnActivated() override { EnableGame(); }
    void OnDeactivated() override { CloseGame(); }

private:
    /// The common layout with the seats, made when first asked for.
    GameInspectorElements* SeatsLayout();
    GameInspectorElements* UpdateInspectorElementsByGameType();
    /// In tutorial status, unless a lobby tour shows, starts the script of the game.
    void LoadTutorial();
    void ShowObjectsOf(GAME_TYPES gameType);

    GameInspectorElements* gameInspectorElements = nullptr;
    std::map<MAIN_GAME_TYPES, GameInspectorElements*> layouts;
    std::unique_ptr<ObjectPool> cardPool;
    std::shared_ptr<TurnBasedGame> currentGame;
    /// Each game's script, made when its table first opens in tutorial status.
    std::map<GAME_TYPES, QPointer<tutorials::GameTutorial>> tutorialKeyValuePair;
    QPointer<tutorials::GameTutorial> currentTutorial;
    bool isGameEnabled = false;
    MAIN_GAME_TYPES mainGameType = MAIN_GAME_TYPES::BATAK;
};

}  // namespace tessel
