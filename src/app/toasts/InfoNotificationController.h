#pragma once

#include "platform/scene/widgets/Label.h"

namespace tessel {

/// A text panel that slides in and out, for toasts and short notices.
class InfoNotificationController : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, notificationText);
    SCENE_VALUE(QPointF, showPos);
    SCENE_VALUE(QPointF, hidePos);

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
    /// `showPos`, or lower where a title bar, a table's far seat or its top buttons would lie under the panel.
    QPointF RestingPosition();
    /// Moves the shown panel on when what lies under it changes, as when a popup opens.
    Routine FollowRestingPosition();

    RoutineHandle autoHide;
    RoutineHandle following;
};

}  // namespace tessel
