#pragma once

#include "ui/navigation/BaseOfMenu.h"
#include "ui/tabs/UITabManager.h"

namespace tessel::social {

/// The chat screen: the team's chat and the hall's.
class ChatMenu : public BaseOfMenu {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(UITabManager, tabManager);
    /// Where the team's own chat page goes; teams build it above this area.
    SCENE_REF(QQuickItem, teamPageParent);

public:
    NESTED_ENUM(ChatType, TEAM = 0, GLOBAL = 1);

    struct Args {
        explicit Args(ChatType type) : Type(type) {}
        ChatType Type;
    };

protected:
    void OnCreated() override;
    void OnAfterShow(Callback onComplete, const std::any& param) override;
};

}  // namespace tessel::social
