#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

#include "platform/system/Callback.h"

namespace tessel {

/// A picture to show: packaged art by name ("icons/chip" is assets/art/icons/chip.svg), pixels, or nothing.
class Sprite {
public:
    Sprite() = default;
    Sprite(QString name) : name(std::move(name)) {}
    Sprite(const char* name) : name(name) {}
    explicit Sprite(QImage pixels) : pixels(std::move(pixels)) {}

    /// Whether art of that name is packaged. Safe for names from outside: none leads out of the art folder.
    static bool Exists(const QString& name);

    bool IsNull() const { return name.isEmpty() && pixels.isNull(); }
    explicit operator bool() const { return !IsNull(); }
    bool operator==(const Sprite& other) const;
    /// Empty for pixels.
    const QString& Name() const { return name; }

    /// In canvas units.
    QSizeF NativeSize() const;
    /// Drawn at exactly that size and multiplied by `tint`; a drawing without a see-through pixel comes without an
    /// alpha channel. Recent results are cached.
    QImage Render(QSize size, QColor tint = Qt::white) const;
    /// What Render draws for these, the same for every drawing of them: a key for what is made from it.
    QString RenderKey(QSize size, QColor tint = Qt::white) const;
    /// Drawn as Render would, on any thread, without the cache.
    QImage RenderUncached(QSize size, QColor tint = Qt::white) const;
    /// Whether Render would find that drawing cached, without drawing it.
    bool IsRendered(QSize size, QColor tint = Qt::white) const;
    /// Draws what Render would on a worker thread and caches it, then hands it to `done` on the main thread unless
    /// `owner` has died. A drawing asked for again while a worker draws it is drawn once.
    void RenderOffThread(QSize size, QColor tint, Lifeline owner, std::function<void(const QImage&)> done) const;
    /// How many drawings the workers have under way.
    static int RenderingOffThread();
    /// Hands what the workers have drawn to those who wait for it. Each frame does so at its start.
    static void HandOverDrawn();
    /// Waits until the workers have drawn all that they have under way, and hands it over: for a frame that must
    /// show everything, as a test's.
    static void WaitForDrawingsOffThread();

    /// `image` without its alpha channel where no pixel is see-through: the software renderer then knows that it hides
    /// what lies beneath it, and leaves what moves there unpainted. Done where a drawing is made, before a cache or a
    /// texture shares it, since a shared image changes its format only by copying every pixel.
    static QImage AsOpaqueWherePossible(QImage image);

private:
    QImage Draw(QSize size) const;

    QString name;
    QImage pixels;
};

}  // namespace tessel
