#pragma once

#include "platform/scene/widgets/Label.h"

#include <functional>
#include <memory>
#include <optional>

namespace tessel {

class Placer;
class PlacerMemo;
struct MenuChangeArgs;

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
    /// One form of the panel: its emblem, the widest that its text runs before it wraps, and the size that gives it.
    struct Form {
        bool isCompact = false;
        int lines = 1;
        double lineRoom = 0;
        QSizeF size;
    };

    Routine AutoHide(float seconds);
    /// Where the panel rests: its home at the top, else the nearest place that the placer finds that leaves in sight
    /// all that must and should stay so, in the fewest lines that fit there; else the place that covers the least.
    QPointF RestingPosition();
    struct Sight;
    /// Names to the placer what the panel must leave in sight, and what should: what holds the top, what a popup draws,
    /// what the screen shows below its bar, what a dimmed screen's bar still shows, the seats at a table's sides and
    /// the rest of the table. Answers the screen's own title bar and whether the screen leaves the panel its foot.
    Sight KeepInSight(Placer& placer, const QRectF& screen) const;
    /// The panel's forms, fewest lines first: each wrap of its text into one to four lines, as narrow as that many
    /// lines keep it, with its full emblem and then with its smaller one.
    QList<Form> Forms();
    /// Wraps the text into no more than `lines` lines, as narrow as they keep it so; false where even the widest line
    /// takes more.
    bool WrapInto(int lines);
    /// Where the panel's body lies, in its form now, with its position at `position`.
    QRectF BodyWhenAt(const QPointF& position) const;
    /// The screen that the panel shows over while it rests or slides in; none while it is hidden or on its way out.
    std::optional<QRectF> ShownOver() const;
    /// Offers `placer`, made for that screen, the panel where it is drawn now, with what it must leave in sight there.
    void OfferAsDrawn(Placer& placer, const QRectF& screen) const;
    /// Whether the panel may slide from its body at `from` to its body at `to`: only where nothing that must stay in
    /// sight lies in its way.
    bool MaySlide(const QRectF& from, const QRectF& to) const;
    /// Whether a panel resting at `resting` lies in the screen's lower half.
    bool IsAtTheFoot(const QPointF& resting) const;
    /// Where the panel slides in from and out to at `x`: under the screen's lower edge while it rests at its foot,
    /// else `hidePos`.
    QPointF OffScreen(double x) const;
    /// Moves the shown panel on when what lies under it changes, as when a popup opens.
    Routine FollowRestingPosition();
    /// Moves the shown panel to where it rests now, where that has changed.
    void LookAgain();
    /// Looks again at once when a screen opens or closes under the panel, rather than at its next look.
    void OnMenuChange(const MenuChangeArgs& change);
    Routine LookOnceLaidOut();

    RoutineHandle autoHide;
    RoutineHandle following;
    RoutineHandle relook;
    bool restsAtTheFoot = false;
    QPointF lastResting;
    /// Whether it rests or slides in, rather than slides out.
    bool isResting = false;
    /// What kind of place it took last, for the reports.
    QString restingKind;
    /// What its last look weighed and the place it took.
    std::shared_ptr<PlacerMemo> lastLook;
    /// The forms of the text shown, for the screen's size then.
    QList<Form> forms;
    QString formsText;
    QSizeF formsScale;
};

}  // namespace tessel
