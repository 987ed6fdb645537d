#pragma once

#include "platform/scene/widgets/Button.h"

namespace tessel {

namespace sfs {
class SFSObject;
}

/// Runs an action that the server defined. Its button shows only while there is one.
class ActionButton : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);
    SCENE_VALUE(QString, action);

public:
    void SetActionAsJson(const QString& json);
    /// Null is no action.
    void SetActionAsSFS(const sfs::SFSObject* object);
    void OnActionBtnClicked();

    /// Runs after the action.
    Callback AdditionalAction;

protected:
    void OnCreated() override;
};

}  // namespace tessel
