#include "platform/scene/widgets/Picture.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <numbers>

#include "platform/scene/Stage.h"
#include "platform/system/Clock.h"
#include "platform/system/Heap.h"
#include "platform/system/Tasks.h"

namespace tessel {
namespace {

constexpr int cachedCutBytes = 8 << 20;

/// Patches that share one texture.
/// Under a plain node, the software backend would draw a patch that is added later at the window's corner.
struct PictureNode : QSGTransformNode {
    ~PictureNode() override { SetPatchCount(0, nullptr); }

    void SetPatchCount(qsizetype count, QQuickWindow* window) {
        while (childCount() > count) delete lastChild();
        while (childCount() < count) {
            QSGImageNode* patch = window->createImageNode();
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

/// How many frames have looked at the shown pictures' scales.
int& SyncsOfScales() {
    static int syncs = 0;
    return syncs;
}

/// The game clock when a frame last looked at them.
double& GameSecondsOfLastLook() {
    static double seconds = -1;
    return seconds;
}

/// A drawing without a see-through pixel, as one without an alpha channel: the software renderer then knows that it
/// hides what lies beneath it, and leaves what moves there unpainted.
QImage AsOpaqueWherePossible(QImage image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32) return image;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return image;
    }
    // Both keep an opaque pixel as 0xffRRGGBB.
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QRectF Centred(QSizeF size, const QRectF& in) {
    return {in.center() - QPointF(size.width(), size.height()) / 2, size};
}

}  // namespace

Picture::Picture(QQuickItem* parent) : SceneNode(parent) {
    setFlag(ItemHasContents);
    for (const auto changed :
         {&Picture::colorChanged, &Picture::preserveAspectChanged, &Picture::cropChanged, &Picture::cornerRadiusChanged,
          &Picture::fillChanged, &Picture::tileSizeChanged, &Picture::resolutionChanged}) {
        connect(this, changed, this, &Picture::Redraw);
    }
    connect(this, &Picture::tileOffsetChanged, this, &QQuickItem::update);
    connect(this, &Picture::fillAmountChanged, this, [this] {
        if (fill != Fill::Radial) return update();
        if (RadialRimMoves()) Redraw();
    });
}

Picture::~Picture() {
    DrawnPictures().remove(this);
    PlacedPictures().remove(this);
    ShownPictures().remove(this);
}

void Picture::RedrawAllOnResize() {
    static QPointer<Stage> followed;
    if (followed == &Stage::Current()) return;
    followed = &Stage::Current();
    followed->OnResized.AddListener(followed.data(), [] {
        for (Picture* picture : std::as_const(DrawnPictures())) picture->Redraw();
    });
}

void Picture::FollowPlacesIn(QQuickWindow* window) {
    constexpr char followed[] = "picturesFollowTheirPlaces";
    if (window->property(followed).toBool()) return;
    window->setProperty(followed, true);
    // Qt draws a scaled or moved holder again without asking what lies beneath it to draw; here the frame's transforms
    // are settled, and what is laid out now is drawn in the same frame.
    connect(
        window, &QQuickWindow::beforeSynchronizing, window, [window] { LayOutMovedIn(window); }, Qt::DirectConnection);
}

void Picture::LayOutMovedIn(QQuickWindow* window) {
    // Only a few pictures lay their parts out by the window's pixels, and each costs one walk up to the window. The
    // joins are compared exactly: at a canvas scale of 1, ends laid out in a pop-in's last step, where the holder's
    // scale was a hundred-thousandth above 1, lie a ten-thousandth of a unit off a pixel at rest, and the renderer
    // then draws their rounded corners visibly apart from ends laid out there. The same transform gives the same
    // joins, and laying the parts out again draws nothing anew.
    for (Picture* picture : std::as_const(PlacedPictures())) {
        if (picture->window() != window || picture->isKeepingParts || !picture->isVisible()) continue;
        const Joins& laid = *picture->joins;
        const Joins now = picture->JoinsOnWholePixels(laid.wantedLeft, laid.wantedRight);
        if (now.left != laid.left || now.right != laid.right) picture->update();
    }
}

void Picture::FollowScalesIn(QQuickWindow* window) {
    constexpr char followed[] = "picturesFollowTheirScales";
    if (window->property(followed).toBool()) return;
    window->setProperty(followed, true);
    // Qt shows a scaled holder's pictures by stretching the pixels that they hold. Here the frame's scales are settled,
    // and a picture that draws again now is drawn in the same frame.
    connect(
        window, &QQuickWindow::beforeSynchronizing, window, [window] { MagnifyRestingIn(window); },
        Qt::DirectConnection);
}

void Picture::MagnifyRestingIn(QQuickWindow* window) {
    if (!Stage::Exists()) return;
    const Stage& stage = Stage::Current();
    ++SyncsOfScales();
    // Animations move only when the frame loop steps, and the window also draws between two steps (a change in its
    // polish asks for one more frame): a scale unchanged since a frame drawn in the same step may still be on its way.
    const bool hasStepped = std::exchange(GameSecondsOfLastLook(), Clock::GameSeconds()) != Clock::GameSeconds();
    bool isAnySettling = false;
    for (Picture* picture : std::as_const(ShownPictures())) {
        picture->isSettling = false;
        // A picture drawn into its holder's own picture is scaled with it, which the holder sizes itself.
        if (picture->window() != window || picture->isKeepingParts || !picture->isVisible()) continue;
        const double now = picture->MagnificationUnder(stage.Canvas());
        const double before = std::exchange(picture->seenMagnification, now);
        if (picture->IsDrawnFor(now)) continue;
        // An animation of the scale would draw the picture again in every frame: it draws once the scale holds.
        // Beneath a screen that hides it, it draws again when it shows.
        if (now != before || !hasStepped) {
            picture->isSettling = isAnySettling = true;
        } else if (!stage.IsCovered(*picture)) {
            picture->Redraw();
        }
    }
    if (isAnySettling) LookAgainAtSettling();
}

void Picture::LookAgainAtSettling() {
    // A scale that came to its end in the frame just drawn asks for no other frame by itself. Posted callbacks run
    // at the start of a frame, before its animations move: the next but one sees what the next frame did. A frame
    // drawn meanwhile has looked at the scales itself.
    Tasks::Post([sync = SyncsOfScales()] {
        Tasks::Post([sync] {
            if (sync != SyncsOfScales() || !Stage::Exists()) return;
            const Stage& stage = Stage::Current();
            for (Picture* picture : std::as_const(ShownPictures())) {
                if (!std::exchange(picture->isSettling, false) || !picture->isVisible() || picture->isKeepingParts)
                    continue;
                if (picture->MagnificationUnder(stage.Canvas()) == picture->seenMagnification &&
                    !stage.IsCovered(*picture))
                    picture->Redraw();
            }
        });
    });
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

void Picture::KeepPartsBeneath(QQuickItem* holder, bool isKept) {
    if (!holder) return;
    if (auto* picture = qobject_cast<Picture*>(holder)) picture->isKeepingParts = isKept;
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
    // A hidden picture may have let its pixels go, so it draws them again when it shows.
    if (change != ItemVisibleHasChanged) return;
    if (!data.boolValue) return update();
    if (std::exchange(isReleased, false)) Redraw();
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
    const QImage image = shown.Render(wholePixels, color);
    const bool isRadial = fill == Fill::Radial && fillAmount < 1;
    drawnFill = std::clamp(fillAmount, 0.f, 1.f);
    if (crop && cornerRadius <= 0 && !isRadial) {
        // Only the middle of the whole drawing shows, and screens with the same backdrop share that drawing.
        area = Centred(whole, area);
        return image;
    }
    if (!crop && cornerRadius <= 0 && !isRadial) return image;
    const QSize pixels = PixelsFor(area.size());
    if (isRadial) return CutToShape(image, pixels);
    // Rounded photos and rows come in equal copies, which share the cut-out. A radial fill changes too often. The key
    // names what was drawn rather than the drawn image, which the sprites' cache may let go and draw anew.
    static Heap::Cache<QString, QImage> cuts("cuts", cachedCutBytes);
    const QString key = QString("%1 %2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(RadiusPixels()) +
                        shown.RenderKey(wholePixels, color);
    if (const QImage* cached = cuts.object(key)) return *cached;
    const QImage cut = CutToShape(image, pixels);
    cuts.insert(key, new QImage(cut), cut.sizeInBytes());
    return cut;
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
        joins = JoinsOnWholePixels(area.left() + capUnits, area.right() - capUnits);
        PlacedPictures().insert(this);
        const QRectF middle(QPointF(joins->left, area.top()), QPointF(joins->right, area.bottom()));
        const double height = pixels.height();
        return {{{area.topLeft(), QPointF(middle.left(), area.bottom())}, {0, 0, double(cap), height}},
                {middle, {cap + 1.0, 0, pixels.width() - 2 * cap - 2.0, height}},
                {{QPointF(middle.right(), area.top()), area.bottomRight()},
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
    const QPointF first =
        area.topLeft() - QPointF(lead(tileOffset.x()) * tile.width(), lead(-tileOffset.y()) * tile.height());
    const QTransform toPixels = QTransform::fromScale(pixels.width() / tile.width(), pixels.height() / tile.height());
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

void Picture::ForgetJoins() {
    joins.reset();
    PlacedPictures().remove(this);
}

Picture::Joins Picture::JoinsOnWholePixels(double left, double right) const {
    // Where an end meets the middle halfway into a pixel, the software renderer rounds the stretched middle and the
    // unstretched end apart and leaves that column undrawn. So they meet where a pixel of the window begins.
    const double pixel = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    const QTransform fromWindow = toWindow.inverted();
    const auto onWholePixel = [&](double x) {
        const QPointF shown = toWindow.map(QPointF(x, 0));
        return fromWindow.map(QPointF(std::round(shown.x() * pixel) / pixel, shown.y())).x();
    };
    return {onWholePixel(left), onWholePixel(right), left, right};
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!std::exchange(followsStage, true)) {
        DrawnPictures().insert(this);
        RedrawAllOnResize();
        FollowScalesIn(window());
    }
    std::unique_ptr<PictureNode> node(static_cast<PictureNode*>(old));
    if (!isVisible()) {
        // The navigator keeps every screen it has loaded: a hidden picture gives its pixels back, whatever their
        // size, and draws them again when it shows, mostly from the sprites' cache. A texture keeps its drawing alive
        // after that cache has let it go (or, under OpenGL, holds a copy), so the small pictures of kept screens
        // would otherwise hold more of the drawings that the cache turned over with every round of play.
        isReleased = true;
        isSettling = false;
        heldTextureBytes = 0;
        ForgetJoins();
        ShownPictures().remove(this);
        return nullptr;
    }
    if (std::exchange(isStale, false) || !node) {
        if (!isKeepingParts) {
            // Drawn again for another reason while its scale moves, or within the slack of what it was drawn for, it
            // keeps that magnification: drawings are cached by their look, and one for a passing moment of an
            // animation would be kept under a key that no later drawing meets again.
            const double now = MagnificationUnder(Stage::Current().Canvas());
            if (!isSettling && !IsDrawnFor(now)) drawnMagnification = now;
            seenMagnification = now;
        }
        drawnArea = boundingRect();
        const QImage image = drawnArea.isEmpty() ? QImage() : Render(drawnArea);
        heldTextureBytes = image.sizeInBytes();
        if (image.isNull()) {
            ForgetJoins();
            ShownPictures().remove(this);
            return nullptr;
        }
        if (!node) node = std::make_unique<PictureNode>();
        node->SetPatchCount(0, window());
        node->texture.reset(window()->createTextureFromImage(AsOpaqueWherePossible(image)));
        ShownPictures().insert(this);
    }

    const QList<Patch> patches = Patches(drawnArea, node->texture->textureSize());
    if (joins) FollowPlacesIn(window());
    node->SetPatchCount(patches.size(), window());
    QSGNode* child = node->firstChild();
    for (const Patch& patch : patches) {
        auto* image = static_cast<QSGImageNode*>(std::exchange(child, child->nextSibling()));
        image->setRect(patch.target);
        image->setSourceRect(patch.source);
    }
    return node.release();
}

}  // namespace tessel
