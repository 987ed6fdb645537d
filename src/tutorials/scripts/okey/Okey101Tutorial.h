#pragma once

#include "tutorials/scripts/okey/OkeyMainTutorial.h"

namespace tessel::tutorials {

/// Okey 101: the player takes a discard and gives it back, draws, opens runs and sets, then pairs, swaps a tile for
/// the okey in another seat's pair, opens with the okey and finishes on the middle stack.
class Okey101Tutorial : public OkeyMainTutorial {
    Q_OBJECT
    QML_ELEMENT

public:
    TUTORIAL_TYPES TutorialType() const override { return TUTORIAL_TYPES::OKEY_101; }

    /// A tile by its colour letter (R, B, O, K, or F for the fake okey) and number, with ' for the second pack.
    static int TileOf(const QString& name);
    static std::vector<int> TilesOf(const QStringList& names);

protected:
    int PlayerCount() const override { return 4; }
    void SetSequences() override;
    void OnCloseTutorial() override;

private:
    /// Where a step looks for the tiles it talks of: the player's rack, or the runs, sets and pairs opened on the
    /// table.
    enum class Place { RACK, TABLE };

    void CreateDeck(int midTileNum, int middleTileId);

    // The script's shorthand.
    void Talk(int text, const Layout& layout, bool next, Backdrop backdrop, bool waits);
    void CloseDialogue();
    void LockAll();
    /// A hole around these tiles of that place, read when the step runs.
    void CutOutTiles(Place place, const QStringList& tiles, bool blocksTouches, bool waits);
    void CutOut(std::function<QQuickItem*()> target, bool blocksTouches, bool waits);
    void HandAt(std::function<QQuickItem*()> target, bool waits);
    /// The hand drags again and again between the two, read when the step runs, and again when the window changes
    /// shape. Each gives null where what it names is not there.
    void HandLoops(std::function<QQuickItem*()> from, std::function<QQuickItem*()> to);
    void OpenHand(int playerId, const std::vector<int>& groupIndexes, const QList<QStringList>& groups,
                  int minOpenHandSerialScore, int minOpenHandPairScore, float waitAfter);
    void SeatCommand(const QString& command, std::shared_ptr<EventArgs> args, float waitAfter = 0.5f);
    void FinishGame();

    /// The tile where the step says it lies; throws when it is not there, so that a step aimed at another tile fails.
    QQuickItem* TileActor(Place place, const QString& tile) const;
    /// The same, or null.
    QQuickItem* FindTileActor(Place place, const QString& tile) const;
    /// The tiles on the rack, those laid open on the table and those that the discard piles show.
    CardActors ShownTiles() const;
    /// In canvas units: the same tiles.
    QList<QRectF> ShownTileBounds() const;
    /// Whether one of them still glides to its place.
    bool AreTilesMoving() const;
    /// The table's notes of what to draw, discard or finish with, where they show.
    QList<QRectF> ShownNoteBounds() const;
    /// The strip of the round and the rack's score, where they show.
    QList<QRectF> ShownFactBounds() const;
    QQuickItem* Stack() const;
    /// How far in from the top right corner the exit button stands, so that it leaves the right seat's pile in sight
    /// in the turn view.
    QPointF BesideRightPile() const;
    /// Moves the lesson's menu button beside the far seat's pile while the top panel is hidden.
    void FollowTopPanel();
    QPointF BesideFarPile() const;

    QPointer<QQuickItem> topPanel;
    QMetaObject::Connection followingTopPanel;
};

}  // namespace tessel::tutorials
