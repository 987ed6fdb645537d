#pragma once

#include <optional>

#include "platform/scene/SceneNode.h"

namespace tessel {

/// A spot on the table, to whose position, scale and rotation cards, gifts and chips move.
class IGamePlacement {
public:
    virtual ~IGamePlacement() = default;

    /// Includes the offset.
    virtual QVector2D Position() const = 0;
    virtual void SetPosition(QVector2D position) = 0;
    virtual QVector2D Scale() const = 0;
    virtual void SetScale(QVector2D scale) = 0;
    virtual QVector3D Rotation() const = 0;
    virtual void SetRotation(QVector3D angles) = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void ResetOffset() = 0;

    /// A nudge that leaves the spot itself where it is.
    std::optional<QVector2D> OffSet() const { return offSetPos; }
    void SetOffSet(std::optional<QVector2D> offset) { offSetPos = offset; }

protected:
    std::optional<QVector2D> offSetPos;
};

/// A spot that a template marks: `GamePlacement { anchoredPosition: Qt.point(0, 40); scale: 0.8 }`.
/// Its position counts from its parent's centre, so give it a parent that is centred like that of the cards.
class GamePlacement : public SceneNode, public IGamePlacement {
    Q_OBJECT
    QML_ELEMENT

public:
    QVector2D Position() const override { return Scene::Position(this) + offSetPos.value_or(QVector2D()); }
    void SetPosition(QVector2D position) override { Scene::SetPosition(this, position); }
    QVector2D Scale() const override { return Scene::Scale(this); }
    void SetScale(QVector2D scale) override { Scene::SetScale(this, scale); }
    QVector3D Rotation() const override { return Scene::WorldRotation(this); }
    void SetRotation(QVector3D angles) override { Scene::SetWorldRotation(this, angles); }
    void SetActive(bool isActive) override { Scene::SetActive(this, isActive); }
    void ResetOffset() override { offSetPos.reset(); }
    /// The angle about x alone.
    void SetTilt(float degrees) { SetRotation({degrees, Rotation().y(), Rotation().z()}); }
};

/// A spot made of plain values, for a cell that has no node of its own.
class VirtualGamePlacement : public IGamePlacement {
public:
    VirtualGamePlacement(QVector2D position, QVector2D scale, QVector3D rotation)
        : position(position), scale(scale), rotation(rotation) {}

    QVector2D Position() const override { return position + offSetPos.value_or(QVector2D()); }
    void SetPosition(QVector2D value) override { position = value; }
    QVector2D Scale() const override { return scale; }
    void SetScale(QVector2D value) override { scale = value; }
    QVector3D Rotation() const override { return rotation; }
    void SetRotation(QVector3D angles) override { rotation = angles; }
    /// These two only log an error.
    void SetActive(bool isActive) override;
    void ResetOffset() override;

private:
    QVector2D position;
    QVector2D scale;
    QVector3D rotation;
};

}  // namespace tessel
