#pragma once

#include <QColor>
#include <QImage>
#include <QString>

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
    /// Drawn at exactly that size and multiplied by `tint`. Recent results are cached.
    QImage Render(QSize size, QColor tint = Qt::white) const;
    /// What Render draws for these, the same for every drawing of them: a key for what is made from it.
    QString RenderKey(QSize size, QColor tint = Qt::white) const;

private:
    QImage Draw(QSize size) const;

    QString name;
    QImage pixels;
};

}  // namespace tessel
