#include "app/toasts/InfoNotificationController.h"

#include "app/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/scene/animation/Tween.h"

#include <QQuickWindow>

#include <optional>

namespace tessel {
namespace {

constexpr float slideSeconds = 0.5f;
constexpr double clearGap = 8;
constexpr double longestLine = 700;
/// A notice moved beside a table's information panel wraps down to this width at the least; with less room there it
/// keeps to the middle.
constexpr double leastLine = 220;

/// What holds the top of a screen and must stay readable under a notice: a title bar and the tab strip under it, or a
/// table's far seat, top buttons and round banner. A screen with a title bar covers any table beneath it, and a popup
/// or a result dims it: the notice then rests above its panel where there is room.
enum class TopFixture { None, TitleBar, Tabs, Table, Popup };

TopFixture KindOf(const QQuickItem* item) {
    const QString name = item->objectName();
    if (name == "TitleBar") return TopFixture::TitleBar;
    if (name == "PopupPanel" || name == "ResultPanel") return TopFixture::Popup;
    // The strip lives above this layer, so it is known by its class name.
    if (item->inherits("tessel::UITabManager")) return TopFixture::Tabs;
    // The round's banner comes with the news of the last round's winner, and both stay for as long.
    const bool isTable = name == "SeatFar" || name == "TopButtons" || name == "RoundBanner";
    return isTable ? TopFixture::Table : TopFixture::None;
}

/// A fixture with what hangs out of it: a result's title rises above its panel, the table's scores hang under its
/// information panel.
QRectF BoundsWithWhatHangsOut(const QQuickItem* item) {
    QRectF bounds = Scene::CanvasBounds(item);
    if (item->objectName() != "ResultPanel" && item->objectName() != "TableInfo") return bounds;
    for (const QQuickItem* part : item->childItems()) {
        if (part->isVisible() && part->width() > 0 && part->height() > 0) bounds |= Scene::CanvasBounds(part);
    }
    return bounds;
}

/// The items that show, without walking into hidden ones: the navigator keeps every screen it has loaded, and the
/// notice looks four times a second while it shows.
void CollectShown(QQuickItem* item, QList<QQuickItem*>& shown) {
    if (!item->isVisible()) return;
    shown.append(item);
    for (QQuickItem* child : item->childItems()) CollectShown(child, shown);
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
    following.Stop();
    following = StartCoroutine(FollowRestingPosition());
    if (autoHideTime <= 0) return;
    autoHide.Stop();
    autoHide = StartCoroutine(AutoHide(autoHideTime));
}

void InfoNotificationController::ShowWithLocalizationKey(const QString& key, float autoHideTime) {
    Show({Localization::GetText(key)}, autoHideTime);
}

QPointF InfoNotificationController::RestingPosition() {
    if (!window() || !parentItem()) return showPos;
    SetLineRoom(longestLine);
    Scene::ForceLayout(this);
    const QRectF screen = Scene::CanvasBounds(parentItem());
    const auto centredAt = [&](double x) {
        QRectF own = Scene::CanvasBounds(this);
        own.moveLeft(screen.center().x() + x - own.width() / 2);
        return own;
    };
    double x = showPos.x();
    double depth = DepthUnder(centredAt(x), screen);
    if (const std::optional<double> beside = BesideTheTableInfo(screen, centredAt(x), depth)) {
        x = *beside;
        depth = DepthUnder(centredAt(x), screen);
    }
    return {x, -depth};
}

double InfoNotificationController::DepthUnder(const QRectF& own, const QRectF& screen) const {
    // Canvas y runs upwards: a bound's top() is its lower edge.
    const double upper = screen.bottom();
    double barDepth = 0;
    double tabsDepth = 0;
    double tableDepth = 0;
    std::optional<double> popupDepth;
    QList<QQuickItem*> shown;
    CollectShown(window()->contentItem(), shown);
    for (QQuickItem* item : std::as_const(shown)) {
        const TopFixture kind = KindOf(item);
        if (kind == TopFixture::None) continue;
        const QRectF bounds = BoundsWithWhatHangsOut(item);
        // Only what lies under the panel's width counts, and but for a popup only what starts near the top.
        if (bounds.right() <= own.left() || bounds.left() >= own.right()) continue;
        if (kind == TopFixture::Popup) {
            popupDepth = std::min(popupDepth.value_or(screen.height()), upper - bounds.bottom());
            continue;
        }
        if (upper - bounds.bottom() > screen.height() / 4) continue;
        double& depth = kind == TopFixture::TitleBar ? barDepth : kind == TopFixture::Tabs ? tabsDepth : tableDepth;
        depth = std::max(depth, upper - bounds.top() + clearGap);
    }
    const double highest = -showPos.y();
    // A tab strip names the page as the title names the screen; only a screen with a title bar has one at its top.
    if (barDepth > 0) barDepth = std::max(barDepth, tabsDepth);
    double depth = std::max(highest, barDepth > 0 ? barDepth : popupDepth ? 0 : tableDepth);
    if (popupDepth) depth = std::max(highest, std::min(depth, *popupDepth - own.height() - clearGap));
    return depth;
}

std::optional<double> InfoNotificationController::BesideTheTableInfo(const QRectF& screen, const QRectF& own,
                                                                     double depth) {
    std::optional<QRectF> info;
    std::optional<double> buttonsLeft;
    QList<QQuickItem*> shown;
    CollectShown(window()->contentItem(), shown);
    for (QQuickItem* item : std::as_const(shown)) {
        // A screen or a popup over the table has the notice to itself.
        if (KindOf(item) == TopFixture::TitleBar || KindOf(item) == TopFixture::Popup) return std::nullopt;
        if (item->objectName() == "TableInfo") info = info.value_or(QRectF()) | BoundsWithWhatHangsOut(item);
        if (item->objectName() == "TopButtons") {
            buttonsLeft = std::min(buttonsLeft.value_or(screen.right()), Scene::CanvasBounds(item).left());
        }
    }
    // Only a table that shows both, and only where the notice would rest over the panel.
    if (!info || !buttonsLeft || own.width() <= 0) return std::nullopt;
    const double from = info->right() + clearGap;
    if (from <= own.left() || screen.bottom() - info->top() <= depth) return std::nullopt;
    const double room = *buttonsLeft - clearGap - from;
    const double unitsPerCanvasUnit = width() / own.width();
    const double lineRoomThere = room * unitsPerCanvasUnit - (width() - notificationText->width());
    if (lineRoomThere < leastLine) return std::nullopt;
    if (own.width() > room) {
        SetLineRoom(lineRoomThere);
        Scene::ForceLayout(this);
    }
    return from + Scene::CanvasBounds(this).width() / 2 - screen.center().x();
}

Routine InfoNotificationController::FollowRestingPosition() {
    constexpr float lookEvery = 0.25f;
    QPointF resting = RestingPosition();
    co_await WaitSeconds(slideSeconds);
    for (;;) {
        co_await WaitSeconds(lookEvery);
        const QPointF now = RestingPosition();
        if (std::abs(now.y() - resting.y()) < 1 && std::abs(now.x() - resting.x()) < 1) continue;
        resting = now;
        Tweens::KillAll(this);
        Tweens::Move(this, QVector2D(resting), lookEvery);
    }
}

Routine InfoNotificationController::AutoHide(float seconds) {
    co_await WaitSeconds(seconds);
    Hide();
}

void InfoNotificationController::Hide(Callback onHide) {
    following.Stop();
    Tweens::KillAll(this);
    Tweens::Move(this, QVector2D(hidePos), slideSeconds).OnComplete([this, onHide = std::move(onHide)] {
        SetActive(false);
        if (onHide) onHide();
    });
}

void InfoNotificationController::HideImmediatelly() {
    following.Stop();
    Tweens::KillAll(this);
    SetActive(false);
    SetPosition(QVector2D(hidePos));
}

}  // namespace tessel
