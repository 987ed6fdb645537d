#pragma once

#include <QQuickItem>

#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneProperties.h"
#include "platform/system/Event.h"

namespace tessel {

/// The base of every component: an item with lifecycle hooks, routines and y-up placement. Active means visible.
class SceneNode : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF anchoredPosition READ TemplatePosition WRITE SetTemplatePosition)
    Q_PROPERTY(QPointF anchorPoint READ TemplateAnchorPoint WRITE SetTemplateAnchorPoint)
    Q_PROPERTY(QPointF pivot READ TemplatePivot WRITE SetTemplatePivot)
    Q_PROPERTY(bool showsBack READ ShowsBack NOTIFY tilted)
    Q_PROPERTY(bool componentEnabled READ IsComponentEnabled WRITE SetComponentEnabled)
    Q_PROPERTY(bool touchable READ IsTouchable WRITE SetTouchable)
    Q_PROPERTY(QString tag READ Tag WRITE SetTag)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY usableChanged)
    Q_PROPERTY(bool usable READ IsUsable NOTIFY usableChanged)

public:
    explicit SceneNode(QQuickItem* parent = nullptr);
    ~SceneNode() override;

    void SetActive(bool isActive) { Scene::SetActive(this, isActive); }
    bool IsActiveSelf() const { return Scene::IsActiveSelf(this); }
    bool IsActiveInScene() const { return Scene::IsActiveInScene(this); }
    void Destroy() { Scene::Destroy(this); }

    /// A disabled component stays visible and keeps its routines, but counts as deactivated and gets no frames.
    bool IsComponentEnabled() const { return isComponentEnabled; }
    void SetComponentEnabled(bool isEnabled);

    /// Runs the routine up to its first wait. It ends when this node is deactivated; an inactive node starts none.
    RoutineHandle StartCoroutine(Routine routine, const QString& name = {});
    void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopCoroutine(const QString& name) { routines.Stop(name); }
    void StopAllCoroutines() { routines.StopAll(); }

    /// A touchable node appears in the pointer's hit list and keeps presses from the controls beneath it.
    bool IsTouchable() const { return isTouchable; }
    void SetTouchable(bool touchable);
    QString Tag() const { return touchTag; }
    void SetTag(const QString& tag) { touchTag = tag; }

    /// Controls in a node that is not interactable look disabled and ignore presses, but still block them.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);
    /// Whether this node and all its parents are interactable.
    bool IsUsable() const;
    /// When false, presses fall through this node and everything in it.
    void SetBlocksTouches(bool blocks) { setEnabled(blocks); }

    float Alpha() const { return float(opacity()); }
    void SetAlpha(float alpha) { setOpacity(alpha); }
    QVector2D Position() const { return Scene::Position(this); }
    void SetPosition(QVector2D position) { Scene::SetPosition(this, position); }
    QVector2D Size() const { return Scene::Size(this); }
    void SetSize(QVector2D size) { Scene::SetSize(this, size); }
    QVector2D Scale() const { return Scene::Scale(this); }
    void SetScale(QVector2D scale) { Scene::SetScale(this, scale); }
    void SetScale(float scale) { Scene::SetScale(this, {scale, scale}); }
    QVector3D Rotation() const { return Scene::Rotation(this); }
    void SetRotation(QVector3D angles) { Scene::SetRotation(this, angles); }
    bool ShowsBack() const { return Scene::ShowsBack(this); }
    void SetParent(QQuickItem* parent, bool keepWorldPlace = false) { Scene::SetParent(this, parent, keepWorldPlace); }
    void SetAsLastSibling() { Scene::SetAsLastSibling(this); }

    bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void tilted();
    void usableChanged();

protected:
    /// Once, when the template has loaded, also in an inactive node. Wire buttons here.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    /// Once, before the first frame after the first activation.
    virtual void OnStarted() {}
    /// The per-frame hooks. Most nodes have none, so these empty ones tell the frame loop to stop calling them: an
    /// override never calls them.
    virtual void OnFrame() { unusedHooks |= frameHook; }
    /// After the frame's routines and tweens.
    virtual void OnLateFrame() { unusedHooks |= lateFrameHook; }
    virtual void OnFixedStep() { unusedHooks |= fixedStepHook; }
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}
    virtual void OnAppFocus(bool hasFocus) {}
    virtual void OnAppPause(bool isPaused) {}
    /// The last hook of a run: the scene is then deleted without OnDeactivated or OnDestroyed.
    virtual void OnAppQuit() {}

    /// The mouse's cursor over this node while it is touchable.
    virtual Qt::CursorShape CursorShape() const { return Qt::ArrowCursor; }
    /// After it, or what holds it, became usable or unusable.
    virtual void OnUsableChanged() {}
    /// A touchable node keeps its own cursor, so that one that blocks presses also hides the cursor of what it covers.
    void RefreshCursor();

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class Lifecycle;

    QPointF TemplatePosition() const { return Position().toPointF(); }
    void SetTemplatePosition(QPointF position) { SetPosition(QVector2D(position)); }
    QPointF TemplateAnchorPoint() const { return Scene::AnchorPoint(this).toPointF(); }
    void SetTemplateAnchorPoint(QPointF point) { Scene::SetAnchorPoint(this, QVector2D(point)); }
    QPointF TemplatePivot() const { return Scene::Pivot(this).toPointF(); }
    void SetTemplatePivot(QPointF point) { Scene::SetPivot(this, QVector2D(point)); }
    void AnnounceUsable();

    static constexpr std::uint8_t frameHook = 1, lateFrameHook = 2, fixedStepHook = 4;

    RoutineSet routines;
    QString touchTag;
    /// The place in the list of activated nodes, or -1.
    int liveIndex = -1;
    bool isCreated = false;
    bool isStarted = false;
    /// The per-frame hooks that this node has left as they are.
    std::uint8_t unusedHooks = 0;
    bool isAwaitingSync = false;
    bool isComponentEnabled = true;
    bool isTouchable = false;
    bool isInteractable = true;
};

}  // namespace tessel
