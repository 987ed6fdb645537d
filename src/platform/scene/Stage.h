#pragma once

#include <QImage>
#include <QMarginsF>
#include <QPointer>
#include <QQuickItem>
#include <QVector2D>

#include "platform/scene/FrameLoop.h"
#include "platform/system/Event.h"

class QQmlEngine;
class QQuickWindow;

namespace tessel {

/// The window's contents: a canvas scaled to fit, its drawing layers, the frame loop and the screen's settings.
///
/// Canvas points have their origin in the middle and y up; screen points are pixels from the lower left corner;
/// window points are Qt's.
class Stage : public QObject {
public:
    static constexpr QSizeF referenceSize{960, 640};
    /// From this width-to-height ratio on, the canvas keeps its height and grows sideways.
    static constexpr double wideRatio = 1.45;
    static constexpr int neverSleep = -1;
    static constexpr int systemSleepSetting = -2;

    explicit Stage(QQuickWindow& window);
    ~Stage() override;

    /// Throws when there is none.
    static Stage& Current();
    static bool Exists();

    QQuickWindow& Window() const { return window; }
    QQmlEngine& Engine() const { return *engine; }
    FrameLoop& Frames() { return frames; }
    QQuickItem* Canvas() const { return canvas.get(); }
    /// From the bottom up: "Default", "Tutorial" and "Overlay" (dialogs and toasts).
    QQuickItem* Layer(const QString& name) const;

    QVector2D CanvasSize() const;
    QVector2D ScreenSize() const;
    /// Screen pixels per canvas unit.
    float CanvasScale() const;
    /// The part of the screen that no notch covers, in screen points.
    QRectF SafeArea() const;
    void SetNotch(QMarginsF pixels) { notch = pixels; }

    QVector2D WindowToCanvas(QPointF point) const;
    QPointF CanvasToWindow(QVector2D point) const;
    QVector2D WindowToScreen(QPointF point) const;
    QPointF ScreenToWindow(QVector2D point) const;
    QVector2D ScreenToCanvas(QVector2D point) const { return WindowToCanvas(ScreenToWindow(point)); }
    QVector2D CanvasToScreen(QVector2D point) const { return WindowToScreen(CanvasToWindow(point)); }

    int SleepTimeout() const { return sleepTimeout; }
    void SetSleepTimeout(int timeout) { sleepTimeout = timeout; }

    /// A picture of the screen as it is now.
    QImage Capture() const { return capture(); }
    /// For a window that is drawn offscreen.
    void SetCapture(std::function<QImage()> grab) { capture = std::move(grab); }

    /// An opaque item in front, or null: a screen that hides the whole window, or a popup's panel. What lies under it
    /// may keep working, but a text that changes there need not be drawn until it shows again. Rounded corners of
    /// that radius, in the cover's units, let what lies beneath them show.
    struct Covering {
        QPointer<QQuickItem> item;
        double cornerRadius = 0;
        bool operator==(const Covering&) const = default;
    };
    /// The front one of the covers, or null.
    QQuickItem* Cover() const { return covers.isEmpty() ? nullptr : covers.first().item.data(); }
    void SetCover(QQuickItem* item, double cornerRadius = 0);
    /// Popups stacked over each other may each cover a part of the window; the front one first.
    void SetCovers(const QList<Covering>& now);
    /// Whether a cover hides this item: it lies outside the cover, beneath it, and the part of its area (in window
    /// points; by default its own rectangle) that lies within the window wholly within the cover's opaque part.
    bool IsCovered(const QQuickItem& item) const { return IsCovered(item, item.mapRectToScene(item.boundingRect())); }
    bool IsCovered(const QQuickItem& item, const QRectF& area) const;

    void AnnounceFocus(bool hasFocus);
    void AnnouncePause(bool isPaused);
    void Quit() { OnQuitRequested.Execute(); }

    Event<> OnQuitRequested;
    Event<> OnResized;
    /// After the cover went, or another came.
    Event<> OnCoverChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitCanvas();

    QQuickWindow& window;
    FrameLoop frames;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickItem> canvas;
    std::function<QImage()> capture;
    QMarginsF notch;
    bool IsCoveredBy(const Covering& cover, const QQuickItem& item, const QRectF& area) const;

    QList<Covering> covers;
    int sleepTimeout = systemSleepSetting;
    bool isPaused = false;
};

}  // namespace tessel
