#include "app/toasts/InfoNotificationController.h"

#include "app/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/scene/animation/Tween.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "ui/layout/Placer.h"
#include "ui/navigation/MenuManager.h"
#include "ui/tooltip/UITooltip.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <optional>

namespace tessel {
namespace {

constexpr float slideSeconds = 0.5f;
/// How often the shown panel looks whether what lies under it has changed.
constexpr float lookEvery = 0.25f;
constexpr double clearGap = 8;
/// How far the placer keeps the panel from what must stay in sight: a hair inside the gap that it keeps from the
/// screen's edges.
constexpr double keptGap = clearGap - 0.5;
constexpr double longestLine = 700;
/// A notice wraps into as many lines as this width gives it at the most, as two short lines do: narrower it is hard to
/// read.
constexpr double leastLine = 150;
/// How much more an area of a screen's tabs weighs than one of anything else that must stay in sight: they are how the
/// player chooses what the screen shows, and a notice lies over any other part of it before it hides them.
constexpr double tabsWeight = 8;
/// How much more an area of a popup's header weighs than one of the dimmed screen around the popup: its title and
/// emblems say what has opened, and a notice lies over the bar beneath the popup before it hides them.
constexpr double headerWeight = 8;
/// How much more an area of a lesson's or a tour's words and buttons weighs than one of anything else that must stay in
/// sight: the player is reading them as the notice comes, and a notice lies over a dimmed bar or a title first.
constexpr double lessonWeight = 8;
/// How many moves up or down and across the placer weighs for the panel, nearest first, and how many along each row.
constexpr int mostMovesAlong = 240;
/// How much an area of what a dimmed screen's bar still shows weighs against one of what the popup in front shows.
constexpr double dimmedWeight = 0.25;

/// What holds the top of a screen and must stay readable under a notice: a title bar and the tab strip under it, or a
/// table's far seat, top buttons and round banner. A screen with a title bar covers any table beneath it, and a popup
/// or a result dims it: the notice then rests above its panel where there is room.
enum class TopFixture { None, TitleBar, Tabs, Table, Popup };

TopFixture KindOf(const QQuickItem* item) {
    const QString name = item->objectName();
    if (name == "TitleBar") return TopFixture::TitleBar;
    if (name == "PopupPanel" || name == "ResultPanel") return TopFixture::Popup;
    // The strip lives above this layer, so it is known by its class name.
    // A page's row of tools under the tabs, or a ribbon that names what a screen gives under its bar, belongs with
    // them.
    const bool isUnderTheBar = name == "ToolRow" || name == "TitleRibbon";
    if (item->inherits("tessel::UITabManager") || isUnderTheBar) return TopFixture::Tabs;
    // The round's banner comes with the news of the last round's winner, and both stay for as long.
    const bool isTable = name == "SeatFar" || name == "TopButtons" || name == "RoundBanner";
    return isTable ? TopFixture::Table : TopFixture::None;
}

/// Where an item is drawn once the popup that holds it has grown to its full size: a popup pops in from nine tenths of
/// it as it opens, and the notice makes way for it as it will stand, not as it stands in its first frames.
QRectF FullBounds(const QQuickItem* item) {
    QRectF bounds = Scene::CanvasBounds(item);
    for (const QQuickItem* step = item; step; step = step->parentItem()) {
        const double scale = step->scale();
        if (scale <= 0 || std::abs(scale - 1) < 1e-3 || KindOf(step) != TopFixture::Popup) continue;
        const QPointF origin = Scene::CanvasBounds(step).center();
        bounds = {origin + (bounds.topLeft() - origin) / scale, bounds.size() / scale};
    }
    return bounds;
}

/// A fixture with what hangs out of it: a result's title rises above its panel, the table's scores hang under its
/// information panel, the far seat's name stands beside its photo and its countdown's ring around it, and at a tile
/// table its opened points, or its mark for pairs, on the photo's other side.
QRectF BoundsWithWhatHangsOut(const QQuickItem* item) {
    QRectF bounds = FullBounds(item);
    if (item->objectName() == "SeatFar") {
        for (const QQuickItem* part : item->childItems()) {
            const bool hangsOut = part->objectName() == "NamePlate" || part->objectName() == "TimerRing";
            if (part->isVisible() && hangsOut) bounds |= FullBounds(part);
        }
        for (const QString mark : {"OpenedPoints", "PairMark"}) {
            const auto* shown = item->findChild<const QQuickItem*>(mark);
            if (shown && shown->isVisible()) bounds |= FullBounds(shown);
        }
        return bounds;
    }
    if (item->objectName() != "ResultPanel" && item->objectName() != "TableInfo") return bounds;
    const auto hasSize = [](const QQuickItem* part) { return part->width() > 0 && part->height() > 0; };
    for (const QQuickItem* part : item->childItems()) {
        if (!part->isVisible()) continue;
        if (hasSize(part)) bounds |= FullBounds(part);
        // A tip has no size of its own: its bubble counts while it fades in or shows.
        if (hasSize(part)) continue;
        for (const QQuickItem* bubble : part->childItems()) {
            if (!bubble->isVisible() || bubble->opacity() <= 0) continue;
            for (const QQuickItem* sheet : bubble->childItems()) {
                if (sheet->isVisible() && hasSize(sheet)) bounds |= FullBounds(sheet);
            }
        }
    }
    return bounds;
}

/// Whether a panel is being set aside, as a table's top and seats are while a turn's own panels take the screen: it
/// fades out and no longer answers touches. One that fades back in answers them at once, and so holds its place from
/// the start.
bool IsSetAside(const QQuickItem* item) {
    const auto* node = qobject_cast<const SceneNode*>(item);
    return node && !node->IsInteractable() && !node->isEnabled() && node->opacity() < 1;
}

/// The items that show, without walking into hidden ones: the navigator keeps every screen it has loaded, and the
/// notice looks four times a second while it shows. What is set aside holds no place.
void CollectShown(QQuickItem* item, QList<QQuickItem*>& shown) {
    if (!item->isVisible() || IsSetAside(item)) return;
    shown.append(item);
    for (QQuickItem* child : item->childItems()) CollectShown(child, shown);
}

/// Where a text draws its letters: a title anchored across its bar fills only the start of it.
QRectF DrawnBounds(const QQuickItem* item) {
    QRectF bounds = FullBounds(item);
    if (!qobject_cast<const Label*>(item) || item->width() <= 0) return bounds;
    for (const QQuickItem* letters : item->childItems()) {
        const QVariant drawn = letters->property("contentWidth");
        if (!drawn.isValid()) continue;
        const double width = std::min(bounds.width(), drawn.toDouble() * bounds.width() / item->width());
        const int align = letters->property("effectiveHorizontalAlignment").toInt();
        const double share = (align & Qt::AlignRight) ? 1 : (align & Qt::AlignHCenter) ? 0.5 : 0;
        return {bounds.left() + (bounds.width() - width) * share, bounds.top(), width, bounds.height()};
    }
    return bounds;
}

/// Where a picture draws its art: one that keeps its shape fills its box only along one side.
QRectF DrawnArt(const Picture* picture) {
    const QRectF bounds = FullBounds(picture);
    const QSizeF native = picture->ShownSprite().NativeSize();
    if (!picture->preserveAspectValue() || picture->cropValue() || native.isEmpty()) return bounds;
    const QSizeF shown = native.scaled(bounds.size(), Qt::KeepAspectRatio);
    return {bounds.center().x() - shown.width() / 2, bounds.center().y() - shown.height() / 2, shown.width(),
            shown.height()};
}

/// Whether a picture is drawn see-through, as the glow behind a prize or the rays behind a screen's middle: light
/// around the art, not art that a player looks at.
bool IsFaint(const QQuickItem* item) {
    double opacity = 1;
    for (const QQuickItem* step = item; step; step = step->parentItem()) opacity *= step->opacity();
    return opacity < 0.95;
}

/// Whether a part of a bar draws nothing, wholly faded out with what holds it up to the bar: a balance's flash between
/// two changes, or a button's caption that shows only under a finger.
bool IsFadedOut(const QQuickItem* item, const QQuickItem* bar) {
    for (const QQuickItem* step = item; step && step != bar; step = step->parentItem()) {
        if (step->opacity() <= 0) return true;
    }
    return false;
}

/// A page of the groups that lie open on a tile table.
bool IsOpenedGroupsPage(const QQuickItem* item) {
    if (item->objectName() != "Page") return false;
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->objectName() == "OpenedAreas") return true;
    }
    return false;
}

/// The tiles laid on those pages: the game itself, which a notice keeps clear of where the top leaves it room. The
/// pages themselves may lie under it.
QList<QRectF> LaidTiles(const QList<QQuickItem*>& shown) {
    QList<QRectF> pages;
    for (const QQuickItem* item : shown) {
        if (IsOpenedGroupsPage(item)) pages.append(FullBounds(item));
    }
    QList<QRectF> tiles;
    if (pages.isEmpty()) return tiles;
    for (const QQuickItem* item : shown) {
        // Tiles live above this layer, so they are known by their class name.
        if (!item->inherits("tessel::CardActor")) continue;
        const QRectF tile = FullBounds(item);
        if (std::ranges::any_of(pages, [&](const QRectF& page) { return page.contains(tile.center()); }))
            tiles.append(tile);
    }
    return tiles;
}

/// How the placer's reports name what the notice would cover: a text by its words, else a part by its name.
QString NameOf(const QQuickItem* item) {
    if (const auto* label = qobject_cast<const Label*>(item); label && !label->Text().trimmed().isEmpty())
        return QString("\"%1\"").arg(label->Text().trimmed());
    if (!item->objectName().isEmpty()) return item->objectName();
    return QString::fromLatin1(item->metaObject()->className()).section("::", -1);
}

/// What must stay readable along the top of the screen, and the front title bar if there is one.
struct TopHolders {
    QList<QRectF> parts;
    /// What each of them is, for the placer's reports, and whether it must stay in sight or only should, as the tiles
    /// laid on a table and a popup's bare face.
    QStringList names;
    QList<bool> isSpared;
    /// How much more an area of each weighs than one of the rest.
    QList<double> weights;
    std::optional<QRectF> bar;
    /// The screen whose title bar that is, which hides what lies beneath it.
    const QQuickItem* screen = nullptr;
    bool hasPopup = false;
    bool isPopupHeader = false;
    /// The screen's own tab strip right under its title bar.
    std::optional<QRectF> tabs;
    /// What else the row of the tabs tells beside them, such as a countdown.
    QList<QRectF> tabRowTexts;
    /// What the popups draw, each part on its own, and what rises above their panels whole: with no room above a
    /// popup that has no header, the panel may rest between them.
    QList<QRectF> popupParts;
    QStringList popupNames;
    /// A page's row of tools right under the tabs, with what it draws.
    std::optional<QRectF> toolRow;
    QList<QRectF> toolRowParts;

    void Hold(const QString& name, const QRectF& part, bool spared = false, double weight = 1) {
        parts.append(part);
        names.append(name);
        isSpared.append(spared);
        weights.append(weight);
    }
};

/// The row of tools that starts right under the tabs, and what it draws.
void FindToolRow(const QList<QQuickItem*>& shown, TopHolders& holders) {
    const QQuickItem* row = nullptr;
    for (const QQuickItem* item : shown) {
        if (item->objectName() != "ToolRow" || !holders.tabs) continue;
        // Canvas y runs upwards: a bound's top() is its lower edge.
        const double below = holders.tabs->top() - FullBounds(item).bottom();
        if (below >= -clearGap && below <= 3 * clearGap) row = item;
    }
    if (!row) return;
    holders.toolRow = FullBounds(row);
    for (const QQuickItem* item : shown) {
        if (!row->isAncestorOf(item) || IsFadedOut(item, row)) continue;
        const bool isDrawn = qobject_cast<const Button*>(item) || qobject_cast<const Label*>(item) ||
                             qobject_cast<const Picture*>(item) || qobject_cast<const InputField*>(item);
        if (isDrawn) holders.toolRowParts.append(DrawnBounds(item));
    }
}

/// The texts of the screen that lie in the row of its tabs, from a gap under the title bar down to the tabs' lower
/// edge, beside the tabs.
void FindTabRowTexts(const QList<QQuickItem*>& shown, const QQuickItem* bar, TopHolders& holders) {
    if (!bar || !holders.tabs) return;
    // Canvas y runs upwards: a bound's top() is its lower edge.
    const QRectF row(holders.bar->left(), holders.tabs->top(), holders.bar->width(),
                     holders.bar->top() - holders.tabs->top());
    for (const QQuickItem* item : shown) {
        const auto* label = qobject_cast<const Label*>(item);
        if (!label || label->Text().trimmed().isEmpty() || !bar->parentItem()->isAncestorOf(item)) continue;
        if (bar->isAncestorOf(item) || IsFadedOut(item, nullptr)) continue;
        const QRectF drawn = DrawnBounds(item);
        if (row.contains(drawn.center()) && !holders.tabs->intersects(drawn)) holders.tabRowTexts.append(drawn);
    }
}

/// What a popup draws, from its texts, controls and pictures to the rows of its lists, and what rises above its panel,
/// as a result's ribbon, whole.
QList<QRectF> WhatAPopupDraws(const QList<QQuickItem*>& shown, const QQuickItem* popup, QStringList* names = nullptr) {
    QList<QRectF> parts;
    // Canvas y runs upwards: a bound's bottom() is its upper edge.
    const double top = FullBounds(popup).bottom();
    for (const QQuickItem* item : shown) {
        if (!popup->isAncestorOf(item) || IsFadedOut(item, popup)) continue;
        const QRectF bounds = FullBounds(item);
        const bool rises = item->parentItem() == popup && bounds.bottom() > top && bounds.width() > 0;
        if (rises || qobject_cast<const Button*>(item) || qobject_cast<const Picture*>(item)) {
            parts.append(bounds);
            if (names) names->append(NameOf(item));
        } else if (const auto* label = qobject_cast<const Label*>(item)) {
            if (label->Text().trimmed().isEmpty()) continue;
            parts.append(DrawnBounds(item));
            if (names) names->append(NameOf(item));
        } else if (const auto* list = qobject_cast<const RecyclingList*>(item)) {
            for (const QQuickItem* row : list->VisibleRows<QQuickItem>()) {
                if (!row || !row->isVisible()) continue;
                parts.append(FullBounds(row));
                if (names) names->append("a row of " + NameOf(item));
            }
        }
    }
    return parts;
}

/// The texts, buttons and pictures in the front title bar or drawn over it, which may be a popup's header; with a
/// screen's title bar the tabs of its screen, without one a table's top and the tiles laid on it, and every popup with
/// what rises above it; with a popup's header the rest of its popup, which hides what lies beneath.
TopHolders WhatHoldsTheTop(const QList<QQuickItem*>& shown) {
    TopHolders holders;
    const QQuickItem* bar = nullptr;
    bool hasResult = false;
    for (const QQuickItem* item : shown) {
        if (KindOf(item) == TopFixture::TitleBar || item->objectName() == "PopupHeader") bar = item;
        if (KindOf(item) == TopFixture::Popup) holders.hasPopup = true;
        hasResult = hasResult || item->objectName() == "ResultPanel";
    }
    if (bar) holders.bar = FullBounds(bar);
    holders.isPopupHeader = bar && bar->objectName() == "PopupHeader";
    if (bar && !holders.isPopupHeader) holders.screen = bar->parentItem();
    bool isPastTheBar = false;
    for (const QQuickItem* item : shown) {
        const TopFixture kind = KindOf(item);
        // What is drawn over the bar after it belongs to it too, as a popup's close button beside its header.
        const bool isOverTheBar =
            bar && (bar->isAncestorOf(item) || (isPastTheBar && bar->parentItem()->isAncestorOf(item) &&
                                                holders.bar->contains(FullBounds(item).center())));
        isPastTheBar = isPastTheBar || item == bar;
        // A popup's emblems mark it as the hall's own and stay in sight beside its title.
        const bool isBarPart = isOverTheBar &&
                               (qobject_cast<const Label*>(item) || qobject_cast<const Button*>(item) ||
                                qobject_cast<const Picture*>(item)) &&
                               !IsFadedOut(item, bar);
        if (isBarPart) holders.Hold(NameOf(item), DrawnBounds(item), false, holders.isPopupHeader ? headerWeight : 1);
        if (holders.isPopupHeader) {
            if (item != bar->parentItem()) continue;
            // A notice as tall as the header may reach down to its lower edge.
            const QRectF panel = FullBounds(item);
            holders.Hold("the popup's face",
                         {panel.left(), panel.top(), panel.width(), holders.bar->top() - clearGap - panel.top()}, true);
            // Nor does it lie across the popup's rim above the header, half on the dimmed screen.
            holders.Hold("the popup's rim",
                         {panel.left(), holders.bar->bottom(), panel.width(), panel.bottom() - holders.bar->bottom()},
                         true);
            // Nor across either end of the header, half on it and half on the dimmed screen beside the popup.
            const QRectF& header = *holders.bar;
            holders.Hold("the popup's side",
                         {panel.left(), header.top(), header.left() - panel.left() + clearGap, header.height()}, true);
            holders.Hold(
                "the popup's side",
                {header.right() - clearGap, header.top(), panel.right() - header.right() + clearGap, header.height()},
                true);
            // What it draws below its header, whose own words and buttons are held above.
            QStringList names;
            const QList<QRectF> parts = WhatAPopupDraws(shown, item, &names);
            for (qsizetype at = 0; at < parts.size(); ++at) {
                if (holders.bar->contains(parts[at].center())) continue;
                holders.popupParts.append(parts[at]);
                holders.popupNames.append(names[at]);
            }
            continue;
        }
        const bool isOwnTabs = kind == TopFixture::Tabs && bar && bar->parentItem()->isAncestorOf(item);
        if (isOwnTabs && item->inherits("tessel::UITabManager") && !holders.tabs) {
            // Canvas y runs upwards: a bound's top() is its lower edge.
            const QRectF tabs = FullBounds(item);
            const double below = holders.bar->top() - tabs.bottom();
            if (below >= -clearGap && below <= 3 * clearGap) holders.tabs = tabs;
        }
        // The table's information panel with the scores under it holds its corner as well.
        const bool isTable = (kind == TopFixture::Table || item->objectName() == "TableInfo") && !bar;
        const bool isTabStrip = isOwnTabs && item->inherits("tessel::UITabManager");
        if (isOwnTabs) {
            holders.Hold(isTabStrip ? QString("the tabs") : NameOf(item), BoundsWithWhatHangsOut(item), false,
                         isTabStrip ? tabsWeight : 1);
        }
        if (kind == TopFixture::Popup) holders.Hold(NameOf(item), BoundsWithWhatHangsOut(item), true);
        if (kind == TopFixture::Popup) holders.popupParts.append(WhatAPopupDraws(shown, item, &holders.popupNames));
        // Dimmed under a result, which takes the screen to itself, the table no longer counts; under a question its
        // top must stay in sight, dimmed as it is.
        if (isTable && !hasResult) holders.Hold(NameOf(item), BoundsWithWhatHangsOut(item));
    }
    if (!bar && !hasResult) {
        for (const QRectF& tile : LaidTiles(shown)) holders.Hold("a tile laid on the table", tile, true);
    }
    FindTabRowTexts(shown, bar, holders);
    FindToolRow(shown, holders);
    return holders;
}
/// What a screen shows, from its title bar's screen on, that a panel resting below its bar and the ribbons under it
/// must leave whole: its texts and controls, and the art of its pictures as drawn. What the bar and the ribbons hold
/// lies above the panel already; the glows and the backdrops, and a button that takes a tap anywhere, are no part.
QList<QRectF> WhatTheScreenShows(const QList<QQuickItem*>& shown, const QQuickItem* screen, const QQuickItem* own,
                                 double screenArea, QStringList* names = nullptr) {
    const auto isInTheTop = [](const QQuickItem* item) {
        for (; item; item = item->parentItem()) {
            if (KindOf(item) == TopFixture::TitleBar || KindOf(item) == TopFixture::Tabs) return true;
        }
        return false;
    };
    const auto isLarge = [&](const QRectF& bounds) { return bounds.width() * bounds.height() >= screenArea / 2; };
    QList<QRectF> parts;
    // What a list scrolls out of its view does not show, nor does the part of it that the view cuts off.
    const auto append = [&](const QQuickItem* item, const QRectF& bounds, const QString& name) {
        QRectF visible = bounds;
        for (const QQuickItem* step = item->parentItem(); step; step = step->parentItem()) {
            if (step->clip()) visible &= FullBounds(step);
        }
        if (visible.isEmpty()) return;
        parts.append(visible);
        if (names) names->append(name);
    };
    for (auto at = std::ranges::find(shown, screen); at != shown.end(); ++at) {
        const QQuickItem* item = *at;
        if (item == own || own->isAncestorOf(item) || IsFadedOut(item, nullptr) || isInTheTop(item)) continue;
        const QRectF bounds = FullBounds(item);
        if (const auto* label = qobject_cast<const Label*>(item)) {
            if (!label->Text().trimmed().isEmpty()) append(item, DrawnBounds(item), NameOf(item));
        } else if (qobject_cast<const Button*>(item) || qobject_cast<const InputField*>(item)) {
            if (!isLarge(bounds)) append(item, bounds, NameOf(item));
        } else if (const auto* picture = qobject_cast<const Picture*>(item)) {
            if (!isLarge(bounds) && !IsFaint(item)) append(item, DrawnArt(picture), NameOf(item));
        } else if (const auto* list = qobject_cast<const RecyclingList*>(item)) {
            for (const QQuickItem* row : list->VisibleRows<QQuickItem>()) {
                if (row && row->isVisible()) append(row, FullBounds(row), "a row of " + NameOf(item));
            }
        }
    }
    return parts;
}

/// What a screen's title bar dimmed under a popup still shows: its title, its buttons and its pictures.
QList<QRectF> WhatADimmedBarShows(const QList<QQuickItem*>& shown, const QQuickItem* bar,
                                  QStringList* names = nullptr) {
    QList<QRectF> parts;
    for (const QQuickItem* item : shown) {
        if (!bar->isAncestorOf(item) || IsFadedOut(item, bar) || item->objectName() == "Emblem") continue;
        if (const auto* label = qobject_cast<const Label*>(item)) {
            if (!label->Text().trimmed().isEmpty()) {
                parts.append(DrawnBounds(item));
                if (names) names->append(NameOf(item));
            }
        } else if (qobject_cast<const Button*>(item) || qobject_cast<const Picture*>(item)) {
            parts.append(FullBounds(item));
            if (names) names->append(NameOf(item));
        }
    }
    return parts;
}

/// Keeps in sight what shows of `part` beside `popup`, which hides the rest of it: above, left and right of it.
void KeepWhatShowsBeside(Placer& placer, const QString& name, const QRectF& part, const QQuickItem* popup, double gap,
                         double weight = 1) {
    const QRectF hidden = popup ? BoundsWithWhatHangsOut(popup) : QRectF();
    if (!part.intersects(hidden)) {
        placer.Keep(name, part, {.gap = gap, .weight = weight});
        return;
    }
    // Canvas y runs upwards: a bound's bottom() is its upper edge.
    const double above = std::max(part.top(), hidden.bottom());
    for (const QRectF& shows : {QRectF(part.left(), above, part.width(), part.bottom() - above),
                                QRectF(part.left(), part.top(), hidden.left() - part.left(), part.height()),
                                QRectF(hidden.right(), part.top(), part.right() - hidden.right(), part.height())}) {
        if (shows.width() > 0 && shows.height() > 0) placer.Keep(name, shows, {.gap = gap, .weight = weight});
    }
}

/// The bubbles of the tips that show on a table dimmed under `popup`, each named by its words: the table no longer
/// counts under a result, but a tip that opened on it is still being read.
void KeepTheDimmedTablesTips(Placer& placer, const QList<QQuickItem*>& shown, const QQuickItem* popup) {
    for (const QQuickItem* item : shown) {
        const auto* tip = qobject_cast<const UITooltip*>(item);
        if (!tip || !tip->rect || popup->isAncestorOf(item) || IsFadedOut(tip->rect, nullptr)) continue;
        const QList<QQuickItem*> drawn = Scene::Subtree(tip->rect);
        const auto words =
            std::ranges::find_if(drawn, [](const QQuickItem* part) { return qobject_cast<const Label*>(part); });
        const QString name = words != drawn.end() ? NameOf(*words) : QString("a tip");
        KeepWhatShowsBeside(placer, name, FullBounds(tip->rect), popup, 0, dimmedWeight);
    }
}

/// How many lines a text takes as its template lays it out now; none when it is cut short.
int LinesOf(const QQuickItem* label) {
    for (const QQuickItem* letters : label->childItems()) {
        const QVariant lines = letters->property("lineCount");
        if (!lines.isValid()) continue;
        return letters->property("truncated").toBool() ? 0 : lines.toInt();
    }
    return 1;
}

/// How wide the longest run of a text is that may not break, a word or a name joined by no-break spaces, in the
/// label's units.
double LongestRunOf(const Label* label) {
    for (const QQuickItem* letters : label->childItems()) {
        const QVariant font = letters->property("font");
        if (!font.isValid()) continue;
        // Bold or not, whichever is wider: a run may be marked up.
        QFont heavy = font.value<QFont>();
        heavy.setWeight(QFont::Black);
        const QFontMetricsF plainMetrics(font.value<QFont>());
        const QFontMetricsF heavyMetrics(heavy);
        double longest = 0;
        for (const QString& run : label->Text().split(QRegularExpression("[ \\t\\n]"), Qt::SkipEmptyParts)) {
            longest = std::max({longest, plainMetrics.horizontalAdvance(run), heavyMetrics.horizontalAdvance(run)});
        }
        return std::ceil(longest);
    }
    return 0;
}

/// The panel's body with its left edge at `left` and its upper edge `depth` below the screen's.
QRectF BodyAt(const QRectF& screen, double left, double depth, const QSizeF& size) {
    // Canvas y runs upwards: the screen's bottom() is its upper edge.
    return {left, screen.bottom() - depth - size.height(), size.width(), size.height()};
}

}  // namespace

struct InfoNotificationController::Sight {
    /// The screen's own title bar, dimmed under a popup or not.
    std::optional<QRectF> bar;
    /// Whether the screen leaves the panel its foot: a screen with its own title bar, with nothing over it.
    bool hasAFoot = false;
};

void InfoNotificationController::OnCreated() {
    HideImmediatelly();
    // The journeys' pictures read the notice where they show it, on its way in too.
    Placements::Watch("the notice",
                      [panel = QPointer<const InfoNotificationController>(this)]() -> std::optional<Placer::Placement> {
                          const std::optional<QRectF> screen = panel ? panel->ShownOver() : std::nullopt;
                          if (!screen) return std::nullopt;
                          Placer placer(*screen, 0, keptGap);
                          panel->OfferAsDrawn(placer, *screen);
                          return placer.Best();
                      });
    MenuManager::OnMenuChangeEvent().AddListener(this, &InfoNotificationController::OnMenuChange);
}

void InfoNotificationController::Show(const Markup& text, float autoHideTime) {
    const bool wasHidden = !isVisible();
    const QRectF was = Scene::CanvasBounds(this);
    SetActive(true);
    isResting = true;
    notificationText->SetMarkup(text.text);
    Tweens::KillAll(this);
    SetAlpha(1);
    const QPointF resting = RestingPosition();
    // One that rests at the screen's foot comes up from under its lower edge, not down across the screen.
    restsAtTheFoot = IsAtTheFoot(resting);
    const QPointF from = wasHidden ? OffScreen(resting.x()) : QPointF(Position().toPointF());
    const QRectF body = BodyWhenAt(resting);
    if (wasHidden) SetPosition(QVector2D(from));
    // It slides in only where its way covers nothing that must stay in sight; else it shows at its place.
    if (MaySlide(wasHidden ? body.translated(from - resting) : was, body)) {
        Tweens::Move(this, QVector2D(resting), slideSeconds);
    } else {
        SetPosition(QVector2D(resting));
        if (wasHidden) SetAlpha(0);
        if (wasHidden) Tweens::Fade(this, 1, slideSeconds);
    }
    following.Stop();
    following = StartCoroutine(FollowRestingPosition());
    if (autoHideTime <= 0) return;
    autoHide.Stop();
    autoHide = StartCoroutine(AutoHide(autoHideTime));
}

void InfoNotificationController::ShowWithLocalizationKey(const QString& key, float autoHideTime) {
    Show({Localization::GetText(key)}, autoHideTime);
}

InfoNotificationController::Sight InfoNotificationController::KeepInSight(Placer& placer, const QRectF& screen) const {
    QList<QQuickItem*> shown;
    CollectShown(window()->contentItem(), shown);
    const TopHolders holders = WhatHoldsTheTop(shown);
    for (qsizetype at = 0; at < holders.parts.size(); ++at) {
        placer.Keep(
            holders.names[at], holders.parts[at],
            {.need = holders.isSpared[at] ? Placer::Need::Should : Placer::Need::Must, .weight = holders.weights[at]});
    }
    for (qsizetype at = 0; at < holders.popupParts.size(); ++at)
        placer.Keep(holders.popupNames[at], holders.popupParts[at]);
    // A lesson's or a tour's words, its buttons and its guide, over whatever screen: the player reads them as the
    // notice shows.
    for (const QQuickItem* item : std::as_const(shown)) {
        const QString name = item->objectName();
        const bool isLesson = name == "DialogueText" || name == "TutorialNext" || name == "TutorialDialogueExit" ||
                              name == "TutorialExit";
        if (isLesson && !IsFadedOut(item, nullptr))
            placer.Keep(NameOf(item), DrawnBounds(item), {.need = Placer::Need::Must, .weight = lessonWeight});
        if (name == "Guide" && !IsFadedOut(item, nullptr))
            placer.Keep("the guide", FullBounds(item), Placer::Need::Should);
    }
    for (const QRectF& text : holders.tabRowTexts) placer.Keep("a text beside the tabs", text);
    for (const QRectF& tool : holders.toolRowParts) placer.Keep("a tool under the tabs", tool);
    const auto keepAll = [&placer](const QList<QRectF>& parts, const QStringList& names) {
        for (qsizetype at = 0; at < parts.size(); ++at) placer.Keep(names[at], parts[at]);
    };
    // Below the bar, what the screen shows; under a popup, what the dimmed screen's bar still shows.
    if (holders.screen && !holders.hasPopup) {
        QStringList names;
        const QList<QRectF> parts =
            WhatTheScreenShows(shown, holders.screen, this, screen.width() * screen.height(), &names);
        keepAll(parts, names);
    }
    const QQuickItem* bar = nullptr;
    const QQuickItem* popup = nullptr;
    // The bar of the screen under the popups, and the popup in front, drawn last: one that opened over another, as the
    // account's deletion over the settings, dims the other too, and takes the rows around it.
    for (const QQuickItem* item : std::as_const(shown)) {
        if (KindOf(item) == TopFixture::TitleBar && !popup) bar = item;
        if (KindOf(item) == TopFixture::Popup) popup = item;
    }
    const Sight sight{.bar = bar ? std::optional(FullBounds(bar)) : std::nullopt, .hasAFoot = bar && !popup};
    // A table's top stays readable under a question, dimmed as it is, as a popup's header holds the panel.
    const bool isResult = popup && popup->objectName() == "ResultPanel";
    if (holders.isPopupHeader && !bar && !isResult) {
        for (const QQuickItem* item : std::as_const(shown)) {
            if (KindOf(item) == TopFixture::Table || item->objectName() == "TableInfo")
                KeepWhatShowsBeside(placer, NameOf(item), BoundsWithWhatHangsOut(item), popup, keptGap);
        }
    }
    if (bar && popup) {
        // Dimmed, it stays in sight but the panel may come as near it as it likes, and lies over it before it lies over
        // what the popup in front shows.
        QStringList names;
        const QList<QRectF> parts = WhatADimmedBarShows(shown, bar, &names);
        for (qsizetype at = 0; at < parts.size(); ++at)
            KeepWhatShowsBeside(placer, names[at], parts[at], popup, 0, dimmedWeight);
    }
    if (isResult) KeepTheDimmedTablesTips(placer, shown, popup);
    // A screen's popup leaves it the rows around itself; a table's result or question, those beside itself below the
    // table's top too, where the dimmed seats at its sides should stay in sight.
    if (popup && bar) return sight;
    // At a table the seats at its sides stay in sight too, and the wells of the tiles thrown, which are bare plates
    // that the panel may touch.
    for (const QQuickItem* item : std::as_const(shown)) {
        const QString name = item->objectName();
        if (bar || isResult) break;
        const Placer::Need need = popup ? Placer::Need::Should : Placer::Need::Must;
        if (name == "SeatLeft" || name == "SeatRight") placer.Keep(name, FullBounds(item), need);
        if (name == "Well" && !popup) placer.Keep("a well", FullBounds(item), Placer::Need::Must, 0);
    }
    // Below what holds a table's top and a row of the panel under it, the rest of the table should stay in sight: the
    // game in play.
    if (bar || popup) return sight;
    std::optional<double> topsEdge;
    for (const QQuickItem* item : std::as_const(shown)) {
        if (KindOf(item) != TopFixture::Table && item->objectName() != "TableInfo") continue;
        // Canvas y runs upwards: a bound's bottom() is its upper edge, its top() its lower one.
        const QRectF bounds = BoundsWithWhatHangsOut(item);
        if (screen.bottom() - bounds.bottom() <= screen.height() / 4)
            topsEdge = std::min(topsEdge.value_or(bounds.top()), bounds.top());
    }
    const double row = clearGap + (forms.isEmpty() ? 0.0 : forms.first().size.height());
    if (topsEdge && *topsEdge - row > screen.top()) {
        placer.Keep("the rest of the table",
                    {screen.left(), screen.top(), screen.width(), *topsEdge - row - screen.top()},
                    Placer::Need::Should);
    }
    return sight;
}

QList<InfoNotificationController::Form> InfoNotificationController::Forms() {
    const QSizeF scale = Scene::CanvasBounds(parentItem()).size();
    if (formsText == notificationText->Text() && formsScale == scale && !forms.isEmpty()) return forms;
    forms.clear();
    formsText = notificationText->Text();
    formsScale = scale;
    for (const bool compact : {false, true}) {
        SetIsCompact(compact);
        // Wrapped narrower than two short lines, a text is hard to read.
        SetLineRoom(std::max(leastLine, LongestRunOf(notificationText)));
        Scene::ForceLayout(this);
        const int mostLines = LinesOf(notificationText) > 0 ? LinesOf(notificationText) : 4;
        std::optional<double> wider;
        for (int lines = 1; lines <= mostLines; ++lines) {
            if (!WrapInto(lines) || (wider && std::abs(*wider - lineRoom) < 1)) continue;
            wider = lineRoom;
            forms.append({compact, lines, lineRoom, Scene::CanvasBounds(this).size()});
        }
    }
    // A text too long for four lines at the widest shows at the widest, cut short.
    if (forms.isEmpty()) {
        SetIsCompact(false);
        SetLineRoom(longestLine);
        Scene::ForceLayout(this);
        forms.append({false, 4, lineRoom, Scene::CanvasBounds(this).size()});
    }
    return forms;
}

QPointF InfoNotificationController::RestingPosition() {
    if (!window() || !parentItem()) return showPos;
    const QRectF screen = Scene::CanvasBounds(parentItem());
    const QList<Form> shapes = Forms();
    Placer placer(screen, clearGap, keptGap);
    const auto [bar, hasAFoot] = KeepInSight(placer, screen);
    // Its home is the middle of the screen's upper edge, or of a title bar there where it fits within it.
    const auto depthOf = [&](const QSizeF& size) {
        if (!bar || size.height() > bar->height()) return -showPos.y();
        // Canvas y runs upwards: a bound's bottom() is its upper edge.
        return std::max(clearGap, screen.bottom() - bar->bottom() + (bar->height() - size.height()) / 2);
    };
    // In the fewest lines first, one or two, which fit a bar's height; then in three; then with the smaller emblem in
    // up to three; in four only where nothing else is clear. It moves along its rows only, never to the screen's
    // middle.
    Placer::Floater floater{.mostMovesAlong = mostMovesAlong, .mostNudges = 0, .acrossAtEachDepth = true};
    // Only a screen's own title bar, with nothing over the screen, leaves it its foot; else it stays in the upper half,
    // above the cards in hand and a popup's buttons.
    const auto leeway = hasAFoot ? Placer::Floater::Form::Leeway{}
                                 : Placer::Floater::Form::Leeway{.leastUpOrDown = -screen.height() / 2};
    floater.forms.fill({.leeway = leeway, .isBesideTargets = false, .isOnGrid = false}, 5);
    for (qsizetype at = 0; at < shapes.size(); ++at) {
        const Form& shape = shapes[at];
        const double left = screen.center().x() + showPos.x() - shape.size.width() / 2;
        const int order = shape.lines > 3 ? 3 + int(shape.isCompact) : shape.isCompact ? 2 : int(shape.lines > 2);
        const QRectF body = BodyAt(screen, left, depthOf(shape.size), shape.size);
        floater.forms[order].stances.append({.body = body, .form = int(at), .kind = "home"});
    }
    floater.forms.removeIf([](const Placer::Floater::Form& form) { return form.stances.isEmpty(); });
    placer.Offer(floater);
    // Nothing else asks the placer to keep its last place: the same screen gives the same place, and one that
    // moved may free a place in fewer lines. Four looks a second over a screen that stays as it is weigh once.
    if (!lastLook) lastLook = std::make_shared<Placer::Memo>();
    const Placer::Placement best = placer.Best(*lastLook);
    const qsizetype taken = std::clamp<qsizetype>(best.place.form, 0, shapes.size() - 1);
    const Form& form = shapes[taken];
    SetIsCompact(form.isCompact);
    SetLineRoom(form.lineRoom);
    Scene::ForceLayout(this);
    restingKind = best.place.kind;
    // Canvas y runs upwards: the body's upper edge is its bottom().
    const QRectF& body = best.place.body;
    return {body.center().x() - screen.center().x(), body.bottom() - screen.bottom()};
}

bool InfoNotificationController::WrapInto(int lines) {
    // The narrowest room that takes no more lines, found to a few units.
    double fits = longestLine;
    double wraps = LongestRunOf(notificationText);
    SetLineRoom(fits);
    Scene::ForceLayout(this);
    if (LinesOf(notificationText) > lines) return false;
    while (fits - wraps > 4) {
        const double middle = (fits + wraps) / 2;
        SetLineRoom(middle);
        Scene::ForceLayout(this);
        const int there = LinesOf(notificationText);
        (there > 0 && there <= lines ? fits : wraps) = middle;
    }
    SetLineRoom(fits);
    Scene::ForceLayout(this);
    return LinesOf(notificationText) > 0;
}

Routine InfoNotificationController::FollowRestingPosition() {
    lastResting = RestingPosition();
    // It looks again while it slides in too: a popup that opens with it pops up to its full size meanwhile.
    for (;;) {
        co_await WaitSeconds(lookEvery);
        LookAgain();
    }
}

void InfoNotificationController::LookAgain() {
    const QRectF was = Scene::CanvasBounds(this);
    const QPointF now = RestingPosition();
    if (std::abs(now.y() - lastResting.y()) < 1 && std::abs(now.x() - lastResting.x()) < 1) return;
    lastResting = now;
    restsAtTheFoot = IsAtTheFoot(now);
    Tweens::KillAll(this);
    SetAlpha(1);
    // It moves on only where its way covers nothing that must stay in sight, as a result that opens under it: else it
    // shows at its new place at once.
    if (MaySlide(was, BodyWhenAt(now))) {
        Tweens::Move(this, QVector2D(now), lookEvery);
    } else {
        SetPosition(QVector2D(now));
    }
}

void InfoNotificationController::OnMenuChange(const MenuChangeArgs&) {
    if (!isVisible() || !isResting) return;
    // The screen that opened lays itself out in its first frame: the notice looks at it once it has.
    relook.Stop();
    relook = StartCoroutine(LookOnceLaidOut());
}

Routine InfoNotificationController::LookOnceLaidOut() {
    co_await NextFrame();
    if (isVisible() && isResting) LookAgain();
}

Routine InfoNotificationController::AutoHide(float seconds) {
    co_await WaitSeconds(seconds);
    Hide();
}

void InfoNotificationController::Hide(Callback onHide) {
    following.Stop();
    isResting = false;
    Tweens::KillAll(this);
    SetAlpha(1);
    const auto gone = [this, onHide = std::move(onHide)] {
        SetActive(false);
        SetAlpha(1);
        if (onHide) onHide();
    };
    const QPointF away = OffScreen(Position().x());
    // It slides out only where its way covers nothing that must stay in sight; else it fades where it is.
    if (MaySlide(Scene::CanvasBounds(this), BodyWhenAt(away))) {
        Tweens::Move(this, QVector2D(away), slideSeconds).OnComplete(gone);
    } else {
        Tweens::Fade(this, 0, slideSeconds).OnComplete([this, gone] {
            SetPosition(QVector2D(hidePos));
            gone();
        });
    }
}

void InfoNotificationController::HideImmediatelly() {
    following.Stop();
    isResting = false;
    Tweens::KillAll(this);
    SetActive(false);
    SetAlpha(1);
    restsAtTheFoot = false;
    SetPosition(QVector2D(hidePos));
}

QRectF InfoNotificationController::BodyWhenAt(const QPointF& position) const {
    return Scene::CanvasBounds(this).translated(position - Position().toPointF());
}

std::optional<QRectF> InfoNotificationController::ShownOver() const {
    if (!window() || !parentItem() || !isResting || !IsActiveInScene()) return std::nullopt;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0) return std::nullopt;
    }
    return Scene::CanvasBounds(parentItem());
}

void InfoNotificationController::OfferAsDrawn(Placer& placer, const QRectF& screen) const {
    KeepInSight(placer, screen);
    const QRectF body = Scene::CanvasBounds(this);
    const bool isAtRest = (Position().toPointF() - lastResting).manhattanLength() < 1;
    placer.Try({.body = body, .anchor = Position().toPointF(), .kind = isAtRest ? restingKind : "on its way"});
}

bool InfoNotificationController::MaySlide(const QRectF& from, const QRectF& to) const {
    if (!window() || !parentItem()) return true;
    const QRectF screen = Scene::CanvasBounds(parentItem());
    Placer placer(screen);
    KeepInSight(placer, screen);
    const QRectF way = from.united(to);
    return std::ranges::any_of(placer.FreeStretches(way, way.center().x(), 0.0, true), [&way](const auto& stretch) {
        return stretch.first <= way.left() + 0.5 && stretch.second >= way.right() - 0.5;
    });
}

bool InfoNotificationController::IsAtTheFoot(const QPointF& resting) const {
    return parentItem() && -resting.y() > Scene::CanvasBounds(parentItem()).height() / 2;
}

QPointF InfoNotificationController::OffScreen(double x) const {
    if (!restsAtTheFoot || !parentItem()) return hidePos;
    return {x, -(Scene::CanvasBounds(parentItem()).height() + clearGap)};
}

}  // namespace tessel
