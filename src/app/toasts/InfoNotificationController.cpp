#include "app/toasts/InfoNotificationController.h"

#include "app/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/scene/animation/Tween.h"
#include "platform/scene/widgets/Button.h"
#include "platform/scene/widgets/InputField.h"
#include "platform/scene/widgets/Picture.h"
#include "platform/scene/widgets/RecyclingList.h"
#include "ui/layout/Placer.h"

#include <QFontMetricsF>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <optional>

namespace tessel {
namespace {

constexpr float slideSeconds = 0.5f;
constexpr double clearGap = 8;
/// How far the placer keeps the panel from what must stay in sight: a hair inside the gap, which the stretches already
/// keep.
constexpr double keptGap = clearGap - 0.5;
constexpr double longestLine = 700;
/// A notice moved beside a table's information panel or into a title bar beside its title wraps down to this width at
/// the least, as two short lines do; with less room there it keeps to the middle.
constexpr double leastLine = 150;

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

/// A fixture with what hangs out of it: a result's title rises above its panel, the table's scores hang under its
/// information panel, the far seat's name stands beside its photo and its countdown's ring around it, and at a tile
/// table its opened points, or its mark for pairs, on the photo's other side.
QRectF BoundsWithWhatHangsOut(const QQuickItem* item) {
    QRectF bounds = Scene::CanvasBounds(item);
    if (item->objectName() == "SeatFar") {
        for (const QQuickItem* part : item->childItems()) {
            const bool hangsOut = part->objectName() == "NamePlate" || part->objectName() == "TimerRing";
            if (part->isVisible() && hangsOut) bounds |= Scene::CanvasBounds(part);
        }
        for (const QString mark : {"OpenedPoints", "PairMark"}) {
            const auto* shown = item->findChild<const QQuickItem*>(mark);
            if (shown && shown->isVisible()) bounds |= Scene::CanvasBounds(shown);
        }
        return bounds;
    }
    if (item->objectName() != "ResultPanel" && item->objectName() != "TableInfo") return bounds;
    const auto hasSize = [](const QQuickItem* part) { return part->width() > 0 && part->height() > 0; };
    for (const QQuickItem* part : item->childItems()) {
        if (!part->isVisible()) continue;
        if (hasSize(part)) bounds |= Scene::CanvasBounds(part);
        // A tip has no size of its own: its bubble counts while it fades in or shows.
        if (hasSize(part)) continue;
        for (const QQuickItem* bubble : part->childItems()) {
            if (!bubble->isVisible() || bubble->opacity() <= 0) continue;
            for (const QQuickItem* sheet : bubble->childItems()) {
                if (sheet->isVisible() && hasSize(sheet)) bounds |= Scene::CanvasBounds(sheet);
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
    QRectF bounds = Scene::CanvasBounds(item);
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
    const QRectF bounds = Scene::CanvasBounds(picture);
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
        if (IsOpenedGroupsPage(item)) pages.append(Scene::CanvasBounds(item));
    }
    QList<QRectF> tiles;
    if (pages.isEmpty()) return tiles;
    for (const QQuickItem* item : shown) {
        // Tiles live above this layer, so they are known by their class name.
        if (!item->inherits("tessel::CardActor")) continue;
        const QRectF tile = Scene::CanvasBounds(item);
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
    std::optional<QRectF> bar;
    /// The screen whose title bar that is, which hides what lies beneath it.
    const QQuickItem* screen = nullptr;
    bool hasPopup = false;
    bool isPopupHeader = false;
    /// The screen's own tab strip right under its title bar, and the buttons of the screen outside the bar, which the
    /// row of the tabs may hold beside them.
    std::optional<QRectF> tabs;
    QList<QRectF> controls;
    /// What else the row of the tabs tells beside them, such as a countdown.
    QList<QRectF> tabRowTexts;
    /// What the popups draw, each part on its own, and what rises above their panels whole: with no room above a
    /// popup that has no header, the panel may rest between them.
    QList<QRectF> popupParts;
    QStringList popupNames;
    /// A page's row of tools right under the tabs, with what it draws, and those of its buttons that are not part of a
    /// search box in it.
    std::optional<QRectF> toolRow;
    QList<QRectF> toolRowParts;
    QList<QRectF> toolRowButtons;

    void Hold(const QString& name, const QRectF& part, bool spared = false) {
        parts.append(part);
        names.append(name);
        isSpared.append(spared);
    }
};

/// Whether a part of a row of tools belongs to a search box there: its field says nothing while a notice shows, and its
/// button only starts the search.
bool IsInASearchBox(const QQuickItem* item, const QQuickItem* row) {
    for (const QQuickItem* step = item; step && step != row; step = step->parentItem()) {
        // Search boxes live above this layer, so they are known by their class name.
        if (step->inherits("tessel::lobby::SearchBase")) return true;
    }
    return false;
}

/// The row of tools that starts right under the tabs, and what it draws.
void FindToolRow(const QList<QQuickItem*>& shown, TopHolders& holders) {
    const QQuickItem* row = nullptr;
    for (const QQuickItem* item : shown) {
        if (item->objectName() != "ToolRow" || !holders.tabs) continue;
        // Canvas y runs upwards: a bound's top() is its lower edge.
        const double below = holders.tabs->top() - Scene::CanvasBounds(item).bottom();
        if (below >= -clearGap && below <= 3 * clearGap) row = item;
    }
    if (!row) return;
    holders.toolRow = Scene::CanvasBounds(row);
    for (const QQuickItem* item : shown) {
        if (!row->isAncestorOf(item) || IsFadedOut(item, row)) continue;
        const bool isButton = qobject_cast<const Button*>(item);
        const bool isDrawn = isButton || qobject_cast<const Label*>(item) || qobject_cast<const Picture*>(item) ||
                             qobject_cast<const InputField*>(item);
        if (isDrawn) holders.toolRowParts.append(DrawnBounds(item));
        if (isButton && !IsInASearchBox(item, row)) holders.toolRowButtons.append(Scene::CanvasBounds(item));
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
    const double top = Scene::CanvasBounds(popup).bottom();
    for (const QQuickItem* item : shown) {
        if (!popup->isAncestorOf(item) || IsFadedOut(item, popup)) continue;
        const QRectF bounds = Scene::CanvasBounds(item);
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
                parts.append(Scene::CanvasBounds(row));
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
    if (bar) holders.bar = Scene::CanvasBounds(bar);
    holders.isPopupHeader = bar && bar->objectName() == "PopupHeader";
    if (bar && !holders.isPopupHeader) holders.screen = bar->parentItem();
    bool isPastTheBar = false;
    for (const QQuickItem* item : shown) {
        const TopFixture kind = KindOf(item);
        // What is drawn over the bar after it belongs to it too, as a popup's close button beside its header.
        const bool isOverTheBar =
            bar && (bar->isAncestorOf(item) || (isPastTheBar && bar->parentItem()->isAncestorOf(item) &&
                                                holders.bar->contains(Scene::CanvasBounds(item).center())));
        isPastTheBar = isPastTheBar || item == bar;
        // A header's emblems only adorn it, as the notice's own does.
        const bool isOrnament = item->objectName() == "Emblem";
        const bool isBarPart = isOverTheBar && !isOrnament &&
                               (qobject_cast<const Label*>(item) || qobject_cast<const Button*>(item) ||
                                qobject_cast<const Picture*>(item)) &&
                               !IsFadedOut(item, bar);
        if (isBarPart) holders.Hold(NameOf(item), DrawnBounds(item));
        if (holders.isPopupHeader) {
            if (item != bar->parentItem()) continue;
            // A notice as tall as the header may reach down to its lower edge.
            const QRectF panel = Scene::CanvasBounds(item);
            holders.Hold("the popup's face",
                         {panel.left(), panel.top(), panel.width(), holders.bar->top() - clearGap - panel.top()}, true);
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
            const QRectF tabs = Scene::CanvasBounds(item);
            const double below = holders.bar->top() - tabs.bottom();
            if (below >= -clearGap && below <= 3 * clearGap) holders.tabs = tabs;
        }
        const bool isScreenControl = bar && qobject_cast<const Button*>(item) &&
                                     bar->parentItem()->isAncestorOf(item) && !bar->isAncestorOf(item);
        if (isScreenControl) holders.controls.append(Scene::CanvasBounds(item));
        // The table's information panel with the scores under it holds its corner as well.
        const bool isTable = (kind == TopFixture::Table || item->objectName() == "TableInfo") && !bar;
        if (isOwnTabs) holders.Hold(NameOf(item), BoundsWithWhatHangsOut(item));
        if (kind == TopFixture::Popup) holders.Hold(NameOf(item), BoundsWithWhatHangsOut(item), true);
        if (kind == TopFixture::Popup) holders.popupParts.append(WhatAPopupDraws(shown, item, &holders.popupNames));
        // Dimmed under a result, which takes the screen to itself, the table's top should stay in sight, but it no
        // longer must; under a question it must, dimmed as it is.
        if (isTable) holders.Hold(NameOf(item), BoundsWithWhatHangsOut(item), hasResult);
    }
    if (!bar) {
        for (const QRectF& tile : LaidTiles(shown)) holders.Hold("a tile laid on the table", tile, true);
    }
    FindTabRowTexts(shown, bar, holders);
    FindToolRow(shown, holders);
    return holders;
}

/// What a screen draws, from its title bar's screen on, that a panel resting at its foot must leave readable: its
/// texts, controls and pictures, and the rows of its lists, whose plates are touched too. A picture as large as half
/// the screen is its backdrop.
QList<QRectF> WhatTheScreenDraws(const QList<QQuickItem*>& shown, const QQuickItem* screen, const QQuickItem* own,
                                 double screenArea) {
    QList<QRectF> parts;
    const auto from = std::ranges::find(shown, screen);
    for (auto at = from; at != shown.end(); ++at) {
        const QQuickItem* item = *at;
        if (item == own || own->isAncestorOf(item) || IsFadedOut(item, nullptr)) continue;
        const QRectF bounds = Scene::CanvasBounds(item);
        if (const auto* label = qobject_cast<const Label*>(item)) {
            if (!label->Text().trimmed().isEmpty()) parts.append(DrawnBounds(item));
        } else if (qobject_cast<const Button*>(item) || qobject_cast<const InputField*>(item)) {
            parts.append(bounds);
        } else if (qobject_cast<const Picture*>(item)) {
            if (bounds.width() * bounds.height() < screenArea / 2) parts.append(bounds);
        } else if (const auto* list = qobject_cast<const RecyclingList*>(item)) {
            for (const QQuickItem* row : list->VisibleRows<QQuickItem>()) {
                if (row && row->isVisible()) parts.append(Scene::CanvasBounds(row));
            }
        }
    }
    return parts;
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
            if (step->clip()) visible &= Scene::CanvasBounds(step);
        }
        if (visible.isEmpty()) return;
        parts.append(visible);
        if (names) names->append(name);
    };
    for (auto at = std::ranges::find(shown, screen); at != shown.end(); ++at) {
        const QQuickItem* item = *at;
        if (item == own || own->isAncestorOf(item) || IsFadedOut(item, nullptr) || isInTheTop(item)) continue;
        const QRectF bounds = Scene::CanvasBounds(item);
        if (const auto* label = qobject_cast<const Label*>(item)) {
            if (!label->Text().trimmed().isEmpty()) append(item, DrawnBounds(item), NameOf(item));
        } else if (qobject_cast<const Button*>(item) || qobject_cast<const InputField*>(item)) {
            if (!isLarge(bounds)) append(item, bounds, NameOf(item));
        } else if (const auto* picture = qobject_cast<const Picture*>(item)) {
            if (!isLarge(bounds) && !IsFaint(item)) append(item, DrawnArt(picture), NameOf(item));
        } else if (const auto* list = qobject_cast<const RecyclingList*>(item)) {
            for (const QQuickItem* row : list->VisibleRows<QQuickItem>()) {
                if (row && row->isVisible()) append(row, Scene::CanvasBounds(row), "a row of " + NameOf(item));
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
            parts.append(Scene::CanvasBounds(item));
            if (names) names->append(NameOf(item));
        }
    }
    return parts;
}

/// Keeps in sight what shows of `part` beside `popup`, which hides the rest of it: above, left and right of it.
void KeepWhatShowsBeside(Placer& placer, const QString& name, const QRectF& part, const QQuickItem* popup, double gap) {
    const QRectF hidden = popup ? BoundsWithWhatHangsOut(popup) : QRectF();
    if (!part.intersects(hidden)) {
        placer.Keep(name, part, Placer::Need::Must, gap);
        return;
    }
    // Canvas y runs upwards: a bound's bottom() is its upper edge.
    const double above = std::max(part.top(), hidden.bottom());
    for (const QRectF& shows : {QRectF(part.left(), above, part.width(), part.bottom() - above),
                                QRectF(part.left(), part.top(), hidden.left() - part.left(), part.height()),
                                QRectF(hidden.right(), part.top(), part.right() - hidden.right(), part.height())}) {
        if (shows.width() > 0 && shows.height() > 0) placer.Keep(name, shows, Placer::Need::Must, gap);
    }
}

/// How far down from the screen's upper edge `upper` a panel rests under a popup's header and the tabs that start
/// right under it, which name what the popup shows; none for a popup without a header.
std::optional<double> DepthUnderHeader(const QQuickItem* popup, const QList<QQuickItem*>& shown, double upper) {
    const QList<QQuickItem*> parts = popup->childItems();
    const auto header = std::ranges::find(parts, QString("PopupHeader"), &QObject::objectName);
    if (header == parts.end() || !(*header)->isVisible()) return std::nullopt;
    // Canvas y runs upwards: a bound's top() is its lower edge.
    double lowest = Scene::CanvasBounds(*header).top();
    for (const QQuickItem* item : shown) {
        if (KindOf(item) != TopFixture::Tabs || !popup->isAncestorOf(item)) continue;
        const QRectF tabs = Scene::CanvasBounds(item);
        if (tabs.bottom() >= lowest - 3 * clearGap) lowest = std::min(lowest, tabs.top());
    }
    return upper - lowest + clearGap;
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

}  // namespace

void InfoNotificationController::OnCreated() {
    HideImmediatelly();
}

void InfoNotificationController::Show(const Markup& text, float autoHideTime) {
    const bool wasHidden = !isVisible();
    SetActive(true);
    notificationText->SetMarkup(text.text);
    Tweens::KillAll(this);
    const QPointF resting = RestingPosition();
    // One that rests at the screen's foot comes up from under its lower edge, not down across the screen.
    restsAtTheFoot = IsAtTheFoot(resting);
    if (wasHidden) SetPosition(QVector2D(OffScreen(resting.x())));
    Tweens::Move(this, QVector2D(resting), slideSeconds);
    following.Stop();
    following = StartCoroutine(FollowRestingPosition());
    if (autoHideTime <= 0) return;
    autoHide.Stop();
    autoHide = StartCoroutine(AutoHide(autoHideTime));
}

void InfoNotificationController::ShowWithLocalizationKey(const QString& key, float autoHideTime) {
    Show({Localization::GetText(key)}, autoHideTime);
}

void InfoNotificationController::ResetForm() {
    SetIsCompact(false);
    SetLineRoom(longestLine);
    Scene::ForceLayout(this);
    BalanceLines();
}

bool InfoNotificationController::KeepInSight(Placer& placer, const QRectF& screen) const {
    QList<QQuickItem*> shown;
    CollectShown(window()->contentItem(), shown);
    const TopHolders holders = WhatHoldsTheTop(shown);
    for (qsizetype at = 0; at < holders.parts.size(); ++at) {
        placer.Keep(holders.names[at], holders.parts[at],
                    holders.isSpared[at] ? Placer::Need::Should : Placer::Need::Must);
    }
    for (qsizetype at = 0; at < holders.popupParts.size(); ++at)
        placer.Keep(holders.popupNames[at], holders.popupParts[at]);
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
    for (const QQuickItem* item : std::as_const(shown)) {
        if (KindOf(item) == TopFixture::TitleBar && !popup) bar = item;
        if (KindOf(item) == TopFixture::Popup && !popup) popup = item;
    }
    // A table's top stays readable under a question, dimmed as it is, as a popup's header holds the panel.
    const bool isResult = popup && popup->objectName() == "ResultPanel";
    if (holders.isPopupHeader && !bar && !isResult) {
        for (const QQuickItem* item : std::as_const(shown)) {
            if (KindOf(item) == TopFixture::Table || item->objectName() == "TableInfo")
                KeepWhatShowsBeside(placer, NameOf(item), BoundsWithWhatHangsOut(item), popup, keptGap);
        }
    }
    if (bar && popup) {
        // Dimmed, it stays in sight but the panel may come as near it as it likes.
        QStringList names;
        const QList<QRectF> parts = WhatADimmedBarShows(shown, bar, &names);
        for (qsizetype at = 0; at < parts.size(); ++at) KeepWhatShowsBeside(placer, names[at], parts[at], popup, 0);
    }
    return holders.isPopupHeader;
}

QPointF InfoNotificationController::RestingPosition() {
    if (!window() || !parentItem()) return showPos;
    ResetForm();
    const QRectF screen = Scene::CanvasBounds(parentItem());
    const auto centredAt = [&](double x) {
        QRectF own = Scene::CanvasBounds(this);
        own.moveLeft(screen.center().x() + x - own.width() / 2);
        return own;
    };
    // Its home is `showPos` where nothing holds the top there. Else the places that a part of the screen offers come
    // first, each found in the wrap that fits it there, and then the place below what holds the top, as under a
    // table's far seat.
    const double x = showPos.x();
    const double depth = DepthUnder(centredAt(x), screen);
    const QPointF below{x, -depth};
    const bool isHomeFree = depth < -showPos.y() + 0.5;
    Placer placer(screen, 0, keptGap);
    const bool isInAHeader = KeepInSight(placer, screen);
    const auto offer = [&](Placer& into, const QString& kind, const std::optional<QPointF>& at) {
        if (at) {
            into.Try({.body = PlacedAt(screen, at->x(), -at->y()),
                      .anchor = *at,
                      .detail = lineRoom,
                      .form = isCompact ? 1 : 0,
                      .kind = kind});
        }
        ResetForm();
    };
    const auto offerLater = [&](const QString& kind, std::function<std::optional<QPointF>()> find) {
        placer.TryIfNeeded([&offer, kind, find = std::move(find)](Placer& more) { offer(more, kind, find()); });
    };
    // A popup's header holds the panel before the dimmed screen above the popup does, whose bar would lie under it.
    if (isInAHeader) offer(placer, "in the header", AlongTheEdge(screen, below));
    if (isHomeFree) offer(placer, "home", below);
    offerLater("beside the table's information", [&]() -> std::optional<QPointF> {
        const std::optional<double> beside = BesideTheTableInfo(screen, centredAt(x), depth);
        if (!beside) return std::nullopt;
        return QPointF(*beside, -DepthUnder(centredAt(*beside), screen));
    });
    offerLater("along the edge", [&] { return AlongTheEdge(screen, below); });
    // Kept from the top, as under a table's far seat, it may still find a stretch there that the laid tiles leave.
    if (!isHomeFree) {
        offerLater("under the top", [&] { return AlongTheEdge(screen, below, depth); });
        offerLater("below the top", [&] { return std::optional(below); });
    }
    offerLater("clear of the table's information", [&] { return ClearOfTheTableInfo(screen, below); });
    offerLater("aside", [&] { return AsideOfWhatTheScreenShows(screen, below); });
    offerLater("clear of the dimmed bar", [&] { return ClearOfTheDimmedBar(screen, below); });
    if (lastPlace) placer.Prefer(*lastPlace);
    const Placer::Placement best = placer.Best();
    lastPlace = best.place;
    SetIsCompact(best.place.form == 1);
    SetLineRoom(best.place.detail);
    Scene::ForceLayout(this);
    return best.place.anchor;
}

std::optional<QPointF> InfoNotificationController::AsideOfWhatTheScreenShows(const QRectF& screen,
                                                                             const QPointF& resting) {
    QList<QQuickItem*> shown;
    CollectShown(window()->contentItem(), shown);
    const TopHolders holders = WhatHoldsTheTop(shown);
    if (!holders.screen || holders.hasPopup) return std::nullopt;
    const double depth = -resting.y();
    const QList<QRectF> parts = WhatTheScreenShows(shown, holders.screen, this, screen.width() * screen.height());
    if (ClearOf(PlacedAt(screen, resting.x(), depth), parts)) return std::nullopt;
    const auto depthThere = [depth]() -> std::optional<double> { return depth; };
    return InAFreeStretch(screen, screen.adjusted(clearGap, 0, -clearGap, 0), parts, depthThere, false);
}

std::optional<QPointF> InfoNotificationController::ClearOfTheDimmedBar(const QRectF& screen, const QPointF& resting) {
    QList<QQuickItem*> shown;
    CollectShown(window()->contentItem(), shown);
    const QQuickItem* bar = nullptr;
    const QQuickItem* popup = nullptr;
    for (const QQuickItem* item : std::as_const(shown)) {
        if (KindOf(item) == TopFixture::TitleBar && !popup) bar = item;
        if (KindOf(item) == TopFixture::Popup && !popup) popup = item;
    }
    if (!bar || !popup) return std::nullopt;
    const double depth = -resting.y();
    const QList<QRectF> barParts = WhatADimmedBarShows(shown, bar);
    const QRectF own = PlacedAt(screen, resting.x(), depth);
    // Only a panel that rests above the popup, over the dimmed screen's bar.
    if (own.top() < Scene::CanvasBounds(popup).bottom() || ClearOf(own, barParts)) return std::nullopt;
    // Between the bar's title and its buttons, on its middle line, where it fits there.
    const QRectF barBounds = Scene::CanvasBounds(bar);
    const auto inTheBar = [&]() -> std::optional<double> {
        const double height = Scene::CanvasBounds(this).height();
        if (height > barBounds.height() + 0.5) return std::nullopt;
        return screen.bottom() - barBounds.bottom() + (barBounds.height() - height) / 2;
    };
    const QList<QRectF> popupBounds{BoundsWithWhatHangsOut(popup)};
    const QRectF along = screen.adjusted(clearGap, 0, -clearGap, 0);
    if (const std::optional<QPointF> between = InAFreeStretch(screen, along, barParts + popupBounds, inTheBar, false))
        return between;
    // Else on the popup's face under its header, beside what the popup draws there.
    const std::optional<double> underHeader = DepthUnderHeader(popup, shown, screen.bottom());
    if (!underHeader) return std::nullopt;
    const QList<QRectF> popupParts = WhatAPopupDraws(shown, popup);
    const QRectF face = Scene::CanvasBounds(popup).adjusted(clearGap, 0, -clearGap, 0);
    const auto belowTheHeader = [&]() -> std::optional<double> { return *underHeader; };
    if (const std::optional<QPointF> beside = InAFreeStretch(screen, face, popupParts, belowTheHeader, false))
        return beside;
    SetIsCompact(true);
    Scene::ForceLayout(this);
    if (const std::optional<QPointF> beside = InAFreeStretch(screen, face, popupParts, belowTheHeader, false))
        return beside;
    // Else beside the popup, on the dimmed screen under its bar, wrapped to fit there.
    SetIsCompact(false);
    SetLineRoom(longestLine);
    Scene::ForceLayout(this);
    BalanceLines();
    // Canvas y runs upwards: a bound's top() is its lower edge.
    const auto underTheBar = [&]() -> std::optional<double> { return screen.bottom() - barBounds.top() + clearGap; };
    if (const std::optional<QPointF> beside = InAFreeStretch(screen, along, barParts + popupBounds, underTheBar, false))
        return beside;
    SetIsCompact(true);
    Scene::ForceLayout(this);
    if (const std::optional<QPointF> beside = InAFreeStretch(screen, along, barParts + popupBounds, underTheBar, false))
        return beside;
    SetIsCompact(false);
    SetLineRoom(longestLine);
    Scene::ForceLayout(this);
    BalanceLines();
    return std::nullopt;
}

std::optional<QPointF> InfoNotificationController::ClearOfTheTableInfo(const QRectF& screen,
                                                                       const QPointF& resting) const {
    std::optional<QRectF> info;
    QList<QQuickItem*> shown;
    CollectShown(window()->contentItem(), shown);
    for (const QQuickItem* item : std::as_const(shown)) {
        // A screen or a popup over the table has the notice to itself.
        if (KindOf(item) == TopFixture::TitleBar || KindOf(item) == TopFixture::Popup) return std::nullopt;
        if (item->objectName() == "TableInfo") info = info.value_or(QRectF()) | BoundsWithWhatHangsOut(item);
    }
    const QRectF own = PlacedAt(screen, resting.x(), -resting.y());
    if (!info || ClearOf(own, {*info})) return std::nullopt;
    // Right of the panel and its tip the notice goes as far down as the far seat and the top buttons there keep it.
    QRectF beside = own;
    beside.moveLeft(info->right() + clearGap);
    if (beside.right() <= screen.right() - clearGap) {
        return QPointF(beside.center().x() - screen.center().x(), -DepthUnder(beside, screen));
    }
    // Canvas y runs upwards: a bound's top() is its lower edge.
    return QPointF(resting.x(), -std::max(-resting.y(), screen.bottom() - info->top() + clearGap));
}

QRectF InfoNotificationController::PlacedAt(const QRectF& screen, double x, double depth) const {
    const QRectF own = Scene::CanvasBounds(this);
    return QRectF(screen.center().x() + x - own.width() / 2, screen.bottom() - depth - own.height(), own.width(),
                  own.height());
}

bool InfoNotificationController::ClearOf(const QRectF& own, const QList<QRectF>& parts) const {
    // A hair inside the gap, since the stretches already keep it.
    const double gap = clearGap - 0.5;
    const QRectF around = own.adjusted(-gap, -gap, gap, gap);
    return std::ranges::none_of(parts, [&](const QRectF& part) { return around.intersects(part); });
}

std::optional<QPointF> InfoNotificationController::AlongTheEdge(const QRectF& screen, const QPointF& resting,
                                                                std::optional<double> under) {
    QList<QQuickItem*> shown;
    CollectShown(window()->contentItem(), shown);
    const TopHolders holders = WhatHoldsTheTop(shown);
    // Only a table's top keeps the panel down where tiles lie; a bar or a popup keeps it where it is.
    if (under && (holders.bar || holders.hasPopup)) return std::nullopt;
    const double upper = screen.bottom();
    const double highest = under.value_or(-showPos.y());
    const auto placed = [&](double x, double depth) { return PlacedAt(screen, x, depth); };
    const auto isClear = [&](const QRectF& own) { return ClearOf(own, holders.parts); };
    // In a title bar or a popup's header the panel rests on its middle line, so that it covers nothing below it;
    // elsewhere at its usual place under the edge.
    const auto depthThere = [&]() -> std::optional<double> {
        const double height = Scene::CanvasBounds(this).height();
        if (!holders.bar || (holders.hasPopup && !holders.isPopupHeader)) return highest;
        if (height > holders.bar->height() + 0.5) return std::nullopt;
        return upper - holders.bar->bottom() + (holders.bar->height() - height) / 2;
    };
    // A popup's header holds the panel before the dimmed screen above the popup does, whose bar would lie under it.
    const bool isAtTheTop = std::abs(-resting.y() - highest) < 1 && isClear(placed(resting.x(), highest));
    if (isAtTheTop && !holders.isPopupHeader) return std::nullopt;

    // A popup's header keeps the panel within it, over its own face rather than the dimmed screen beside it, and at
    // the far end of its stretch, where it covers the emblem there whole instead of resting half over it.
    const QRectF along = holders.isPopupHeader ? *holders.bar : screen.adjusted(clearGap, 0, -clearGap, 0);
    const bool leansOut = holders.isPopupHeader;
    if (const std::optional<QPointF> inTheBar = InAFreeStretch(screen, along, holders.parts, depthThere, leansOut)) {
        return inTheBar;
    }
    // A popup without a header that leaves no room above it, as a tall result whose ribbon rises near the screen's
    // top, holds the panel beside what it draws along its top: over its bare face and the dimmed screen beside it.
    // Where that stretch is too narrow for it, as beside the ribbon of an Okey 101 result at 3:2, the panel draws its
    // emblem smaller there rather than lie over the ribbon or the result's lines.
    if (holders.hasPopup && !holders.bar) {
        if (const std::optional<QPointF> beside = InAFreeStretch(screen, along, holders.popupParts, depthThere, false))
            return beside;
        SetIsCompact(true);
        Scene::ForceLayout(this);
        if (const std::optional<QPointF> beside = InAFreeStretch(screen, along, holders.popupParts, depthThere, false))
            return beside;
        SetIsCompact(false);
        SetLineRoom(longestLine);
        Scene::ForceLayout(this);
        BalanceLines();
    }
    // Too long for the bar, the panel may rest in the row of the screen's tabs beside them, from a gap under the bar
    // down to a gap under the tabs, clear of what else the row tells, such as a countdown. Where only a smaller emblem
    // fits it in the bar, it rests there; else it covers less in the row than over the first lines of the page below:
    // the countdown, which it covers whole at the row's far end rather than cut in two.
    // Where the top leaves it no room clear of everything, the screen's foot holds it if nothing lies there, as under a
    // short list.
    const auto atTheFoot = [&]() -> std::optional<QPointF> {
        if (holders.hasPopup) return std::nullopt;
        return AlongTheFoot(screen, shown, holders.screen);
    };
    if (!holders.tabs || holders.hasPopup) return atTheFoot();
    const auto depthInTheTabRow = [&]() -> std::optional<double> {
        const double height = Scene::CanvasBounds(this).height();
        const double rowUpper = holders.bar->top() - clearGap;
        const double room = holders.bar->top() - holders.tabs->top();
        if (height > room + 0.5) return std::nullopt;
        return upper - rowUpper + (room - height) / 2;
    };
    const QList<QRectF> tabRow = holders.parts + holders.controls;
    if (const std::optional<QPointF> inTheTabRow =
            InAFreeStretch(screen, along, tabRow + holders.tabRowTexts, depthInTheTabRow, true)) {
        return inTheTabRow;
    }
    // Beside a countdown the row has no room for it: with a smaller emblem the panel may fit the title bar instead,
    // which leaves the countdown in sight.
    if (!holders.tabRowTexts.isEmpty()) {
        SetIsCompact(true);
        Scene::ForceLayout(this);
        if (const std::optional<QPointF> inTheBar = InAFreeStretch(screen, along, holders.parts, depthThere, false)) {
            return inTheBar;
        }
        SetIsCompact(false);
        SetLineRoom(longestLine);
        Scene::ForceLayout(this);
        BalanceLines();
    }
    if (const std::optional<QPointF> inTheTabRow = InAFreeStretch(screen, along, tabRow, depthInTheTabRow, true)) {
        return inTheTabRow;
    }
    // Where the tabs fill their row, a row of tools under them holds the panel rather than the first lines of the page
    // below it: between its tools where they leave it room, else over its search box, beside its buttons.
    if (!holders.toolRow) return atTheFoot();
    const auto depthInTheToolRow = [&]() -> std::optional<double> {
        const double height = Scene::CanvasBounds(this).height();
        const double rowUpper = holders.tabs->top() - clearGap;
        const double room = rowUpper - holders.toolRow->top();
        if (height > room + 0.5) return std::nullopt;
        return upper - rowUpper + (room - height) / 2;
    };
    QList<QRectF> aboveTheRow = holders.parts;
    aboveTheRow.removeAll(*holders.toolRow);
    if (const std::optional<QPointF> inTheToolRow =
            InAFreeStretch(screen, along, aboveTheRow + holders.toolRowParts, depthInTheToolRow, false)) {
        return inTheToolRow;
    }
    if (const std::optional<QPointF> foot = atTheFoot()) return foot;
    return InAFreeStretch(screen, along, aboveTheRow + holders.toolRowButtons, depthInTheToolRow, false);
}

std::optional<QPointF> InfoNotificationController::AlongTheFoot(const QRectF& screen, const QList<QQuickItem*>& shown,
                                                                const QQuickItem* front) {
    if (!front) return std::nullopt;
    const QList<QRectF> parts = WhatTheScreenDraws(shown, front, this, screen.width() * screen.height());
    const auto depthThere = [&]() -> std::optional<double> {
        return screen.height() - Scene::CanvasBounds(this).height() - clearGap;
    };
    return InAFreeStretch(screen, screen.adjusted(clearGap, 0, -clearGap, 0), parts, depthThere, false);
}

std::optional<QPointF> InfoNotificationController::InAFreeStretch(
    const QRectF& screen, const QRectF& along, const QList<QRectF>& parts,
    const std::function<std::optional<double>()>& depthThere, bool leansOut) {
    const auto placed = [&](double x, double depth) { return PlacedAt(screen, x, depth); };
    const auto isClear = [&](const QRectF& own) { return ClearOf(own, parts); };
    // The stretches of the band that nothing holds, nearest the middle first.
    std::optional<double> depth = depthThere();
    if (!depth) return std::nullopt;
    const QRectF band = placed(0, *depth).adjusted(0, -clearGap, 0, clearGap);
    std::vector<std::pair<double, double>> free{{along.left(), along.right()}};
    for (const QRectF& part : parts) {
        if (part.bottom() <= band.top() || part.top() >= band.bottom()) continue;
        std::vector<std::pair<double, double>> rest;
        for (const auto& [from, to] : free) {
            if (part.left() - clearGap > from) rest.emplace_back(from, std::min(to, part.left() - clearGap));
            if (part.right() + clearGap < to) rest.emplace_back(std::max(from, part.right() + clearGap), to);
        }
        free = std::move(rest);
    }
    const double middle = screen.center().x();
    const auto distance = [&](const std::pair<double, double>& stretch) {
        return std::max({0.0, stretch.first - middle, middle - stretch.second});
    };
    std::ranges::stable_sort(free, {}, distance);

    const double unitsPerCanvasUnit = width() / std::max(1.0, Scene::CanvasBounds(this).width());
    const double padding = width() - notificationText->width();
    for (const auto& [from, to] : free) {
        const double room = to - from;
        if (Scene::CanvasBounds(this).width() > room) {
            const double lineRoomThere = room * unitsPerCanvasUnit - padding;
            if (lineRoomThere < std::max(leastLine, LongestRunOf(notificationText))) continue;
            SetLineRoom(lineRoomThere);
            Scene::ForceLayout(this);
            BalanceLines();
        }
        const bool isWhole = LinesOf(notificationText) > 0;
        const double half = Scene::CanvasBounds(this).width() / 2;
        const double nearest = std::clamp(middle, from + half, std::max(from + half, to - half));
        const double outmost = (from + to) / 2 < middle ? from + half : std::max(from + half, to - half);
        const double x = (leansOut ? outmost : nearest) - middle;
        depth = depthThere();
        if (isWhole && depth && isClear(placed(x, *depth))) return QPointF(x, -*depth);
        SetLineRoom(longestLine);
        Scene::ForceLayout(this);
        BalanceLines();
    }
    return std::nullopt;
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

void InfoNotificationController::BalanceLines() {
    const int lines = LinesOf(notificationText);
    if (lines < 2) return;
    // The narrowest room that keeps as many lines, found to a few units, and never narrower than a run that may not
    // break, which would break anywhere.
    double fits = lineRoom;
    double wraps = std::max(lineRoom / lines, LongestRunOf(notificationText));
    while (fits - wraps > 4) {
        const double middle = (fits + wraps) / 2;
        SetLineRoom(middle);
        Scene::ForceLayout(this);
        (LinesOf(notificationText) == lines ? fits : wraps) = middle;
    }
    SetLineRoom(fits);
    Scene::ForceLayout(this);
}

double InfoNotificationController::DepthUnder(const QRectF& own, const QRectF& screen) const {
    // Canvas y runs upwards: a bound's top() is its lower edge.
    const double upper = screen.bottom();
    double barDepth = 0;
    double tabsDepth = 0;
    double tableDepth = 0;
    std::optional<double> popupDepth;
    std::optional<double> popupFoot;
    std::optional<double> underHeader;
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
            popupFoot = std::max(popupFoot.value_or(0), upper - bounds.top());
            if (const std::optional<double> below = DepthUnderHeader(item, shown, upper)) {
                underHeader = std::max(underHeader.value_or(*below), *below);
            }
            continue;
        }
        // A row of tools starts under the tabs, so a little lower.
        const double reach = screen.height() / (item->objectName() == "ToolRow" ? 3 : 4);
        if (upper - bounds.bottom() > reach) continue;
        double& depth = kind == TopFixture::TitleBar ? barDepth : kind == TopFixture::Tabs ? tabsDepth : tableDepth;
        depth = std::max(depth, upper - bounds.top() + clearGap);
    }
    const double highest = -showPos.y();
    // A tab strip names the page as the title names the screen; only a screen with a title bar has one at its top.
    if (barDepth > 0) barDepth = std::max(barDepth, tabsDepth);
    // Under a popup the table's top still counts, where the panel fits between it and the popup.
    double depth = std::max(highest, barDepth > 0 ? barDepth : tableDepth);
    if (!popupDepth) return depth;
    const double above = *popupDepth - own.height() - clearGap;
    // A table's top that leaves no room above the popup stays readable too, dimmed as it is: the panel rests under
    // the popup instead, where the screen's foot leaves room for it.
    const bool isTableTopInTheWay = barDepth <= 0 && tableDepth > 0 && above < tableDepth;
    const double underThePopup = *popupFoot + clearGap;
    if (isTableTopInTheWay && underThePopup + own.height() + clearGap <= screen.height()) return underThePopup;
    depth = std::max(highest, std::min(depth, above));
    // Where there is no room above a popup, the panel would lie over its title: under the header the title stays
    // readable, unless the panel finds room in the header beside it.
    if (above < highest && underHeader) depth = std::max(depth, *underHeader);
    return depth;
}

std::optional<double> InfoNotificationController::BesideTheTableInfo(const QRectF& screen, const QRectF& own,
                                                                     double depth) {
    std::optional<QRectF> info;
    std::optional<double> buttonsLeft;
    // The wells of a tile table, where the last tile each player threw lies.
    QList<QRectF> wells;
    QList<QQuickItem*> shown;
    CollectShown(window()->contentItem(), shown);
    for (QQuickItem* item : std::as_const(shown)) {
        // A screen or a popup over the table has the notice to itself.
        if (KindOf(item) == TopFixture::TitleBar || KindOf(item) == TopFixture::Popup) return std::nullopt;
        if (item->objectName() == "TableInfo") info = info.value_or(QRectF()) | BoundsWithWhatHangsOut(item);
        if (item->objectName() == "Well") wells.append(Scene::CanvasBounds(item));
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
    if (lineRoomThere < std::max(leastLine, LongestRunOf(notificationText))) return std::nullopt;
    if (own.width() <= room) return from + own.width() / 2 - screen.center().x();
    SetLineRoom(lineRoomThere);
    Scene::ForceLayout(this);
    // A text that would be cut short there keeps to the middle.
    if (LinesOf(notificationText) == 0) {
        SetLineRoom(longestLine);
        Scene::ForceLayout(this);
        BalanceLines();
        return std::nullopt;
    }
    BalanceLines();
    QRectF narrow = Scene::CanvasBounds(this);
    narrow.moveLeft(from);
    const double narrowDepth = DepthUnder(narrow, screen);
    if (narrowDepth < -showPos.y() + 0.5) return from + narrow.width() / 2 - screen.center().x();
    // Kept from the top there anyway, as under the far seat, it takes the width that the band there leaves before it
    // wraps, in as few lines as keep it at that depth, as far as the screen's edge or a well under the corner: a tall
    // narrow panel would reach down over the middle of the table.
    const int narrowLines = LinesOf(notificationText);
    for (int lines = 1; lines < narrowLines; ++lines) {
        if (!WrapInto(lines)) continue;
        QRectF wider = Scene::CanvasBounds(this);
        wider.moveLeft(from);
        const bool isOverAWell = std::ranges::any_of(wells, [&](const QRectF& well) { return wider.intersects(well); });
        const bool isInside = wider.right() <= screen.right() - clearGap && !isOverAWell;
        if (isInside && DepthUnder(wider, screen) < narrowDepth + 0.5) {
            return from + wider.width() / 2 - screen.center().x();
        }
    }
    SetLineRoom(lineRoomThere);
    Scene::ForceLayout(this);
    BalanceLines();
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
        restsAtTheFoot = IsAtTheFoot(resting);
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
    Tweens::Move(this, QVector2D(OffScreen(Position().x())), slideSeconds)
        .OnComplete([this, onHide = std::move(onHide)] {
            SetActive(false);
            if (onHide) onHide();
        });
}

void InfoNotificationController::HideImmediatelly() {
    following.Stop();
    Tweens::KillAll(this);
    SetActive(false);
    restsAtTheFoot = false;
    SetPosition(QVector2D(hidePos));
}

bool InfoNotificationController::IsAtTheFoot(const QPointF& resting) const {
    return parentItem() && -resting.y() > Scene::CanvasBounds(parentItem()).height() / 2;
}

QPointF InfoNotificationController::OffScreen(double x) const {
    if (!restsAtTheFoot || !parentItem()) return hidePos;
    return {x, -(Scene::CanvasBounds(parentItem()).height() + clearGap)};
}

}  // namespace tessel
