/*
 * Turns pointer strokes into stamps on an alpha mask, cuts that mask out of the surface picture
 * and measures how much is gone. CheckDependencies must run before Reset, since it fixes the
 * picture size from which the mask is made. Each point then goes through PassPoint to Stamp, which
 * redraws, measures and raises the event in that order. The meter reports movement through
 * eraseFlag, which the next event carries and clears.
 */
#include "rewards/scratch/ScratchableArea.h"

#include <QPainter>

#include "platform/scene/Scene.h"
#include "platform/system/Error.h"

namespace tessel::rewards {

namespace {

/// Below this much, a change of the meter is no change.
constexpr qreal tinyMove = 0.00001;
// Compared with a squared length, so it stands for a length of 0.00001, the same as tinyMove.
constexpr qreal tinySegment = 0.0000000001;

}  // namespace

void EraseProgress::SetupErase(float openPercent, float progressDifference, int areaId) {
    normalizedOpenPercent = openPercent;
    onProgressDifference = progressDifference;
    id = areaId;
    isCompleted = false;
    currentProgress = 0;
}

// Adds up alpha, so half-transparent brush edges count in part. A 52 by 52 mask has 2704 pixels:
// at a limit of 0.55, 1487 opaque ones are too few and 1488 complete it. After that nothing is
// measured until SetupErase.
void EraseProgress::Measure(const QImage& mask) {
    if (isCompleted || mask.isNull()) return;
    qint64 erased = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) erased += qAlpha(row[x]);
    }
    const float share = float(double(erased) / (255.0 * mask.width() * mask.height()));
    // Listeners get the new share as argument, while currentProgress still holds the previous one.
    if (std::abs(share - currentProgress) >= onProgressDifference) OnProgress.Execute(share, id);
    currentProgress = share;
    if (share < normalizedOpenPercent) return;
    // Set before the event, so that a listener which causes another measurement cannot complete
    // the meter twice.
    isCompleted = true;
    OnCompleted.Execute(share, id);
}

ScratchableArea::ScratchableArea(QQuickItem* parent) : SceneNode(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    SetTouchable(true);
}

void ScratchableArea::CheckDependencies(const QString& surfaceSprite, const QString& eraseSprite, Picture* slot) {
    if (!slot) throw Error("ImageSlot can't be null!");
    imageSlot = slot;
    // Must precede the two renders, which use imageSize. The eraser is a quarter of it: 26 pixels
    // for a picture of 104.
    GetScratchBounds();
    surfacePixels = Sprite(surfaceSprite).Render(imageSize).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    eraseTexture = Sprite(eraseSprite).Render(imageSize / 4).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    eraseProgress.scratchableArea = this;
    eraseProgress.OnProgress.AddListener(this, &ScratchableArea::OnEraseProgress);
    imageSlot->SetSprite(Sprite(surfacePixels));
}

void ScratchableArea::GetScratchBounds() {
    scratchBoundsSize = QSizeF(width(), height());
    // The picture is drawn at the size shown, so a canvas unit is a picture pixel.
    imageSize = QSize(qMax(1, int(scratchBoundsSize.width())), qMax(1, int(scratchBoundsSize.height())));
}

void ScratchableArea::CreateRenderTexture() {
    const int quality = int(renderTextureQuality);
    const QSize size(qMax(1, imageSize.width() / quality), qMax(1, imageSize.height() / quality));
    // The area owns one mask: a new size replaces it, the same size is only cleared.
    if (renderTexture.size() != size) renderTexture = QImage(size, QImage::Format_ARGB32_Premultiplied);
}

void ScratchableArea::Reset() {
    CreateRenderTexture();
    // Puts off clearing the mask: its pixels mean nothing until the first Stamp fills them, and
    // meanwhile Redraw shows the whole surface.
    isFirstFrame = true;
    canScratch = true;
    Redraw();
}

void ScratchableArea::SetCanScratch(bool value) {
    canScratch = value;
    // Raises an Ended event even when no stroke is under way.
    if (!value) StopScratch();
}

void ScratchableArea::StartScratch() {
    isScratching = false;
    isStartPosition = true;
    lastPhase = TouchPhase::Began;
    RaiseEvent();
}

void ScratchableArea::StopScratch() {
    lastPhase = TouchPhase::Ended;
    isScratching = false;
    RaiseEvent();
}

void ScratchableArea::mousePressEvent(QMouseEvent* event) {
    // Taken even if no stroke can start, so the press does not reach items beneath.
    event->accept();
    if (!canScratch || !IsUsable()) return;
    StartScratch();
    PassPoint(event->position(), TouchPhase::Began);
}

void ScratchableArea::mouseMoveEvent(QMouseEvent* event) {
    if (!canScratch) return;
    PassPoint(event->position(), TouchPhase::Canceled);
}

void ScratchableArea::mouseReleaseEvent(QMouseEvent*) {
    if (canScratch) StopScratch();
}

void ScratchableArea::mouseUngrabEvent() {
    // A normal release has already set Ended; the check keeps the loss of the grab from ending the
    // stroke again.
    if (canScratch && lastPhase != TouchPhase::Ended) StopScratch();
}

void ScratchableArea::PassPoint(QPointF local, TouchPhase phase) {
    const QVector3D world(
        Scene::CanvasPosition(this) + QVector2D(float(local.x() - width() / 2), float(height() / 2 - local.y())), 0);
    // Canceled is how mouseMoveEvent leaves the choice open: the distance from the last point
    // decides between moved and resting.
    if (phase == TouchPhase::Canceled)
        phase = (world - clickPosition).length() > tinyMove ? TouchPhase::Moved : TouchPhase::Stationary;
    clickPosition = world;
    lastPhase = phase;
    // Pixels of the picture, from its lower left corner.
    erasePosition = QPointF(local.x() / scratchBoundsSize.width() * imageSize.width(),
                            (1 - local.y() / scratchBoundsSize.height()) * imageSize.height());
    if (isStartPosition) {
        eraseEndPosition = eraseStartPosition;
        eraseStartPosition = erasePosition;
    } else {
        eraseEndPosition = erasePosition;
    }
    isStartPosition = !isStartPosition;
    // The first point after StartScratch has no partner, so both ends are made equal and Stamp
    // puts down a single dab.
    if (!isScratching) {
        isScratching = true;
        eraseEndPosition = eraseStartPosition;
    }
    Stamp();
}

void ScratchableArea::Stamp() {
    if (isFirstFrame) {
        renderTexture.fill(Qt::transparent);
        isFirstFrame = false;
    }
    if (!isScratching || !canScratch) return;
    const QPointF segment = eraseEndPosition - eraseStartPosition;
    if (QPointF::dotProduct(segment, segment) < tinySegment) {
        StampAt(erasePosition);
    } else {
        const int quality = int(renderTextureQuality);
        // Steps are about one mask pixel long: 20 picture pixels at Medium give 10 stamps, 2
        // picture pixels apart.
        const int count = int(std::hypot(segment.x(), segment.y())) / quality;
        for (int i = 0; i < count; ++i) StampAt(eraseStartPosition + segment / count * i);
    }
    Redraw();
    // Comes before the event, so that eraseFlag already tells whether this stroke moved the meter.
    eraseProgress.Measure(renderTexture);
    RaiseEvent();
}

void ScratchableArea::StampAt(QPointF pixel) {
    const qreal quality = qreal(int(renderTextureQuality));
    QPainter painter(&renderTexture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF brush = QSizeF(eraseTexture.size()) / quality;
    // The mask's rows run from the top, the picture's pixels from the bottom.
    const QPointF centre(pixel.x() / quality, (imageSize.height() - pixel.y()) / quality);
    painter.drawImage(QRectF(centre - QPointF(brush.width() / 2, brush.height() / 2), brush), eraseTexture);
}

void ScratchableArea::Redraw() {
    if (!imageSlot || surfacePixels.isNull()) return;
    if (isFirstFrame) {
        imageSlot->SetSprite(Sprite(surfacePixels));
        return;
    }
    // Painting detaches this copy, so surfacePixels stays whole for the next redraw.
    // DestinationOut then keeps the surface only as far as the mask is transparent, with the mask
    // stretched to the picture's size.
    QImage shown = surfacePixels;
    QPainter painter(&shown);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawImage(shown.rect(), renderTexture);
    painter.end();
    imageSlot->SetSprite(Sprite(shown));
}

void ScratchableArea::RaiseEvent() {
    // Without listeners eraseFlag is kept, and the next event that is delivered carries it.
    if (OnScratchEvent.ListenerCount() == 0) return;
    OnScratchEvent.Execute(clickPosition, lastPhase, eraseProgress.id, eraseFlag);
    eraseFlag = false;
}

}  // namespace tessel::rewards
