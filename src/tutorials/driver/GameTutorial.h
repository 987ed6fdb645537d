#pragma once

#include "app/vocabulary/Games.h"
#include "tutorials/engine/TutorialBase.h"

namespace tessel {
class BaseRequestByGameStatus;
class TurnBasedGame;
}  // namespace tessel

namespace tessel::tutorials {

/// A table tutorial: a fake server for one scripted hand. Its commands reach the table as the server's would, and
/// every move that the table sends while it runs only counts as the player's action.
class GameTutorial : public TutorialBase {
    Q_OBJECT
    QML_ANONYMOUS
    // Frames that the end of a script draws on the result screen, in canvas units.
    SCENE_VALUE(QVariantList, finishPopupTeamFrameWidthHeight);
    SCENE_VALUE(QVariantList, finishPopupTeamFramePos);
    SCENE_VALUE(QVariantList, finishPopupTeamFrameColor);

public:
    /// The script of that game's table, made under `parent`; null for a game without one.
    static GameTutorial* Create(GAME_TYPES gameType, QQuickItem* parent);

    /// Takes the place of the server: the move is dropped, and only ends the step that waits for it.
    void Send(const BaseRequestByGameStatus& request);
    void FinishTutorial(bool isExitClicked) override;

public:
    /// Where a script puts a dialogue, in script units.
    struct Layout {
        QVector2D pos;
        QVector2D size;
        QVector2D closeness;
        TUTORIAL_GIRL_PLACING corner = TUTORIAL_GIRL_PLACING::BOTTOM_LEFT;
        QVector2D lumoScale;
    };
    /// Whether the dialogue's backdrop catches touches, and whether it darkens.
    enum class Backdrop { OFF, ON_SHOWN, ON_HIDDEN, OFF_HIDDEN };

protected:
    static Dialogue Says(const QString& key, const Layout& layout, bool isNextButtonActive,
                         Backdrop backdrop = Backdrop::OFF, Sprite image = {});
    /// An action step: `waits` for the player, or goes on at once.
    void Do(Callback action, bool waits, float waitBefore = 0, float waitAfter = 0);

    bool IsTutorialFinishMenuAvailable() const override { return true; }
    /// Scripts call it first, then add their steps.
    void SetSequences() override;
    virtual int PlayerCount() const = 0;
    /// The seat's turn starts half a second after the previous step, with no countdown.
    virtual void TurnStart(int playerId);

    /// A hole around a seat's panel; the panel is looked up now. Counts the table's places: near, right, far, left.
    void ShowPlayer(int playerId, bool waitForInteraction);
    void ShowPlayer(const QList<int>& playerIds);
    /// A hole around the cards on the table.
    void ShowGroundCards();
    void LockUnlockAllCardsInUse(bool isLock, bool needsUserInteraction);
    /// Loops the hand between two points of the table, in world units.
    void MoveHand(QVector2D fromPos, QVector2D toPos);

    /// The seat after this one, round the table.
    int NextPlayer(int playerId) const { return playerId % PlayerCount() + 1; }
    /// The running table; throws while there is none.
    TurnBasedGame& Game() const;
    /// The cards on the table, front first; throws when a game has none.
    QList<QQuickItem*> GroundCards() const;
    /// What a finish frame of the editor's lists is; throws for an absent entry.
    QVector2D FramePos(int index) const;
    QVector2D FrameSize(int index) const;
    QColor FrameColor(int index) const;
    /// Draws the overlay above the result screen.
    void BringOverlayToFront();
    /// Points at the result screen's button, whose tap ends the step.
    void PointAtResultContinue();
};

}  // namespace tessel::tutorials
