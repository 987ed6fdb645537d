#pragma once

#include <QSet>

#include "platform/scene/SceneNode.h"
#include "platform/scene/widgets/Sprite.h"

namespace tessel {

/// Shows a Sprite, drawn at the size that it has on the screen.
class Picture : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(bool hasSprite READ HasSprite NOTIFY spriteChanged)

public:
    NESTED_ENUM(Fill, Horizontal, Vertical, Radial);

    explicit Picture(QQuickItem* parent = nullptr);
    ~Picture() override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& shown);
    /// Shown in place of the sprite until it is set to nothing.
    void SetOverrideSprite(const Sprite& shown);
    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetNativeSize();
    /// The pixels that its drawing holds on the window's side, in bytes; 0 once it has let them go.
    qint64 HeldTextureBytes() const { return heldTextureBytes; }
    /// The most that the hidden pictures together keep of their drawings, so that a screen shown again shows them in
    /// its first frame; past it, those shown least recently let theirs go.
    static qint64 HiddenBudgetBytes();
    /// What the hidden pictures keep now.
    static qint64 KeptHiddenBytes();
    /// How many times it has drawn its pixels at the size that it shows, a stand-in not counted.
    int Drawings() const { return drawings; }
    /// Whether it waits for a worker to draw its art.
    bool IsAwaitingArt() const { return !awaitedArt.isEmpty(); }
    /// While `holder` is drawn into a picture of its own, which is then scaled or turned as a whole, the pictures
    /// beneath it keep their parts where they are; drawn whole again, they meet the window's pixels where they lie.
    static void KeepPartsBeneath(QQuickItem* holder, bool isKept);
    /// How many pictures the frame last drawn looked at, to follow the scales and places of what holds them.
    static int LookedAtInLastFrame();

    /// Multiplies the sprite's colours.
    SCENE_STATE_THEN(QColor, color, SetColor, Redraw, Qt::white);
    SCENE_STATE_THEN(bool, preserveAspect, SetPreserveAspect, Redraw, true);
    /// Covers the whole rectangle and cuts off what is left over, as for a photo.
    SCENE_STATE_THEN(bool, crop, SetCrop, Redraw, false);
    SCENE_STATE_THEN(double, cornerRadius, SetCornerRadius, Redraw, 0);
    /// The share shown: from the left, from the bottom, or clockwise from the top.
    SCENE_STATE_THEN(float, fillAmount, SetFillAmount, ShowFillAmount, 1);
    SCENE_ENUM_THEN(Fill, fill, Fill::Horizontal, Redraw);
    /// When set, the sprite repeats at this size, shifted left and down by `tileOffset` tiles.
    SCENE_STATE_THEN(QSizeF, tileSize, SetTileSize, Redraw);
    SCENE_STATE_THEN(QPointF, tileOffset, SetTileOffset, update);
    /// More than 1 keeps a picture sharp that is scaled up. One whose holder rests scaled up draws at the size shown
    /// by itself, and this is then the least that it draws at.
    SCENE_STATE_THEN(double, resolution, SetResolution, Redraw, 1);
    /// While its holders turn it, it shows a copy of its drawing turned and sized as it shows, made once for each few
    /// degrees and shared by every such picture of the same drawing, and shows that unturned: a card that flies turning
    /// costs a copy in each frame rather than a filtered fill. Within a degree and a half of its turn.
    SCENE_STATE_THEN(bool, drawsTurnedFlat, SetDrawsTurnedFlat, Redraw, false);

Q_SIGNALS:
    void spriteChanged();

protected:
    /// What to draw over `area`, which it may narrow.
    virtual QImage Render(QRectF& area) const;
    /// Whether Render may leave a large drawing of its art to a worker and show what it showed until it comes: not
    /// where it draws more around the art, whose place would then be off for the frames between.
    virtual bool DrawsArtOffThread() const { return true; }
    /// Pixels at each side of the rendered image that keep their size while the middle stretches to the width, or 0.
    /// A long plain shape is drawn short this way: it costs the same whatever its width.
    virtual int SideCapPixels() const { return 0; }
    QSize PixelsFor(QSizeF units) const;
    /// Pixels per canvas unit.
    double Density() const;
    void Redraw();
    /// A new share of a radial fill draws again only where its rim moves; other fills only clip what is drawn.
    void ShowFillAmount();

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Patch {
        QRectF target;
        QRectF source;
        /// One column repeated along the row and shown unstretched up and down from a whole pixel: copied unfiltered,
        /// it draws the same pixels as through the filter, for a fraction of the work.
        bool isCopied = false;
    };

    /// Where its parts meet: the middle's ends as laid out, and where they would lie but for the window's pixels.
    struct Joins {
        double left, right;
        double wantedLeft, wantedRight;
        /// Where its rows begin and end, from whole pixels of the window, where it shows at the density that it was
        /// drawn for; none where it shows stretched up and down, as while a holder's scale moves.
        std::optional<std::pair<double, double>> rows;
        double wantedTop = 0;
        int pixelRows = 0;
        bool operator==(const Joins&) const = default;
    };
    /// How its holders turn and size it in the window, to the steps at which turned copies are made.
    struct Turn {
        int steps = 0;
        int sizeSteps = 0;
        bool operator==(const Turn&) const = default;
    };
    /// Where a drawing made for its size begins: as laid out, and at the whole pixel of the window where it shows,
    /// none while the item shows turned.
    struct Snap {
        QPointF wanted;
        std::optional<QPointF> shown;
    };

    /// One listener for all pictures: one each would make every new picture cost as much as all the others.
    static void RedrawAllOnResize();
    /// Before each frame is drawn, the shown pictures beneath what moved, scaled or turned since the last frame (and
    /// those whose scale is still to settle) are looked at, and no other: a frame costs what moved, not the window.
    static void FollowHoldersIn(QQuickWindow* window);
    static void LookAtMovedIn(QQuickWindow* window);
    /// The pictures whose parts meet at whole pixels of the window and no longer would where they now lie lay them out
    /// again: a holder may have been scaled, or moved by part of a pixel, since.
    static void LayOutMovedIn(QQuickWindow* window, const QSet<Picture*>& moved);
    /// The pictures whose holders' scale rests at another size than they were drawn for draw again; those whose scale
    /// moved are looked at again after the next frame, to see whether it rests.
    static void MagnifyRestingIn(QQuickWindow* window, const QSet<Picture*>& moved);
    /// Follows what holds it while it is shown: each of its holders up to the window's root tells when it moves.
    void WatchHolders();
    void UnwatchHolders();
    void SetShown(bool isShown);
    /// Hidden, it keeps what it drew within the hidden pictures' budget, or lets it go.
    void KeepWhileHidden();
    void LetGo();
    static void LookAgainAtSettling();
    static void LookAtSettling(int sync);
    void See(double magnification);
    /// Whether its magnification had held since it was last seen to change, at that time of the game clock, for as
    /// long as a rest takes.
    bool HasRestedAt(double seconds) const;
    bool IsDrawnFor(double magnification) const;
    /// How many times larger than at the canvas's scale it shows, by its own and its holders' scale, or 1 if less.
    double MagnificationUnder(const QQuickItem* canvas) const;

    QString Source() const { return sprite.Name(); }
    void SetSource(const QString& name) { SetSprite(name); }
    bool HasSprite() const { return !ShownSprite().IsNull(); }
    void Replace(Sprite& held, const Sprite& shown);
    /// The art drawn at that size: from the cache, drawn here if it is small, or else asked of a worker, and until it
    /// comes a stand-in drawn smaller or null.
    QImage ArtAt(const Sprite& shown, QSize pixels) const;
    QImage CutToShape(const QImage& image, QSize size) const;
    double RadiusPixels() const;
    /// Whether a radial fill's new share moves the drawn rim by a pixel or more, or reaches empty or full.
    bool RadialRimMoves() const;
    QList<Patch> Patches(const QRectF& area, QSize pixels);
    /// The middle's ends nearest to those at which a pixel of the window begins, as the item lies now, and the rows of
    /// a drawing `pixelRows` high that begins nearest to `top`.
    Joins JoinsOnWholePixels(double left, double right, double top, int pixelRows) const;
    /// The place in the item nearest to `place` at which a pixel of the window begins, as the item lies now; none
    /// where the item shows turned or slanted, whose pixels are filtered wherever they begin.
    std::optional<QPointF> OnWholePixel(QPointF place) const;
    void ForgetJoins();
    /// How it shows turned, where it draws turned copies and its holders turn it without slanting or mirroring it.
    std::optional<Turn> TurnShown() const;
    /// Shows the turned copy of its drawing for that turn, unturned and from a whole pixel of the window.
    void ShowTurned(QSGTransformNode& node, Turn turn);
    /// It no longer shows a turned copy.
    void ForgetTurn();

    Sprite sprite;
    Sprite overrideSprite;
    QRectF drawnArea;
    /// The share that the pixels show, or below 0 before the first drawing.
    mutable float drawnFill = -1;
    bool isStale = true;
    /// Hidden, it has let its pixels go; it draws them again when it shows.
    bool isReleased = false;
    /// Hidden and pushed out of what the hidden pictures keep: it lets its pixels go in the next frame.
    bool mustLetGo = false;
    bool followsStage = false;
    /// Set while its parts meet at whole pixels of the window.
    std::optional<Joins> joins;
    /// Set while it shows a drawing made for its size, which begins at a whole pixel of the window where it can.
    std::optional<Snap> snap;
    /// It lies in a picture of its holder's own, whose pixels stay where they are as it scales.
    bool isKeepingParts = false;
    /// The magnification that its pixels were drawn for, and the one seen before the frame last drawn.
    double drawnMagnification = 1;
    double seenMagnification = 1;
    /// The game clock when the magnification was first seen at that value.
    double seenChangedAt = 0;
    /// Its magnification moved before the frame last drawn.
    bool isSettling = false;
    qint64 heldTextureBytes = 0;
    int drawings = 0;
    /// The drawing of its art that it waits for from a worker, by its key, and the one that came for it.
    mutable QString awaitedArt;
    mutable QString arrivedArt;
    mutable QImage arrivedDrawing;
    /// Set by Render when it waits for its drawing.
    mutable bool isAwaitingArt = false;
    /// Whether Render, waiting for its drawing, gives a small stand-in: not where it shows an earlier drawing.
    bool wantsStandIn = false;
    /// Its drawing, kept while it draws turned copies of it, and the turn of the copy that it shows.
    QImage drawnFlat;
    std::optional<Turn> shownTurn;
    /// Itself and what holds it up to the window's root, as watched; only compared, never followed.
    QList<const QQuickItem*> holders;
};

}  // namespace tessel
