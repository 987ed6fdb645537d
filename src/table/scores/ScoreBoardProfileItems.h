#pragma once

#include <QColor>

#include "platform/scene/widgets/Label.h"
#include "ui/pictures/Photo.h"

namespace tessel {

class PlayerActor;

/// Stands for one seat beside its figures. Its template paints itself in `seatColor`.
class BaseOfScoreBoardProfileItem : public SceneNode {
    Q_OBJECT
    QML_ANONYMOUS
    /// Follows the people who come and go while it is shown.
    SCENE_VALUE(bool, updateOnUserChange, false);

public:
    SCENE_STATE(QColor, seatColor, SetSeatColor, Qt::transparent);

    PlayerActor* Player() const;
    /// Null leaves the item blank.
    void SetPlayer(PlayerActor* seat);

protected:
    virtual void PlayerUpdate();

    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    QPointer<QObject> player;
    Subscriptions listening;
};

/// The seat's colour alone, for the strip on the table.
class GameHudInfoScoreBoardProfileItem : public BaseOfScoreBoardProfileItem {
    Q_OBJECT
    QML_ELEMENT
};

/// The seat's name and photo, kept secret while players are being matched.
class ScoreBoardProfileItem : public BaseOfScoreBoardProfileItem {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, nameText);
    SCENE_OPTIONAL(Photo, photo);
    SCENE_OPTIONAL(QQuickItem, blurGO);

protected:
    void PlayerUpdate() override;
};

}  // namespace tessel
