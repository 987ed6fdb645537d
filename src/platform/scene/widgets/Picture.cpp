#include "platform/scene/widgets/Picture.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QQmlListProperty>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <list>
#include <numbers>

#include "platform/scene/Stage.h"
#include "platform/scene/animation/ClipAnimator.h"
#include "platform/system/Clock.h"
#include "platform/system/Heap.h"
#include "platform/system/Tasks.h"

namespace tessel {
namespace {

constexpr int cachedCutBytes = 8 << 20;
/// The lobby's pictures (about 12.5 MB hidden beneath a full screen) and a popup's. The ways back to the lobby, from
/// the store, the hall's chat, the rankings, a table and two screens at once, took as long at 24 MB, and every screen
/// reopened as fast; what 24 MB kept beyond the lobby's was mostly the drawings of the table left last.
constexpr qint64 hiddenBudgetBytes = 16 << 20;

/// Patches that share one texture.
/// Under a plain node, the software backend would draw a patch that is added later at the window's corner.
struct PictureNode : QSGTransformNode {
    // The patches go before the texture that they show.
    ~PictureNode() override { KeepPatches(0); }

    void KeepPatches(qsizetype count) {
        while (childCount() > count) delete lastChild();
    }

    void SetPatchCount(qsizetype count, QQuickWindow& window) {
        KeepPatches(count);
        while (childCount() < count) {
            QSGImageNode* patch = window.createImageNode();
            patch->setTexture(texture.get());
            patch->setFiltering(QSGTexture::Linear);
            appendChildNode(patch);
        }
    }

    std::unique_ptr<QSGTexture> texture;
};

/// The pictures that have drawn, which the stage's size concerns.
QSet<Picture*>& DrawnPictures() {
    static QSet<Picture*> pictures;
    return pictures;
}

/// The shown pictures whose parts meet at whole pixels of the window, which where they lie concerns.
QSet<Picture*>& PlacedPictures() {
    static QSet<Picture*> pictures;
    return pictures;
}

/// The pictures that show what they drew, which their holders' scale concerns.
QSet<Picture*>& ShownPictures() {
    static QSet<Picture*> pictures;
    return pictures;
}

/// The shown pictures whose holders' scale moved or rests at another size than they were drawn for: each frame looks
/// at them until they are drawn for the scale at which they show.
QSet<Picture*>& AttendedPictures() {
    static QSet<Picture*> pictures;
    return pictures;
}

/// The items that hold shown pictures, each with the shown pictures beneath it. An item that moves, scales, turns,
/// changes its size or its parent marks the pictures beneath it for the next frame to look at: a frame in which only
/// the lobby's wheel turns looks at the wheel alone, and not at every picture of the window.
class Holders {
public:
    static Holders& Instance() {
        // Never destroyed: an item that goes after the program's statics still tells it so.
        static auto* holders = new Holders;
        return *holders;
    }

    void Add(const QQuickItem* item, Picture* picture) {
        Held& entry = held[item];
        const bool isNew = entry.pictures.isEmpty();
        entry.pictures.insert(picture);
        if (isNew) Follow(item, entry);
    }

    void Remove(const QQuickItem* item, Picture* picture) {
        const auto found = held.find(item);
        // An item that was destroyed is no longer held, and another may since live at its address.
        if (found == held.end() || !found->pictures.remove(picture) || !found->pictures.isEmpty()) return;
        for (const QMetaObject::Connection& connection : std::as_const(found->connections))
            QObject::disconnect(connection);
        held.erase(found);
        transformed.remove(item);
    }

    void Mark(Picture* picture) { moved.insert(picture); }
    void Forget(Picture* picture) {
        moved.remove(picture);
        rewatched.remove(picture);
    }

    /// The pictures beneath what moved since the last look, which they hand over.
    QSet<Picture*> TakeMoved() {
        // No signal of an item tells that a transform in its list moved it, so those few are compared at each look.
        for (auto item = transformed.begin(); item != transformed.end(); ++item) {
            const QTransform now = item.key()->itemTransform(item.key()->parentItem(), nullptr);
            if (std::exchange(item.value(), now) != now) MarkBeneath(item.key());
        }
        return std::exchange(moved, {});
    }
    /// The pictures whose line of holders changed, to be watched anew.
    QSet<Picture*> TakeRewatched() { return std::exchange(rewatched, {}); }

private:
    struct Held {
        QSet<Picture*> pictures;
        QList<QMetaObject::Connection> connections;
    };

    void Follow(const QQuickItem* item, Held& entry) {
        auto* followed = const_cast<QQuickItem*>(item);
        const auto mark = [this, item] { MarkBeneath(item); };
        for (const auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                   &QQuickItem::heightChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged})
            entry.connections.append(QObject::connect(followed, changed, mark));
        entry.connections.append(QObject::connect(followed, &QQuickItem::transformOriginChanged, mark));
        entry.connections.append(QObject::connect(followed, &QQuickItem::parentChanged, [this, item] {
            MarkBeneath(item);
            rewatched.unite(held.value(item).pictures);
        }));
        entry.connections.append(QObject::connect(followed, &QObject::destroyed, [this, item] {
            MarkBeneath(item);
            rewatched.unite(held.value(item).pictures);
            held.remove(item);
            transformed.remove(item);
        }));
        QQmlListProperty<QQuickTransform> transforms = followed->transform();
        if (transforms.count && transforms.count(&transforms) > 0)
            transformed.insert(item, item->itemTransform(item->parentItem(), nullptr));
    }

    void MarkBeneath(const QQuickItem* item) {
        const auto found = held.constFind(item);
        if (found == held.cend()) return;
        moved.unite(found->pictures);
        // One that may show a turned copy is laid out again as its holder moves, in the same frame, so that the copy
        // stays unturned on the window and changes where the turn does; asked here, before the frame is drawn, rather
        // than as it is drawn, which would draw another.
        for (Picture* picture : found->pictures) {
            if (picture->drawsTurnedFlat) picture->update();
        }
    }

    QHash<const QQuickItem*, Held> held;
    QSet<Picture*> moved;
    QSet<Picture*> rewatched;
    /// The held items that have a list of transforms, with the transform to their parent that each last gave.
    QHash<const QQuickItem*, QTransform> transformed;
};

/// The hidden pictures that keep their drawings, least recently shown first, and the bytes that they hold together.
/// A picture is shown until it hides, so the order of hiding is the order of last showing.
class KeptPictures {
public:
    static KeptPictures& Instance() {
        // Never destroyed, as the holders: a picture that goes after the program's statics still leaves it.
        static auto* kept = new KeptPictures;
        return *kept;
    }

    /// Keeps it, and returns those shown least recently that no longer fit the budget.
    QList<Picture*> Add(Picture* picture, qint64 bytes) {
        Remove(picture);
        places.insert(picture, order.insert(order.end(), {picture, bytes}));
        total += bytes;
        QList<Picture*> over;
        while (total > hiddenBudgetBytes && order.front().first != picture) {
            over.append(order.front().first);
            Remove(order.front().first);
        }
        return over;
    }

    void Remove(Picture* picture) {
        const auto found = places.find(picture);
        if (found == places.end()) return;
        total -= (*found)->second;
        order.erase(*found);
        places.erase(found);
    }

    qint64 Bytes() const { return total; }

private:
    std::list<std::pair<Picture*, qint64>> order;
    QHash<Picture*, std::list<std::pair<Picture*, qint64>>::iterator> places;
    qint64 total = 0;
};

/// How many frames have looked at the shown pictures' scales.
int& SyncsOfScales() {
    static int syncs = 0;
    return syncs;
}

/// The pictures that the frame being drawn has looked at, and those that the frame last drawn looked at.
int& LookedAtInFrame() {
    static int looked = 0;
    return looked;
}

int& LookedAtByLastFrame() {
    static int looked = 0;
    return looked;
}

/// The game clock when a frame last looked at them.
double& GameSecondsOfLastLook() {
    static double seconds = -1;
    return seconds;
}

QRectF Centred(QSizeF size, const QRectF& in) {
    return {in.center() - QPointF(size.width(), size.height()) / 2, size};
}

/// A turned copy is made for each 3 degrees and each 32nd of a pixel per unit of the holders' scale: within a degree
/// and a half of the turn, which a card that flies turning passes in a fraction of one frame.
constexpr double degreesPerTurnStep = 3;
constexpr double sizeStepsPerPixel = 32;
/// The copies of a deal's backs on their way to the seats, some sixty of a hundred kilobytes, with room to spare.
constexpr qsizetype turnedBudgetBytes = 8 << 20;

/// A turned copy: of which drawing, over how large an area, at which turn.
struct TurnedKey {
    qint64 drawing = 0;
    QSizeF area;
    int steps = 0;
    int sizeSteps = 0;
    bool operator==(const TurnedKey&) const = default;
};

size_t qHash(const TurnedKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.drawing, key.area.width(), key.area.height(), key.steps, key.sizeSteps);
}

Heap::Cache<TurnedKey, QImage>& TurnedCopies() {
    static Heap::Cache<TurnedKey, QImage> copies("turned", turnedBudgetBytes);
    return copies;
}

/// How many pictures show a turned copy now: once none does, as when the deal's last back has reached its seat, the
/// copies are let go.
int& ShowingTurnedCopies() {
    static int showing = 0;
    return showing;
}

/// `drawing`, made for `area`, turned and sized as the window shows it at that turn, about its middle.
QImage TurnedCopy(const QImage& drawing, QSizeF area, double degrees, double pixelsPerUnit) {
    QTransform turn;
    turn.rotate(degrees);
    turn.scale(pixelsPerUnit, pixelsPerUnit);
    const QRectF footprint = turn.mapRect(QRectF(QPointF(-area.width() / 2, -area.height() / 2), area));
    // A pixel to spare at each side for the filter's edge.
    QImage copy(int(std::ceil(footprint.width())) + 2, int(std::ceil(footprint.height())) + 2,
                QImage::Format_ARGB32_Premultiplied);
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(copy.width() / 2.0, copy.height() / 2.0);
    painter.setTransform(turn, true);
    painter.drawImage(QRectF(QPointF(-area.width() / 2, -area.height() / 2), area), drawing);
    return copy;
}

}  // namespace

Picture::Picture(QQuickItem* parent) : SceneNode(parent) {
    setFlag(ItemHasContents);
}

void Picture::ShowFillAmount() {
    if (fill != Fill::Radial) return update();
    if (RadialRimMoves()) Redraw();
}

Picture::~Picture() {
    KeptPictures::Instance().Remove(this);
    DrawnPictures().remove(this);
    PlacedPictures().remove(this);
    ForgetTurn();
    SetShown(false);
}

void Picture::SetShown(bool isShown) {
    if (ShownPictures().contains(this) == isShown) return;
    if (isShown) {
        ShownPictures().insert(this);
        WatchHolders();
        return;
    }
    ShownPictures().remove(this);
    AttendedPictures().remove(this);
    UnwatchHolders();
    Holders::Instance().Forget(this);
}

qint64 Picture::HiddenBudgetBytes() {
    return hiddenBudgetBytes;
}

qint64 Picture::KeptHiddenBytes() {
    return KeptPictures::Instance().Bytes();
}

void Picture::KeepWhileHidden() {
    isSettling = false;
    ForgetJoins();
    SetShown(false);
    if (heldTextureBytes <= 0) return update();
    for (Picture* over : KeptPictures::Instance().Add(this, heldTextureBytes)) over->LetGo();
}

void Picture::LetGo() {
    KeptPictures::Instance().Remove(this);
    mustLetGo = true;
    update();
}

void Picture::WatchHolders() {
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        holders.append(item);
        Holders::Instance().Add(item, this);
    }
}

void Picture::UnwatchHolders() {
    for (const QQuickItem* item : std::exchange(holders, {})) Holders::Instance().Remove(item, this);
}

void Picture::RedrawAllOnResize() {
    static QPointer<Stage> followed;
    if (followed == &Stage::Current()) return;
    followed = &Stage::Current();
    followed->OnResized.AddListener(followed.data(), [] {
        for (Picture* picture : std::as_const(DrawnPictures())) picture->Redraw();
    });
}

void Picture::FollowHoldersIn(QQuickWindow* window) {
    constexpr char followed[] = "picturesFollowTheirHolders";
    if (window->property(followed).toBool()) return;
    window->setProperty(followed, true);
    // Qt draws a scaled or moved holder again without asking what lies beneath it to draw: it stretches the pixels that
    // its pictures hold, where they lie. Here the frame's transforms are settled, and what draws or is laid out now is
    // drawn in the same frame.
    connect(
        window, &QQuickWindow::beforeSynchronizing, window, [window] { LookAtMovedIn(window); }, Qt::DirectConnection);
    connect(
        window, &QQuickWindow::afterRendering, window,
        [] { LookedAtByLastFrame() = std::exchange(LookedAtInFrame(), 0); }, Qt::DirectConnection);
}

void Picture::LookAtMovedIn(QQuickWindow* window) {
    Holders& holders = Holders::Instance();
    for (Picture* picture : holders.TakeRewatched()) {
        picture->UnwatchHolders();
        picture->WatchHolders();
    }
    const QSet<Picture*> moved = holders.TakeMoved();
    MagnifyRestingIn(window, moved);
    LayOutMovedIn(window, moved);
}

void Picture::LayOutMovedIn(QQuickWindow* window, const QSet<Picture*>& moved) {
    // Each picture that lays its parts out by the window's pixels costs one walk up to the window when it moves. The
    // joins are compared exactly: at a canvas scale of 1, ends laid out in a pop-in's last step, where the holder's
    // scale was a hundred-thousandth above 1, lie a ten-thousandth of a unit off a pixel at rest, and the renderer
    // then draws their rounded corners visibly apart from ends laid out there. The same transform gives the same
    // joins, and laying the parts out again draws nothing anew.
    for (Picture* picture : moved) {
        if (!PlacedPictures().contains(picture)) continue;
        // A picture that shows was counted as the frame looked at its magnification.
        if (!ShownPictures().contains(picture)) ++LookedAtInFrame();
        if (picture->window() != window || picture->isKeepingParts || !picture->isVisible()) continue;
        if (const std::optional<Snap>& laid = picture->snap) {
            if (picture->OnWholePixel(laid->wanted) != laid->shown) picture->update();
            continue;
        }
        const Joins& laid = *picture->joins;
        if (picture->JoinsOnWholePixels(laid.wantedLeft, laid.wantedRight, laid.wantedTop, laid.pixelRows) != laid)
            picture->update();
    }
}

void Picture::MagnifyRestingIn(QQuickWindow* window, const QSet<Picture*>& moved) {
    if (!Stage::Exists()) return;
    const Stage& stage = Stage::Current();
    ++SyncsOfScales();
    // Animations move only when the frame loop steps, and the window also draws between two steps (a change in its
    // polish asks for one more frame): a scale unchanged since a frame drawn in the same step may still be on its way.
    const bool hasStepped = std::exchange(GameSecondsOfLastLook(), Clock::GameSeconds()) != Clock::GameSeconds();
    bool isAnySettling = false;
    QSet<Picture*> looked = moved;
    looked.unite(AttendedPictures());
    for (Picture* picture : std::as_const(looked)) {
        if (!ShownPictures().contains(picture)) continue;
        ++LookedAtInFrame();
        picture->isSettling = false;
        if (picture->window() != window) continue;
        // A picture drawn into its holder's own picture is scaled with it, which the holder sizes itself.
        if (picture->isKeepingParts || !picture->isVisible()) {
            AttendedPictures().remove(picture);
            continue;
        }
        const double now = picture->MagnificationUnder(stage.Canvas());
        const double before = picture->seenMagnification;
        picture->See(now);
        if (picture->IsDrawnFor(now)) {
            AttendedPictures().remove(picture);
            continue;
        }
        AttendedPictures().insert(picture);
        // An animation of the scale would draw the picture again in every frame: it draws once the scale holds.
        // Beneath a screen that hides it, it draws again when it shows.
        if (now != before || !hasStepped || !picture->HasRestedAt(Clock::GameSeconds())) {
            picture->isSettling = isAnySettling = true;
        } else if (!stage.IsCovered(*picture)) {
            picture->Redraw();
        }
    }
    if (isAnySettling) LookAgainAtSettling();
}

void Picture::LookAgainAtSettling() {
    // A scale that came to its end in the frame just drawn asks for no other frame by itself. Posted callbacks run
    // at the start of a frame, before its animations move: the next but one sees what the next frame did.
    Tasks::Post([sync = SyncsOfScales()] { Tasks::Post([sync] { LookAtSettling(sync); }); });
}

void Picture::LookAtSettling(int sync) {
    // A frame drawn meanwhile has looked at the scales itself.
    if (sync != SyncsOfScales() || !Stage::Exists()) return;
    const Stage& stage = Stage::Current();
    // What shows is what the frame before left.
    const double shownAt = Clock::GameSeconds() - Clock::DeltaSeconds();
    bool isAnyWaiting = false;
    for (Picture* picture : QSet(AttendedPictures())) {
        if (!picture->isSettling) continue;
        if (!picture->isVisible() || picture->isKeepingParts ||
            picture->MagnificationUnder(stage.Canvas()) != picture->seenMagnification) {
            picture->isSettling = false;
        } else if (!picture->HasRestedAt(shownAt)) {
            isAnyWaiting = true;
        } else {
            picture->isSettling = false;
            if (!stage.IsCovered(*picture)) picture->Redraw();
        }
    }
    if (isAnyWaiting) Tasks::Post([sync] { LookAtSettling(sync); });
}

void Picture::See(double magnification) {
    if (std::exchange(seenMagnification, magnification) != magnification) seenChangedAt = Clock::GameSeconds();
}

bool Picture::HasRestedAt(double seconds) const {
    // A clip of its own rate leaves the scale as it is at the frames between its moves, which a window with a faster
    // frame loop draws whenever something else moves: such a pause is no rest. A test that starts its own clock sends
    // it back.
    const double still = ClipAnimator::LongestStillSeconds();
    return still <= 0 || seconds < seenChangedAt || seconds - seenChangedAt >= still;
}

bool Picture::IsDrawnFor(double magnification) const {
    // Less than this much larger or smaller than drawn, a picture is left as it is.
    constexpr double slack = 0.005;
    const double least = std::max(resolution, 1.0);
    return std::abs(std::max(magnification, least) / std::max(drawnMagnification, least) - 1) < slack;
}

double Picture::MagnificationUnder(const QQuickItem* canvas) const {
    double scale = 1;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item == canvas) return std::max(scale, 1.0);
        scale *= std::abs(item->scale());
    }
    return 1;
}

int Picture::LookedAtInLastFrame() {
    return LookedAtByLastFrame();
}

void Picture::KeepPartsBeneath(QQuickItem* holder, bool isKept) {
    if (!holder) return;
    if (auto* picture = qobject_cast<Picture*>(holder)) {
        picture->isKeepingParts = isKept;
        // Drawn whole again, it meets the window's pixels at whatever scale and place its holders now give it.
        if (!isKept && ShownPictures().contains(picture)) Holders::Instance().Mark(picture);
    }
    for (QQuickItem* child : holder->childItems()) KeepPartsBeneath(child, isKept);
}

void Picture::SetSprite(const Sprite& shown) {
    Replace(sprite, shown);
}

void Picture::SetOverrideSprite(const Sprite& shown) {
    Replace(overrideSprite, shown);
}

void Picture::Replace(Sprite& held, const Sprite& shown) {
    if (held == shown) return;
    held = shown;
    if (!shown.Name().isEmpty() && !Sprite::Exists(shown.Name()))
        WarnOfTemplate(this, "No art is named " + shown.Name());
    Redraw();
    Q_EMIT spriteChanged();
}

void Picture::SetNativeSize() {
    if (ShownSprite()) setSize(ShownSprite().NativeSize());
}

void Picture::Redraw() {
    isStale = true;
    update();
}

bool Picture::RadialRimMoves() const {
    const float shown = std::clamp(fillAmount, 0.f, 1.f);
    // Empty and full are drawn exactly, so that a countdown ends on an empty ring.
    if (drawnFill < 0 || shown <= 0 || shown >= 1 || drawnFill <= 0 || drawnFill >= 1) return shown != drawnFill;
    // A ring redrawn at every frame's new share costs a whole picture each time, for less than a pixel of its rim.
    const QSize pixels = PixelsFor(size());
    const double rimPixels = std::numbers::pi * std::max(pixels.width(), pixels.height());
    return std::abs(shown - drawnFill) * rimPixels >= 1;
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    SceneNode::geometryChange(now, before);
    if (now.size() != before.size()) Redraw();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneNode::itemChange(change, data);
    if (change != ItemVisibleHasChanged) return;
    if (!data.boolValue) return KeepWhileHidden();
    KeptPictures::Instance().Remove(this);
    mustLetGo = false;
    // A hidden picture may have let its pixels go, so it draws them again when it shows.
    if (std::exchange(isReleased, false)) return Redraw();
    if (heldTextureBytes <= 0) return;
    // What it kept shows at once; its holders' scale and place are looked at before the frame, as for one just drawn.
    SetShown(true);
    Holders::Instance().Mark(this);
    update();
}

double Picture::Density() const {
    return Stage::Current().CanvasScale() * window()->effectiveDevicePixelRatio() *
           std::max(resolution, drawnMagnification);
}

QSize Picture::PixelsFor(QSizeF units) const {
    constexpr QSize largest(4096, 4096);
    return (units * Density()).toSize().expandedTo({1, 1}).boundedTo(largest);
}

QImage Picture::Render(QRectF& area) const {
    const Sprite& shown = ShownSprite();
    if (!shown || color.alpha() == 0 || shown.NativeSize().isEmpty()) return {};
    if (!tileSize.isEmpty()) return shown.Render(PixelsFor(tileSize), color);

    if (preserveAspect && !crop) area = Centred(shown.NativeSize().scaled(area.size(), Qt::KeepAspectRatio), area);
    const QSizeF whole = crop ? shown.NativeSize().scaled(area.size(), Qt::KeepAspectRatioByExpanding) : area.size();
    const QSize wholePixels = PixelsFor(whole);
    const QImage image = ArtAt(shown, wholePixels);
    const bool isRadial = fill == Fill::Radial && fillAmount < 1;
    if (image.isNull()) {
        if (crop && cornerRadius <= 0 && !isRadial) area = Centred(whole, area);
        return {};
    }
    drawnFill = std::clamp(fillAmount, 0.f, 1.f);
    if (crop && cornerRadius <= 0 && !isRadial) {
        // Only the middle of the whole drawing shows, and screens with the same backdrop share that drawing.
        area = Centred(whole, area);
        return image;
    }
    if (!crop && cornerRadius <= 0 && !isRadial) return image;
    const QSize pixels = PixelsFor(area.size());
    // A stand-in is stretched to the whole drawing's size before it is cut, and its cut-out is not kept.
    if (isAwaitingArt)
        return CutToShape(image.scaled(wholePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), pixels);
    if (isRadial) return CutToShape(image, pixels);
    // Rounded photos and rows come in equal copies, which share the cut-out. A radial fill changes too often. The key
    // names what was drawn rather than the drawn image, which the sprites' cache may let go and draw anew.
    static Heap::Cache<QString, QImage> cuts("cuts", cachedCutBytes);
    const QString key = QString("%1 %2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(RadiusPixels()) +
                        shown.RenderKey(wholePixels, color);
    if (const QImage* cached = cuts.object(key)) return *cached;
    const QImage cut = Sprite::AsOpaqueWherePossible(CutToShape(image, pixels));
    cuts.insert(key, new QImage(cut), cut.sizeInBytes());
    return cut;
}

QImage Picture::ArtAt(const Sprite& shown, QSize pixels) const {
    // A drawing this small costs less here than the frames that it would show late.
    constexpr qint64 leastOffThread = 128 * 128;
    const QString key = shown.RenderKey(pixels, color);
    if (key == arrivedArt) {
        arrivedArt.clear();
        return std::exchange(arrivedDrawing, {});
    }
    const qint64 area = qint64(pixels.width()) * pixels.height();
    if (!DrawsArtOffThread() || area < leastOffThread || shown.IsRendered(pixels, color)) {
        awaitedArt.clear();
        return shown.Render(pixels, color);
    }
    isAwaitingArt = true;
    if (key != awaitedArt) {
        awaitedArt = key;
        auto* self = const_cast<Picture*>(this);
        shown.RenderOffThread(pixels, color, this, [self, key](const QImage& image) {
            // By now it may want another drawing, which it has asked for.
            if (key != self->awaitedArt) return;
            self->awaitedArt.clear();
            self->arrivedArt = key;
            self->arrivedDrawing = image;
            self->Redraw();
        });
    }
    if (!wantsStandIn) return {};
    // An eighth as wide and as high shows the art's colours where it will lie, so that the picture sharpens where it
    // stands instead of appearing over what lay beneath it. It is cached with the small drawings: parsing the art is
    // most of what it costs, about as much as a small icon's.
    constexpr int standInShare = 8;
    return shown.Render((pixels + QSize(standInShare - 1, standInShare - 1)) / standInShare, color);
}

QImage Picture::CutToShape(const QImage& image, QSize size) const {
    QImage cut(size, QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    const QRectF bounds = cut.rect();
    QPainter painter(&cut);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.setBrushOrigin(Centred(image.size(), bounds).topLeft().toPoint());
    if (fill == Fill::Radial && fillAmount < 1) {
        constexpr int degree = 16;
        painter.drawPie(Centred(bounds.size() * 1.5, bounds), 90 * degree,
                        int(-360 * degree * std::max(fillAmount, 0.f)));
    } else {
        painter.drawRoundedRect(bounds, RadiusPixels(), RadiusPixels());
    }
    return cut;
}

double Picture::RadiusPixels() const {
    return cornerRadius * PixelsFor({1000, 1000}).width() / 1000;
}

QList<Picture::Patch> Picture::Patches(const QRectF& area, QSize pixels) {
    const int cap = SideCapPixels();
    if (cap > 0 && tileSize.isEmpty() && fillAmount >= 1) {
        // Both caps at their own size, and the middle column stretched between them.
        const double capUnits = cap / Density();
        snap.reset();
        joins = JoinsOnWholePixels(area.left() + capUnits, area.right() - capUnits, area.top(), pixels.height());
        PlacedPictures().insert(this);
        // Filtered, the plates' stretched middles were most of what a screen's frame painted. Their columns are alike,
        // so where the rows show as drawn the middle is copied.
        const auto [top, bottom] = joins->rows.value_or(std::pair(area.top(), area.bottom()));
        const QRectF middle(QPointF(joins->left, top), QPointF(joins->right, bottom));
        const double height = pixels.height();
        return {{{QPointF(area.left(), top), QPointF(middle.left(), bottom)}, {0, 0, double(cap), height}},
                {middle, {cap + 1.0, 0, pixels.width() - 2 * cap - 2.0, height}, joins->rows.has_value()},
                {{QPointF(middle.right(), top), QPointF(area.right(), bottom)},
                 {pixels.width() - double(cap), 0, double(cap), height}}};
    }
    ForgetJoins();
    // A cropped picture's drawing reaches past its edges.
    QRectF shown = crop ? boundingRect() : area;
    const double share = std::clamp(fillAmount, 0.f, 1.f);
    if (fill == Fill::Horizontal) shown.setWidth(shown.width() * share);
    if (fill == Fill::Vertical) shown.setTop(shown.bottom() - shown.height() * share);

    const QSizeF tile = tileSize.isEmpty() ? area.size() : tileSize;
    const auto lead = [](double offset) { return offset - std::floor(offset); };
    QPointF first =
        area.topLeft() - QPointF(lead(tileOffset.x()) * tile.width(), lead(-tileOffset.y()) * tile.height());
    // A drawing is made in whole pixels for a size in units that rarely comes to them. Stretched by that fraction of a
    // pixel, every pixel of it would be filtered at every repaint of what lies beneath something that moves, as the
    // table's felt is at each step of a deal. Shown at the density that it was drawn for, from a whole pixel of the
    // window, it is copied instead: the painter leaves out the fraction beyond its last pixel. Where it lies is looked
    // at again whenever a holder moves, so that both renderers draw it from the pixel where it now lies.
    const bool isDrawnForItsSize = pixels == PixelsFor(tile);
    const double density = Density();
    if (isDrawnForItsSize) {
        snap = Snap{first, OnWholePixel(first)};
        PlacedPictures().insert(this);
        if (snap->shown) first = *snap->shown;
    }
    const QTransform toPixels =
        isDrawnForItsSize && snap->shown
            ? QTransform::fromScale(density, density)
            : QTransform::fromScale(pixels.width() / tile.width(), pixels.height() / tile.height());
    constexpr double sliver = 0.01;
    QList<Patch> patches;
    for (double y = first.y(); y < shown.bottom() - sliver; y += tile.height()) {
        for (double x = first.x(); x < shown.right() - sliver; x += tile.width()) {
            const QRectF target = QRectF({x, y}, tile).intersected(shown);
            if (!target.isEmpty()) patches.append({target, toPixels.mapRect(target.translated(-x, -y))});
        }
    }
    return patches;
}

std::optional<QPointF> Picture::OnWholePixel(QPointF place) const {
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    if (toWindow.type() > QTransform::TxScale) return std::nullopt;
    const double pixel = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QPointF shown = toWindow.map(place) * pixel;
    return toWindow.inverted().map(QPointF(std::round(shown.x()), std::round(shown.y())) / pixel);
}

void Picture::ForgetJoins() {
    joins.reset();
    snap.reset();
    PlacedPictures().remove(this);
}

Picture::Joins Picture::JoinsOnWholePixels(double left, double right, double top, int pixelRows) const {
    // Where an end meets the middle halfway into a pixel, the software renderer rounds the stretched middle and the
    // unstretched end apart and leaves that column undrawn. So they meet where a pixel of the window begins.
    const double pixel = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    const QTransform fromWindow = toWindow.inverted();
    const auto onWholePixel = [&](double x) {
        const QPointF shown = toWindow.map(QPointF(x, 0));
        return fromWindow.map(QPointF(std::round(shown.x() * pixel) / pixel, shown.y())).x();
    };
    Joins joins{onWholePixel(left), onWholePixel(right), left, right, std::nullopt, top, pixelRows};
    // Rows shown as drawn: unturned, and as many pixels of the window high as the drawing has, within a hundredth of a
    // pixel over its height, so that each row of the window takes one row of the drawing whole.
    const double rowsShown = toWindow.m22() * pixel * pixelRows / Density();
    if (toWindow.type() <= QTransform::TxScale && std::abs(rowsShown - pixelRows) < 0.01) {
        const double first = std::round(toWindow.map(QPointF(0, top)).y() * pixel);
        const auto rowAt = [&](double row) { return fromWindow.map(QPointF(0, row / pixel)).y(); };
        joins.rows = std::pair(rowAt(first), rowAt(first + pixelRows));
    }
    return joins;
}

void Picture::ForgetTurn() {
    if (!std::exchange(shownTurn, std::nullopt)) return;
    if (--ShowingTurnedCopies() == 0) TurnedCopies().clear();
}

std::optional<Picture::Turn> Picture::TurnShown() const {
    if (!drawsTurnedFlat || !window()) return std::nullopt;
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    // Unturned, it is drawn for its size and copied already.
    if (toWindow.type() <= QTransform::TxScale) return std::nullopt;
    const double pixelsPerUnit = std::hypot(toWindow.m11(), toWindow.m12());
    // A slant or a mirror, as a card seen turning over, is not a turn.
    constexpr double leeway = 1e-6;
    if (pixelsPerUnit <= 0 || std::abs(toWindow.m11() - toWindow.m22()) > leeway * pixelsPerUnit ||
        std::abs(toWindow.m12() + toWindow.m21()) > leeway * pixelsPerUnit || toWindow.type() > QTransform::TxRotate)
        return std::nullopt;
    const double degrees = std::atan2(toWindow.m12(), toWindow.m11()) * 180 / std::numbers::pi;
    const double pixel = window()->effectiveDevicePixelRatio();
    return Turn{int(std::lround(degrees / degreesPerTurnStep)),
                int(std::lround(pixelsPerUnit * pixel * sizeStepsPerPixel))};
}

void Picture::ShowTurned(QSGTransformNode& shown, Turn turn) {
    auto& node = static_cast<PictureNode&>(shown);
    const double pixel = window()->effectiveDevicePixelRatio();
    if (shownTurn != turn || node.childCount() != 1) {
        ForgetJoins();
        const TurnedKey key{drawnFlat.cacheKey(), drawnArea.size(), turn.steps, turn.sizeSteps};
        QImage copy;
        if (const QImage* kept = TurnedCopies().object(key)) {
            copy = *kept;
        } else {
            copy = TurnedCopy(drawnFlat, drawnArea.size(), turn.steps * degreesPerTurnStep,
                              turn.sizeSteps / sizeStepsPerPixel);
            TurnedCopies().insert(key, new QImage(copy), copy.sizeInBytes());
        }
        std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(copy));
        // The same node shows each copy in turn: a node made anew is a change that the renderer weighs afresh.
        if (node.childCount() == 1) {
            static_cast<QSGImageNode*>(node.firstChild())->setTexture(texture.get());
            node.texture = std::move(texture);
        } else {
            node.KeepPatches(0);
            node.texture = std::move(texture);
            node.SetPatchCount(1, *window());
        }
        if (!shownTurn) ++ShowingTurnedCopies();
        shownTurn = turn;
    }
    // The holders' turn undone about the drawing's middle, so that the copy shows unturned where that middle shows,
    // from a whole pixel of the window.
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    const QPointF middle = drawnArea.center();
    const QPointF shownMiddle = toWindow.map(middle);
    const QTransform undo = QTransform(toWindow.m11(), toWindow.m12(), toWindow.m21(), toWindow.m22(), 0, 0).inverted();
    QTransform matrix = QTransform::fromTranslate(-middle.x(), -middle.y()) * undo;
    matrix *= QTransform::fromTranslate(middle.x(), middle.y());
    node.setMatrix(QMatrix4x4(matrix));
    const QSizeF size = QSizeF(node.texture->textureSize()) / pixel;
    const QPointF corner = shownMiddle - QPointF(size.width(), size.height()) / 2;
    const QPointF onPixel(std::round(corner.x() * pixel) / pixel, std::round(corner.y() * pixel) / pixel);
    auto* image = static_cast<QSGImageNode*>(node.firstChild());
    image->setRect(QRectF(onPixel - shownMiddle + middle, size));
    image->setSourceRect(QRectF(QPointF(), node.texture->textureSize()));
    image->setFiltering(QSGTexture::Nearest);
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!std::exchange(followsStage, true)) {
        DrawnPictures().insert(this);
        RedrawAllOnResize();
        FollowHoldersIn(window());
    }
    std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
    if (!isVisible()) {
        // The navigator keeps every screen it has loaded: a hidden picture keeps its pixels while the hidden pictures'
        // budget holds, so that a screen left a moment ago shows in its first frame again. Pushed out of the budget, or
        // out of date, it gives them back and draws them again when it shows, mostly from the sprites' cache.
        // A turned copy is kept for the moment that it shows: hidden, as a back that has reached its seat, it lets go.
        if (node && !isStale && !mustLetGo && !shownTurn) return node.release();
        KeptPictures::Instance().Remove(this);
        mustLetGo = false;
        isReleased = true;
        arrivedArt.clear();
        arrivedDrawing = {};
        isSettling = false;
        heldTextureBytes = 0;
        ForgetJoins();
        ForgetTurn();
        SetShown(false);
        return nullptr;
    }
    if (std::exchange(isStale, false) || !node) {
        if (!isKeepingParts) {
            // Drawn again for another reason while its scale moves, or within the slack of what it was drawn for, it
            // keeps that magnification: drawings are cached by their look, and one for a passing moment of an
            // animation would be kept under a key that no later drawing meets again.
            const double now = MagnificationUnder(Stage::Current().Canvas());
            if (!isSettling && !IsDrawnFor(now)) drawnMagnification = now;
            See(now);
        }
        drawnArea = boundingRect();
        isAwaitingArt = false;
        wantsStandIn = !node;
        const QImage image = drawnArea.isEmpty() ? QImage() : Render(drawnArea);
        // Until a worker has drawn its art it shows what it showed, stretched to where it now lies, or else a small
        // stand-in; the drawing that comes draws it again. Its place in the layout is its own either way.
        if (!isAwaitingArt || !node) {
            if (!isAwaitingArt) {
                awaitedArt.clear();
                ++drawings;
            }
            heldTextureBytes = image.sizeInBytes();
            if (image.isNull()) {
                ForgetJoins();
                SetShown(false);
                return nullptr;
            }
            if (!node) node = std::make_unique<PictureNode>();
            node->KeepPatches(0);
            node->setMatrix({});
            node->texture.reset(window()->createTextureFromImage(image));
            // A stand-in shows only until the art comes: no copy of it would show again.
            drawnFlat = drawsTurnedFlat && !isAwaitingArt ? image : QImage();
            ForgetTurn();
            SetShown(true);
        }
    }
    if (const std::optional<Turn> turn = drawnFlat.isNull() ? std::nullopt : TurnShown()) {
        ShowTurned(*node, *turn);
        return node.release();
    }
    if (shownTurn) {
        // Back from a turned copy to its own drawing, as it rests unturned or is no longer asked to.
        ForgetTurn();
        node->KeepPatches(0);
        node->setMatrix({});
        node->texture.reset(window()->createTextureFromImage(drawnFlat));
        if (!drawsTurnedFlat) drawnFlat = {};
    }

    const QList<Patch> patches = Patches(drawnArea, node->texture->textureSize());
    node->SetPatchCount(patches.size(), *window());
    QSGNode* child = node->firstChild();
    for (const Patch& patch : patches) {
        auto* image = static_cast<QSGImageNode*>(std::exchange(child, child->nextSibling()));
        image->setRect(patch.target);
        image->setSourceRect(patch.source);
        image->setFiltering(patch.isCopied ? QSGTexture::Nearest : QSGTexture::Linear);
    }
    return node.release();
}

}  // namespace tessel
