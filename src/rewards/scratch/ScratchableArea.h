#pragma once

#include <QImage>
#include <QVector3D>

#include "platform/scene/widgets/Picture.h"
#include "platform/system/Event.h"

namespace tessel::rewards {

class ScratchableArea;

NAMED_ENUM(TouchPhase, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4);

/// Measures how much of an area's surface is rubbed away, and tells once when enough of it is.
class EraseProgress : public QObject {
    Q_OBJECT

public:
    void SetupErase(float openPercent, float progressDifference, int areaId);
    /// Reads the mask after a stroke has changed it.
    void Measure(const QImage& mask);

    int Id() const { return id; }
    bool IsCompleted() const { return isCompleted; }
    float CurrentProgress() const { return currentProgress; }

    Event<float, int> OnProgress;
    Event<float, int> OnCompleted;

    QPointer<ScratchableArea> scratchableArea;
    float currentProgress = 0;
    float normalizedOpenPercent = 0.5f;
    float onProgressDifference = 0.0001f;
    bool isCompleted = false;
    int id = 0;
};

/// A surface that the player rubs away under the pointer. The rubbed parts are kept in one alpha mask, drawn on the
/// processor, which cuts them out of the surface picture; the meter reads the same mask.
class ScratchableArea : public SceneNode {
    Q_OBJECT
    QML_ELEMENT

public:
    NESTED_ENUM(Quality, Low = 4, Medium = 2, High = 1);

    ScratchableArea(QQuickItem* parent = nullptr);

    /// Takes the picture that shows the surface and the surface's art. Throws without a picture.
    void CheckDependencies(const QString& surfaceSprite, const QString& eraseSprite, Picture* slot);
    /// A clean surface that takes strokes again.
    void Reset();
    /// The surface's size on the canvas, and in pixels of its picture.
    void GetScratchBounds();
    void CreateRenderTexture();
    void StartScratch();
    void StopScratch();

    bool CanScratch() const { return canScratch; }
    void SetCanScratch(bool value);
    bool IsScratching() const { return isScratching; }
    EraseProgress& GetEraseProgress() { return eraseProgress; }
    const QImage& Mask() const { return renderTexture; }
    QSize ImageSize() const { return imageSize; }

    /// At every change of a stroke: where the finger is on the canvas, its phase, the meter's id and whether the
    /// meter moved since the last event.
    Event<QVector3D, TouchPhase, int, bool> OnScratchEvent;

    Quality renderTextureQuality = Quality::Medium;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    void PassPoint(QPointF local, TouchPhase phase);
    void Stamp();
    void StampAt(QPointF pixel);
    void Redraw();
    void RaiseEvent();
    void OnEraseProgress(float progress, int areaId) { eraseFlag = true; }

    EraseProgress eraseProgress;
    QPointer<Picture> imageSlot;
    QImage surfacePixels;
    QImage eraseTexture;
    /// Opaque where rubbed away, at the picture's size divided by the quality.
    QImage renderTexture;
    QSize imageSize;
    QSizeF scratchBoundsSize;
    QPointF eraseStartPosition;
    QPointF eraseEndPosition;
    QPointF erasePosition;
    QVector3D clickPosition;
    TouchPhase lastPhase = TouchPhase::Ended;
    bool canScratch = false;
    bool isFirstFrame = true;
    bool isScratching = false;
    bool isStartPosition = true;
    bool eraseFlag = false;
};

}  // namespace tessel::rewards
