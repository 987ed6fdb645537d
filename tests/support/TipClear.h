#pragma once

#include <gtest/gtest.h>

#include <QQuickItem>

#include <optional>

#include "platform/scene/Scene.h"
#include "platform/scene/Stage.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/Label.h"
#include "support/Driver.h"
#include "table/cards/CardActor.h"
#include "table/info/GameInfoBase.h"
#include "ui/tooltip/UITooltip.h"

namespace tessel {

/// Shown, not faded out with what holds it, and not outside a parent that clips it, as a rotator's waiting line is.
inline bool IsInSight(const QQuickItem* item) {
    if (!item || !item->isVisible()) return false;
    const QRectF drawn = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* holder = item; holder; holder = holder->parentItem()) {
        if (holder->opacity() == 0) return false;
        if (holder != item && holder->clip() && !holder->mapRectToScene(holder->boundingRect()).intersects(drawn))
            return false;
    }
    return true;
}

inline std::string Spelt(const QRectF& rect) {
    return QString("%1 x %2 at %3, %4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

/// Taps `tap`, if any, and checks that the tip `shown` opens whole on the screen and hides no seat, no control of the
/// top panel and no words that show. Returns the tip's bubble on the canvas.
inline std::optional<QRectF> ExpectTipClear(Driver& driver, const QString& tap, const QString& shown = "InfoTip") {
    if (!tap.isEmpty()) {
        driver.Tap(tap);
        // Until it has popped in.
        driver.Advance(0.3);
    }
    const UITooltip* tooltip = driver.Get<UITooltip>(shown);
    EXPECT_TRUE(tooltip->IsOn()) << shown.toStdString();
    if (!tooltip->IsOn()) return std::nullopt;
    const QRectF tip = Scene::CanvasBounds(tooltip->rect);
    // Canvas y runs upwards, from the middle.
    const QVector2D size = Stage::Current().CanvasSize();
    EXPECT_TRUE(QRectF(-size.x() / 2, -size.y() / 2, size.x(), size.y()).contains(tip)) << Spelt(tip);

    QList<std::pair<std::string, QRectF>> kept;
    for (const QString seat : {"SeatNear", "SeatRight", "SeatFar", "SeatLeft"}) {
        for (const QString part : {"/Photo", "/Name"}) {
            const QQuickItem* item = driver.Find(seat + part);
            if (IsInSight(item)) kept.append({(seat + part).toStdString(), Scene::CanvasBounds(item)});
        }
    }
    // What a control draws; a small one's touch area reaches past it.
    for (Button* control : driver.All<Button>(driver.Find("TopPanel"))) {
        if (!IsInSight(control)) continue;
        const QRectF drawn = Scene::CanvasBounds(control).intersected(Scene::CanvasBounds(control->parentItem()));
        kept.append({control->objectName().toStdString(), drawn});
    }
    for (const Label* words : driver.All<Label>()) {
        if (IsInSight(words) && !words->Text().isEmpty() && !tooltip->isAncestorOf(words))
            kept.append({words->Text().toStdString(), Scene::CanvasBounds(words)});
    }
    for (const auto& [name, item] : kept)
        EXPECT_FALSE(tip.intersects(item))
            << tap.toStdString() << ": " << name << ", " << Spelt(item) << " under " << Spelt(tip);
    return tip;
}

/// How often the stakes' tip moved or took another wording from one frame to the next while it showed: while a card
/// was on its way, and at most between one flight and the next, once all had come to rest; a move as it shows, before
/// any card flies, is not counted.
struct TipSteadiness {
    int movesInFlight = 0;
    int mostMovesAtARest = 0;
    int framesInFlight = 0;
};

/// Steps `seconds` frame by frame, watching the stakes' tip through whatever the table deals meanwhile.
inline TipSteadiness WatchTheTip(Driver& driver, double seconds) {
    TipSteadiness seen;
    const UITooltip* tip = driver.Get<UITooltip>("InfoTip");
    const QList<GameInfoBase*> panels = driver.All<GameInfoBase>();
    if (panels.isEmpty()) return seen;
    const GameInfoBase* info = panels.first();
    struct Look {
        std::string words;
        QPointF tail;
        bool isBelow = false;
        float shift = 0, wording = 0;
        bool operator==(const Look&) const = default;
    };
    std::optional<Look> last;
    bool hasAnyFlown = false;
    int movesAtThisRest = 0;
    for (double waited = 0; waited < seconds; waited += Driver::frameSeconds) {
        driver.Step();
        if (!tip->IsOn()) {
            last.reset();
            continue;
        }
        const bool isAnyInFlight = std::ranges::any_of(
            driver.All<CardActor>(), [](const CardActor* card) { return card->IsMoving() && IsInSight(card); });
        seen.framesInFlight += isAnyInFlight;
        hasAnyFlown = hasAnyFlown || isAnyInFlight;
        const Look look{driver.TextOf("InfoTip"), tip->position(), info->isTipBelowValue(), info->tipShiftValue(),
                        info->tipWordingValue()};
        // Another tip in its turn is no move.
        if (isAnyInFlight) movesAtThisRest = 0;
        if (hasAnyFlown && last && last->words == look.words && !(look == *last)) {
            if (isAnyInFlight)
                ++seen.movesInFlight;
            else
                seen.mostMovesAtARest = std::max(seen.mostMovesAtARest, ++movesAtThisRest);
        }
        last = look;
    }
    return seen;
}

}  // namespace tessel
