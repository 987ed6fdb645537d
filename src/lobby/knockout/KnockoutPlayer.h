#pragma once

#include <QQmlComponent>

#include "app/pools/ObjectPool.h"
#include "ui/pictures/Photo.h"

namespace tessel {
class UserVariableUpdateViewModel;
}

namespace tessel::lobby {

class KnockoutPath;

/// The player on the tournament's road, with the lives that are left.
class KnockoutPlayer : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(healthTemplate);
    SCENE_REF(QQuickItem, healthParent);
    SCENE_VALUE(QString, healthOn);
    SCENE_VALUE(QString, healthOff);
    SCENE_REF(Photo, photo);

public:
    /// Shows the marker only while the player holds an entry that can still be played.
    void UpdateProfile();
    /// Walks from one place on the road to another.
    void MoveToPosition(const KnockoutPath& path, float currentPercentage, float targetPercentage,
                        float animationLength);
    void MoveToPosition(QVector2D position);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { listening.Clear(); }

private:
    void OnUserVariablesUpdate(const UserVariableUpdateViewModel&) { UpdateProfile(); }

    std::optional<ObjectPool> healthPool;
    QList<Picture*> healths;
    Subscriptions listening;
};

}  // namespace tessel::lobby
