#pragma once

#include "platform/scene/SceneProperties.h"
#include "platform/scene/widgets/Button.h"

namespace tessel::lobby {

/// Opens the hall's chat, where the server offers one.
class MainMenuGlobalChatBtn : public Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, parentOfBtn);

protected:
    void OnCreated() override { OnClick.AddListener(this, &MainMenuGlobalChatBtn::OnGlobalChatBtnClicked); }
    void OnStarted() override;

private:
    void OnGlobalChatBtnClicked();
};

}  // namespace tessel::lobby
