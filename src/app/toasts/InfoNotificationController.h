#pragma once

#include "platform/scene/widgets/Label.h"
#include "ui/layout/Placer.h"

#include <functional>
#include <optional>

namespace tessel {

/// A text panel that slides in and out, for toasts and short notices.
class InfoNotificationController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, notificationText);
    SCENE_VALUE(QPointF, showPos);
    SCENE_VALUE(QPointF, hidePos);
    /// The widest that the text may run before it wraps, in the panel's units.
    SCENE_STATE(double, lineRoom, SetLineRoom, 700);
    /// Whether the panel draws its emblem smaller and keeps a smaller margin, to fit a narrow stretch beside a popup's
    /// top, where no other room is left.
    SCENE_STATE(bool, isCompact, SetIsCompact, false);

public:
    /// With an `autoHideTime` of 0 it stays until hidden, or until an earlier notice's time is up.
    void Show(const Markup& text, float autoHideTime = 0);
    void ShowWithLocalizationKey(const QString& key, float autoHideTime = 0);
    /// `onHide` runs once the panel is gone.
    void Hide(Callback onHide = {});
    void HideImmediatelly();

protected:
    void OnCreated() override;

private:
    Routine AutoHide(float seconds);
    /// Where the placer puts the panel: at `showPos`, as far down as what holds the top there keeps it, else at the
    /// first of the places that a title bar, a popup's header, a row of tabs or tools, a table's top or the screen's
    /// foot offers that leaves everything in sight, in the wrap that fits it there; else where it covers the least.
    QPointF RestingPosition();
    /// What the panel must leave in sight: what holds the top, what a popup draws, what the screen shows below its bar
    /// and what a dimmed screen's bar still shows; true where a popup's header holds the top.
    bool KeepInSight(Placer& placer, const QRectF& screen) const;
    /// The panel's widest wrap, with its full emblem.
    void ResetForm();
    /// How far down from the screen's upper edge the panel at `own` rests.
    double DepthUnder(const QRectF& own, const QRectF& screen) const;
    /// Where a panel that would rest over a table's information panel moves instead, right of it, with its text
    /// wrapped to fit before the top buttons; none where it stays.
    std::optional<double> BesideTheTableInfo(const QRectF& screen, const QRectF& own, double depth);
    /// Where a panel that found no room at the top and would still lie over a table's information panel or the tip
    /// under it rests instead: right of it below what holds the top there, else below it; none where it lies clear.
    std::optional<QPointF> ClearOfTheTableInfo(const QRectF& screen, const QPointF& resting) const;
    /// Where a panel that found no place in the screen's bar or at its foot, and rests below the bar and the ribbons
    /// under it over what the screen shows there, as a prize's art, moves along its band instead, clear of it; none
    /// where it lies clear or no stretch of the band holds it.
    std::optional<QPointF> AsideOfWhatTheScreenShows(const QRectF& screen, const QPointF& resting);
    /// Where a panel that rests above a popup, over the title bar of the screen dimmed beneath it, rests instead so as
    /// to cut none of that bar's words: between them on its middle line, else on the popup's face under its header
    /// beside what it draws there; none where it lies clear or finds neither.
    std::optional<QPointF> ClearOfTheDimmedBar(const QRectF& screen, const QPointF& resting);
    /// Where along the screen's upper edge the panel fits between what holds the top: in a title bar or a popup's
    /// header beside its title and buttons, else in the row of the screen's tabs beside them, else in a row of tools
    /// under the tabs, or between the parts of a table's top; none where it fits nowhere there. With `under`, along the
    /// band that far down instead, as under a table's top, between the tiles laid there.
    std::optional<QPointF> AlongTheEdge(const QRectF& screen, const QPointF& resting,
                                        std::optional<double> under = std::nullopt);
    /// Where along the lower edge of the screen `front`, whose title bar is in front, the panel rests clear of all that
    /// it draws there; none where that leaves it no room.
    std::optional<QPointF> AlongTheFoot(const QRectF& screen, const QList<QQuickItem*>& shown, const QQuickItem* front);
    /// Whether a panel resting at `resting` lies in the screen's lower half.
    bool IsAtTheFoot(const QPointF& resting) const;
    /// Where the panel slides in from and out to at `x`: under the screen's lower edge while it rests at its foot,
    /// else `hidePos`.
    QPointF OffScreen(double x) const;
    /// Where in a band across the screen the panel fits between `parts`, in the stretch nearest the middle that holds
    /// it, narrowed where it must: as near the middle as it goes, or with `leansOut` at the stretch's far end.
    /// `depthThere` gives how far down the band holds the panel as it is now, none where it is too tall for it.
    std::optional<QPointF> InAFreeStretch(const QRectF& screen, const QRectF& along, const QList<QRectF>& parts,
                                          const std::function<std::optional<double>()>& depthThere, bool leansOut);
    /// Narrows a wrapped text as far as it keeps its number of lines, so that its lines are about as long and none
    /// holds a last word alone.
    void BalanceLines();
    /// Wraps the text into no more than `lines` lines, as narrow as they keep it so; false where even the widest line
    /// takes more.
    bool WrapInto(int lines);
    /// The panel's rectangle with its middle `x` right of the screen's and its top `depth` below the upper edge.
    QRectF PlacedAt(const QRectF& screen, double x, double depth) const;
    /// Whether the panel at `own` keeps its gap to every one of `parts`.
    bool ClearOf(const QRectF& own, const QList<QRectF>& parts) const;
    /// Moves the shown panel on when what lies under it changes, as when a popup opens.
    Routine FollowRestingPosition();

    RoutineHandle autoHide;
    RoutineHandle following;
    bool restsAtTheFoot = false;
    /// Where it rested last.
    std::optional<Placer::Place> lastPlace;
};

}  // namespace tessel
