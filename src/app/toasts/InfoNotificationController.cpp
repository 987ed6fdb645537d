#include "app/toasts/InfoNotificationController.h"

#include "app/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/scene/animation/Tween.h"

#include <QQuickWindow>

namespace tessel {
namespace {

constexpr float slideSeconds = 0.5f;
constexpr double clearGap = 8;

/// What holds the top of a screen and must stay readable under a notice: a title bar, or a table's far seat and top
/// buttons. A screen with a title bar covers any table beneath it.
enum class TopFixture { None, TitleBar, Table };

TopFixture KindOf(const QQuickItem* item) {
    const QString name = item->objectName();
    if (name == "TitleBar") return TopFixture::TitleBar;
    return name == "SeatFar" || name == "TopButtons" ? TopFixture::Table : TopFixture::None;
}

}  // namespace

void InfoNotificationController::OnCreated() {
    HideImmediatelly();
}

void InfoNotificationController::Show(const Markup& text, float autoHideTime) {
    SetActive(true);
    notificationText->SetMarkup(text.text);
    Tweens::KillAll(this);
    Tweens::Move(this, QVector2D(RestingPosition()), slideSeconds);
    if (autoHideTime <= 0) return;
    autoHide.Stop();
    autoHide = StartCoroutine(AutoHide(autoHideTime));
}

void InfoNotificationController::ShowWithLocalizationKey(const QString& key, float autoHideTime) {
    Show({Localization::GetText(key)}, autoHideTime);
}

QPointF InfoNotificationController::RestingPosition() {
    if (!window() || !parentItem()) return showPos;
    Scene::ForceLayout(this);
    // Canvas y runs upwards: a bound's top() is its lower edge.
    const QRectF screen = Scene::CanvasBounds(parentItem());
    const double upper = screen.bottom();
    const QRectF own = Scene::CanvasBounds(this);
    double barDepth = 0;
    double tableDepth = 0;
    for (QQuickItem* item : Scene::Subtree(window()->contentItem())) {
        const TopFixture kind = KindOf(item);
        if (kind == TopFixture::None || !item->isVisible()) continue;
        const QRectF bounds = Scene::CanvasBounds(item);
        // Only what starts near the top and lies under the panel's width counts.
        if (upper - bounds.bottom() > screen.height() / 4) continue;
        if (bounds.right() <= own.left() || bounds.left() >= own.right()) continue;
        double& depth = kind == TopFixture::TitleBar ? barDepth : tableDepth;
        depth = std::max(depth, upper - bounds.top() + clearGap);
    }
    return {showPos.x(), -std::max(-showPos.y(), barDepth > 0 ? barDepth : tableDepth)};
}

Routine InfoNotificationController::AutoHide(float seconds) {
    co_await WaitSeconds(seconds);
    Hide();
}

void InfoNotificationController::Hide(Callback onHide) {
    Tweens::KillAll(this);
    Tweens::Move(this, QVector2D(hidePos), slideSeconds).OnComplete([this, onHide = std::move(onHide)] {
        SetActive(false);
        if (onHide) onHide();
    });
}

void InfoNotificationController::HideImmediatelly() {
    Tweens::KillAll(this);
    SetActive(false);
    SetPosition(QVector2D(hidePos));
}

}  // namespace tessel
